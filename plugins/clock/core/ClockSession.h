#pragma once

#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListSession.h"

#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::clock {

// The five clock pages by the exercise's page number.
enum class ClockKind {
    ReadAnalogue = 1, // page 13: read the analogue clock, build the phrase
    SetAnalogue = 2,  // page 14: turn the hands to the time asked
    ReadDigital = 3,  // page 15: read the digital clock, build the phrase
    SetDigital = 4,   // page 16: set the 24-hour clock
    DayPart = 5,      // page 17: night, morning, afternoon or evening
};
inline constexpr int FirstClockPage = 13;
inline constexpr int LastClockPage = 17;
ClockKind KindOfPage(int page);
bool BuildsPhrases(ClockKind kind);
bool IsAnalogue(ClockKind kind);
// The page's Help text.
QString ClockHelpText(ClockKind kind);

// How the clock pages read their run: the settings of the exercise's page, a test taking
// only its norm, and lines of a question with a time.
extern const lists::ListScreen ClockScreen;

// One line of a clock list: the question and the time between "[" and "]".
struct ClockItem {
    QString question;
    QString expected;
};
ClockItem ParseClockItem(const QString& line);
// The item as the personal sums keep it: the question and the time asked, so the list of
// hard sums names what the pupil was asked (a list of times alone keeps the time).
QString PersonalSumOf(const ClockItem& item);
// A skipped item's report line: the wrong answers follow the item line with their own ", ".
QString SkippedClockLine(const QString& itemLine, const QString& wrongAnswers);
// The lines of a run that are clock items: "#" a line break, and a line whose bracketed
// part is no time of day is left out (the item count shrinks with them; no item left is a
// run without sums).
void KeepClockItems(lists::ListSettings& settings);
lists::ListSettings WithClockItems(lists::ListSettings settings);

// What a clock page shows.
class ClockView : public virtual lists::ListView {
public:
    // The question of the item (on the setting pages it slides in from the left).
    virtual void showQuestion(const QString& question) {}
    // The clock shows the time (the hands, or the digital text without leading zeros).
    virtual void showTime(const QString& time) {}
    // The phrase as built so far.
    virtual void showPhrase(const QString& phrase) {}
    // Whether the phrase still fits the answer panel, measured with the font shown.
    virtual bool phraseFits(const QString& phrase) { return true; }
    // The word flies from its button to the phrase; the view calls wordLanded when it is
    // there (at once when it does not animate).
    virtual void flyWord(const QString& word) {}
    // The picture of the part of the day of the time asked (the 24-hour page).
    virtual void showDayPartPicture(int part) {}
};

// One run of a clock page: the item flow, tries and skips, the phrase, the clock being set
// and the held stepping buttons, on the list frame.
class ClockSession final : public lists::ListSession {
public:
    ClockSession(lists::ListSettings settings, TPList& personalSums, ClockView& view,
                 lists::ListStore& store);
    ~ClockSession() override;

    ClockKind kind() const { return kind_; }
    const ClockItem& item() const { return item_; }
    QString clockTime() const { return clockTime_; }
    QString shownTime() const { return shownTime_; }
    QString answerWords() const { return answerWords_; }
    QString wrongAnswers() const { return wrongAnswers_; }
    bool busy() const { return busy_; }
    bool stepping() const;
    int stepInterval() const;

    // The pupil's input.
    void wordClicked(const QString& word);
    void wordLanded(const QString& word);
    void oopsClicked();
    void readyClicked();
    void dayPartClicked(int part);
    void stepButtonDown(int tag);
    void stepButtonUp();

    void balloonClicked() override {}
    void keyPressed(QChar key) override {}

    static const QString TooLongText;
    static const QString NotATimeText;
    static const QString WrongPhraseText;
    static const QString WrongSettingText;
    static const QString SkipText;
    static const QString DoneText;
    static const QString DoneDayPartText;

protected:
    QString openingText() const override { return {}; }
    QString helpText() const override { return ClockHelpText(kind_); }
    bool offersHardestSums() const override { return false; }
    void started() override;
    bool reportsHelp() const override { return false; }
    QString doneHelpText() const override;
    void aborted() override;
    void completeOutcome(lists::ListOutcome& outcome) const override;

private:
    void nextItem();
    void showTime(const QString& time);
    void right(const QString& reportLine);
    // A wrong answer (as the report keeps it): a wrong setting costs two tries; personal
    // is the entry of the personal list, kept on a retry and, with personalOnSkip, on a skip.
    void wrong(const QString& answer, bool twoTries, const QString& personal, bool personalOnSkip);
    void afterAnswer();
    void clearPhrase();
    void step();
    QString itemLine() const;

    ClockView& clockView_;
    ClockKind kind_;
    ClockItem item_;
    QString answerWords_;
    QString clockTime_;
    QString shownTime_;
    QString wrongAnswers_;
    bool busy_ = false;
    int stepTag_ = 0;
    std::unique_ptr<Timer> stepTimer_;
};

} // namespace vnt::clock
