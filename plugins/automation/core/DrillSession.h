#pragma once

#include "engine/core/Colors.h"
#include "engine/core/StopWatch.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/frame/PersonalSumsChanges.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vnt {
class TPList;
class Timer;
namespace plugin {
class TurnEndSaver;
}
} // namespace vnt

namespace vnt::automation {

// What the screen shows of a drill session. The session calls these; every one does
// nothing by default, so a test view records only what it looks at.
class DrillView {
public:
    virtual ~DrillView() = default;
    virtual void showBalloon(const QString& text) {}
    virtual void hideBalloon() {}
    // The item becomes the sum on show: enabled, without cross, its answer slot the input.
    virtual void showSum(const QString& item) {}
    // The same sum takes input again, its typed text cleared.
    virtual void retrySum() {}
    // Typing ends (the sum cell stops taking keys).
    virtual void endInput() {}
    virtual void setSumEnabled(bool enabled) {}
    virtual void showCross(bool shown) {}
    // A key for the sum cell: digits and signs append, backspace removes, Enter ends.
    virtual void passKeyToSum(QChar key) {}
    // What the pupil typed into the sum so far.
    virtual QString typedText() const { return {}; }
    virtual void setScoreColumn(int index, TColor colour) {}
    virtual void setProgress(int percent) {}
    virtual void setTimerBarVisible(bool visible) {}
    // The status list changed: colour the matrix again.
    virtual void matrixChanged() {}
    virtual void closeWindow() {}
};

// Everything the end of a session leaves for the databases and files.
struct DrillOutcome {
    int itemCount = 0;    // cDone
    int correctCount = 0; // cCorrect
    int percCorrect = 0;
    int bt = 0;
    int afgebroken = 0;
    bool resultsOK = false;
    QString status; // "Toetsen" or "Oefenen"
    int herkansingen = 0;
    QString denkTijd; // seconds as text
    QStringList reportLines;
    QString report; // the stored report: the lines with CRLF, or empty when not kept
    bool setPassedFlag = false;
    bool moveToNextExercise = false;
    bool saveStatusList = false;
    // The personal sums as the session's own copy ends, and the changes that made it so:
    // the store makes the changes on the record as it is at the end.
    QString personalSums;
    plugin::PersonalSumsChanges personalSumsChanges;
    bool storeShowTimer = false;
    bool showTimer = false;
};

// Writes a session's outcome. Returns an empty text when everything was kept, otherwise a
// short description of what could not be written (for the log).
class DrillStore {
public:
    virtual ~DrillStore() = default;
    virtual QString write(const DrillOutcome& outcome, const TStatusList& statusList) = 0;
};

struct DrillSettings {
    const AutomationModule* module = nullptr;
    bool testing = true;
    QStringList items;     // WordList, in presentation order
    int denkTijd = 1;      // seconds; below 1 the session uses 1
    int skipWordCount = 0; // wrong tries before a practice sum is skipped
    int percCorrect = 0;   // the module norm
    QString firstName;
    bool canAbort = false;       // CanAbortExercises
    bool saveWorkReports = true; // DoSaveWorkReports
    bool showTimer = false;      // the thinking-time bar visible at the start (practice)
    QString header;              // the report heading of this mode
};

// Where the form sends a key.
enum class KeyRoute { Ignore, BalloonClick, HideBalloon, ToSum };

// One automation drill session without widgets: the items, the answers and tries, the
// thinking time and time-outs, the status list, the evaluation, the results and the work
// report. The screen binds its cells to it through DrillView; tests drive it directly.
class DrillSession {
public:
    DrillSession(DrillSettings settings, TStatusList& statusList, TPList& personalSums,
                 DrillView& view, DrillStore& store);
    ~DrillSession();
    DrillSession(const DrillSession&) = delete;
    DrillSession& operator=(const DrillSession&) = delete;

    // Shows the start balloon; its click (or the space bar) shows the first sum.
    void start();

    // --- the pupil's actions ------------------------------------------------------------
    void balloonClicked();
    KeyRoute routeKey(QChar key) const;
    void keyPressed(QChar key);
    // The sum cell finished its input (Enter).
    void answer(const QString& typed);
    void stopClicked();
    void helpClicked();
    void timerButtonClicked();
    // One tick of the thinking timer (every 100 ms while it runs).
    void timerTick();

    // --- state --------------------------------------------------------------------------
    bool resultsWritten() const;
    // The window may close only once the results were written (or could not be), or
    // when there was nothing to practise.
    bool canClose() const { return resultsWritten() || nothingToPractise(); }
    // A session without a single sum to ask and a status list without sums (an exercise
    // without a sum list): it is told, and no results row is written, so the pupil is not
    // held back for it.
    bool nothingToPractise() const;
    // The outcome is waiting to be kept: a write failed and is tried again shortly.
    bool isSaving() const;
    bool isTesting() const { return settings_.testing; }
    int itemCount() const { return static_cast<int>(settings_.items.size()); }
    int done() const { return cDone_; }
    int correct() const { return cCorrect_; }
    int outOfTime() const { return cBT_; }
    int tries() const { return cTries_; }
    int denkTijd() const { return denkTijd_; }
    QString balloonAction() const { return action_; }
    QString balloonText() const { return balloonText_; }
    bool balloonShown() const { return balloonShown_; }
    bool timerRunning() const;
    bool timerBarVisible() const { return timerBarVisible_; }
    bool sumEnabled() const { return sumEnabled_; }
    QString currentItem() const;
    const QStringList& reportLines() const { return report_; }
    const DrillOutcome& outcome() const { return outcome_; }
    // Empty when the results were kept; the reason otherwise.
    const QString& writeFailure() const;

    static const QString ActionSetNewSum;
    static const QString ActionRetry;
    static const QString NoSumsText;

private:
    bool allSumsDone() const { return cDone_ >= itemCount(); }
    void talk(const QString& text);
    void hideBalloon();
    void setNewSum();
    void checkTest(const QString& typed, const QString& item);
    void checkPractice(const QString& typed, const QString& item);
    void timeUp();
    void addToPersonalSums(const QString& typed);
    int elapsedSeconds();
    void setTimer(bool on);
    // Evaluates the session and keeps its outcome; with thenClose the window closes once
    // it is kept.
    void writeResults(bool thenClose);
    void saved(const QString& failure);
    void evaluate(DrillOutcome& outcome);
    bool plannedPracticeOk() const;
    void addSummaryLines();
    void passed(DrillOutcome& outcome);
    void enoughForNow(DrillOutcome& outcome, const QString& praise);

    DrillSettings settings_;
    TStatusList& statusList_;
    TPList& personalSums_;
    plugin::PersonalSumsChanges personalSumsChanges_;
    DrillView& view_;
    DrillStore& store_;
    std::unique_ptr<Timer> denkTimer_;
    std::unique_ptr<plugin::TurnEndSaver> saver_;
    TStopWatch swSum_;

    int denkTijd_ = 1;
    int cDone_ = 0;
    int cCorrect_ = 0;
    int cBT_ = 0;
    int cTries_ = 0;
    int afgebroken_ = 0;
    QString errorStr_;
    QString action_;
    QString balloonText_;
    bool balloonShown_ = false;
    bool sumEnabled_ = false;
    bool timerBarVisible_ = false;
    bool closeWhenSaved_ = false;
    QStringList report_;
    DrillOutcome outcome_;
};

} // namespace vnt::automation
