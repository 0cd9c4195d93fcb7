#pragma once

#include "engine/core/Colors.h"
#include "plugins/frame/PersonalSumsChanges.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vnt {
class TPList;
namespace plugin {
class TurnEndSaver;
}
} // namespace vnt

namespace vnt::lists {

// The end of every text that sends the pupil to Stop.
extern const QString PressStopText;

// What the screen of a list exercise shows for the frame. Every call does nothing by
// default, so a test view records only what it looks at.
class ListView {
public:
    virtual ~ListView() = default;
    virtual void showBalloon(const QString& text) {}
    virtual void hideBalloon() {}
    virtual void setScoreColumn(int index, TColor colour) {}
    // The hardest-sums window, modal; true when it was shown (and closed with OK).
    virtual bool showHardestSums() { return false; }
    virtual void closeWindow() {}
};

// Everything the end of a run leaves in the databases.
struct ListOutcome {
    int itemCount = 0;    // cDone
    int correctCount = 0; // cCorrect
    int percCorrect = 0;
    bool resultsOK = false;
    int afgebroken = 0;
    int bt = 0;
    bool btEmpty = false; // the screen keeps no count of items out of time
    QString status;
    QString denkTijd;
    int herkansingen = 0;
    // Empty: the row keeps the exercise's own order setting.
    QString willekeurigeVolgorde;
    QString report;
    // The personal sums as the run left its own copy, and the changes that made it so: the
    // store makes the changes on the record as it is at the end.
    QString personalSums;
    plugin::PersonalSumsChanges personalSumsChanges;
    bool storeShowTimer = false;
    bool showTimer = false;
    // A game that reads nothing of the settings record leaves it as it is.
    bool leaveSettingsRecord = false;
};

// Keeps a run's outcome: the results row and the settings record together or not at all.
// Returns an empty text when everything was kept, otherwise what could not be written (for
// the log).
class ListStore {
public:
    virtual ~ListStore() = default;
    virtual QString write(const ListOutcome& outcome) = 0;
};

// A run as it was loaded.
struct ListSettings {
    int screen = 0;
    bool testing = false;
    QStringList items;     // WordList, in presentation order
    int itemCount = 0;     // GetItemCount
    int percCorrect = 0;   // the norm
    int skipWordCount = 0; // wrong tries before an item is skipped
    int denkTijd = 0;      // seconds; 0: no time limit
    bool showTimer = false;
    QString firstName;
    QString header; // the report's first line
    bool canAbort = false;
    bool saveWorkReports = true;
    // Why the run has nothing to practise (no pupil, no exercise, no sums, no items set);
    // empty when it has items. Such a run writes no row.
    QString missing;
};

// The frame of a list exercise without widgets: counters, balloon action, Help, Stop,
// the hardest-sums offer, the personal sums and the results. A game derives from it and
// adds how an item is shown and answered.
class ListSession {
public:
    ListSession(ListSettings settings, TPList& personalSums, ListView& view, ListStore& store);
    virtual ~ListSession();
    ListSession(const ListSession&) = delete;
    ListSession& operator=(const ListSession&) = delete;

    // Shows the opening text (or what is missing).
    void start();
    // The form became active: the hardest-sums window, once per run; after it the run
    // starts as if the balloon was clicked.
    void offerHardestSums();
    virtual void balloonClicked() = 0;
    virtual void keyPressed(QChar key) = 0;
    void helpClicked();
    void stopClicked();

    // --- state ------------------------------------------------------------------------
    const ListSettings& settings() const { return settings_; }
    int itemCount() const { return settings_.itemCount; }
    bool isEndOfSession() const { return cDone_ >= itemCount(); }
    int done() const { return cDone_; }
    int correct() const { return cCorrect_; }
    int outOfTime() const { return cBT_; }
    int tries() const { return cTries_; }
    QString action() const { return action_; }
    QString balloonText() const { return balloonText_; }
    bool balloonShown() const { return balloonShown_; }
    const QStringList& reportLines() const { return report_; }
    bool resultsWritten() const;
    // The window may close once the row was written (or could not be), and at once when
    // the run had nothing to practise.
    bool canClose() const { return resultsWritten() || !settings_.missing.isEmpty(); }
    const ListOutcome& outcome() const { return outcome_; }
    const QString& writeFailure() const;
    bool hardestSumsOffered() const { return hardestSumsOffered_; }
    // The end is being written (a failed write is tried again for a few seconds).
    bool isSaving() const;
    // Whether the window shows the score bar; a game without one keeps it hidden.
    virtual bool showsScoreBar() const { return true; }
    QString currentItem() const;

    static const QString ActionSetNewSum;
    static const QString ActionRetry;

protected:
    void talk(const QString& text);
    void hideBalloon();
    void addToPersonalSums(const QString& item, const QString& answer);
    void removeFromPersonalSums(const QString& item);
    bool isPersonalSum(const QString& item);
    void report(const QString& line) { report_ << line; }
    // The space bar: a balloon click while the balloon waits for one, else the balloon
    // goes. True when the key was the space bar.
    bool spaceKey(QChar key);

    // The game's texts and its part of the end.
    virtual QString openingText() const = 0;
    virtual QString helpText() const = 0;
    virtual QString stopAdviceSuffix() const { return {}; }
    // Before the hardest-sums window: the opening text may change.
    virtual void beforeHardestSums() {}
    // Whether the run offers the hardest-sums window when the form first shows.
    virtual bool offersHardestSums() const { return true; }
    // The run starts (after the opening text, when there is one; an empty opening text
    // shows none, so the game puts its first item up here).
    virtual void started() {}
    // Whether Help notes in the report that the pupil asked for it.
    virtual bool reportsHelp() const { return true; }
    // What Help says once every item is done.
    virtual QString doneHelpText() const { return PressStopText; }
    // The end by itself after the last item: the results are written, then closingText is
    // said (a modal message window returns when the pupil clicks it away) and the window
    // closes. A failed write is said instead, and the next Stop closes.
    void finishRun(const QString& closingText);
    // The run is aborted: stop the game's timers and input.
    virtual void aborted() {}
    // A game without advice on Stop: Stop writes and closes at once, and a run the game
    // does not count as finished (runFinished) is written as aborted.
    virtual bool stopsAtOnce() const { return false; }
    virtual bool runFinished() const { return isEndOfSession(); }
    // The game's fields of the results row.
    virtual void completeOutcome(ListOutcome& outcome) const = 0;

    ListSettings settings_;
    TPList& personalSums_;
    plugin::PersonalSumsChanges personalSumsChanges_;
    ListView& view_;
    int cDone_ = 0;
    int cCorrect_ = 0;
    int cTries_ = 0;
    int cBT_ = 0;
    int afgebroken_ = 0;
    QString errorStr_;
    QString action_;

private:
    void writeResults();
    void saved(const QString& failure);

    ListStore& store_;
    QString closingText_;
    QString balloonText_;
    bool balloonShown_ = false;
    bool hardestSumsOffered_ = false;
    std::unique_ptr<plugin::TurnEndSaver> saver_;
    QStringList report_;
    ListOutcome outcome_;
};
} // namespace vnt::lists

namespace vnt::lists {
// Why a run has nothing to practise, as the pupil reads it.
enum class Missing { Nothing, Pupil, Exercise, Sums, ItemCount };
QString MissingText(Missing what);
} // namespace vnt::lists
