/*
 * Works out what the newest result does to a pupil's route and level. applyLevelRules builds a
 * LevelRules object for one pass; it copies the settings record into the outcome and changes only
 * that copy, so the caller's input stays as it was. The ends of a test and of a repeat run are
 * tried first and finish the pass when they apply. Otherwise the thinking time is stepped,
 * automation screens stop there, and a pass or a failure then moves the pupil on, back or nowhere.
 */
#include "pupil/core/LevelRules.h"

#include "foundation/Misc.h"
#include "foundation/automation/ModuleFacts.h"

#include <algorithm>
#include <array>

namespace vnt {

namespace {

constexpr std::array ThinkingTimeScreens{2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56};

} // namespace

bool isThinkingTimeScreen(int screenNo) {
    return std::ranges::find(ThinkingTimeScreens, screenNo) != ThinkingTimeScreens.end();
}

bool isAutomationScreen(int screenNo) {
    return automation::IsAutomationPage(screenNo);
}

namespace {

const QString TestEnded =
    QStringLiteral("Je bent klaar met toetsen. De volgende keer gaan we weer verder met oefenen.");
const QString RepeatEnded =
    QStringLiteral("Je bent klaar met herhalen. De volgende keer gaan we door met oefenen.");
const QString NotYetEnough =
    QStringLiteral("Dat was nog niet voldoende. Volgende keer doen we dit niveau nog eens.");
const QString HardSums =
    QStringLiteral("Deze sommen vind je moeilijk, volgende keer proberen we dit niveau nog eens.");
const QString SetBack = QStringLiteral(
    "Dat ging niet zo goed, volgende keer gaan we eerst een stapje terug naar niveau %1.");
const QString SetForward =
    QStringLiteral("Dat was prima, volgende keer proberen we weer niveau %1.");
// This text and TestBegins start with a space because moveTo appends them to a praise text.
const QString NextLevel = QStringLiteral(" Volgende keer doen we niveau %1.");
const QString TestBegins = QStringLiteral(" We gaan sneller door de oefeningen vanaf niveau %1.");
const QString MapFinished = QStringLiteral("Je bent klaar met dit programma.");

const QString Ja = QStringLiteral("Ja");
const QString Nee = QStringLiteral("Nee");

// Gives an index into the list, or -1, which callers must test before indexing.
qsizetype findExercise(const QList<ExerciseRow>& exercises, int exerciseNo) {
    const auto it = std::find_if(exercises.begin(), exercises.end(), [&](const ExerciseRow& row) {
        return row.ExerciseNo == exerciseNo;
    });
    return it == exercises.end() ? -1 : it - exercises.begin();
}

// An unknown exercise gives an empty string, so the message loses its number but no row outside
// the list is read.
QString pageOf(const QList<ExerciseRow>& exercises, int exerciseNo) {
    const qsizetype i = findExercise(exercises, exerciseNo);
    return i < 0 ? QString() : QString::number(exercises[i].Page);
}

// One pass of the rules; each step reads the record as the steps before left it.
class LevelRules {
public:
    // Input and options are held by reference and must outlive the object. The status is copied
    // because moveTo can start a test and must still know afterwards whether one was already
    // running.
    LevelRules(const LevelRuleInput& input, const LevelRuleOptions& options)
        : in_(input), options_(options), statusBefore_(input.settings.status) {
        out_.settings = input.settings;
    }

    LevelRuleOutcome run() {
        if (endOfTest() || endOfRepeatRun())
            return out_;
        stepThinkingTime();
        // The plug-in has already moved the route on these screens, so advance() or fail() would
        // move it a second time.
        if (isAutomationScreen(in_.run.ExercisePageNo)) {
            out_.endsClick = true;
            return out_;
        }
        if (in_.newest.ResultsOK)
            advance();
        else
            fail();
        return out_;
    }

private:
    PupilSettingsRow& s() { return out_.settings; }
    // The exercise the slot-th step back was made from, slot 1 to MaxSetBackDepth.
    int& setBackFrom(int slot) { return s().teruggezetVan[slot - 1]; }
    void say(const QString& text) { out_.message = text; }

    // A failed exercise ends the test but leaves exerciseNo alone, so practice resumes at the
    // exercise that was failed. A passed one falls through to advance().
    bool endOfTest() {
        if (s().status != StatusToetsen || in_.newest.ResultsOK)
            return false;
        s().levelsCorrectCount = 0;
        s().testLevelCount = 0;
        s().status = StatusOefenen;
        say(TestEnded);
        out_.endsClick = true;
        return true;
    }

    // Failing the last exercise does not end the repeat run; that result goes on to fail() like
    // any other.
    bool endOfRepeatRun() {
        if (s().status != StatusHerhalen || s().exerciseNo != s().endExerciseNo ||
            !in_.newest.ResultsOK)
            return false;
        s().status = StatusOefenen;
        s().exerciseMapNo = s().orgExerciseMapNo;
        s().exerciseNo = s().orgExerciseNo;
        // A depth left above 0 would make the next pass in the restored map return to a stored
        // exercise instead of moving on.
        s().teruggezet = 0;
        s().teruggezetVan.fill(0);
        say(RepeatEnded);
        out_.endsClick = true;
        return true;
    }

    // One failure cancels any shortening at once; each pass moves one step, within
    // -maxcorrectthinkingtime .. +maxcorrectthinkingtime.
    void stepThinkingTime() {
        if (in_.newest.Status == StatusToetsen || !isThinkingTimeScreen(in_.run.ExercisePageNo))
            return;
        int& delta = s().deltaThinkingTime;
        const int limit = options_.maxCorrectThinkingTime;
        // With limit 2, two passes from 0 give -2; one failure then gives 0, and further failures
        // give 1, 2 and stay at 2.
        if (!in_.newest.ResultsOK) {
            if (delta < 0)
                delta = 0;
            else if (delta < limit)
                ++delta;
        } else if (delta > -limit) {
            --delta;
        }
    }

    void fail() {
        // The count reaches 3 only when the newest result and both earlier rows are failures at
        // this exercise.
        if (AantalOnvoldoendesTellen(s(), in_.exercises, in_.earlierResults) < 3) {
            say(NotYetEnough);
            return;
        }
        // Only a turn that really moved the pupil back is marked, also when the pupil
        // was set back before and this step was refused.
        out_.newestTerugGezet = LeerlingTerugZetten() ? Ja : Nee;
    }

    // Sets the pupil back one step; false when the pupil stays.
    bool LeerlingTerugZetten() {
        if (s().exerciseNo == -1)
            return false;
        const qsizetype current = findExercise(in_.exercises, s().exerciseNo);
        if (current < 0)
            return false;
        // A number below 1 means there is no exercise to go back to, and a heading cannot be one
        // either. The check precedes every change, so a refused step leaves the record untouched.
        const int targetNo = in_.exercises[current].TerugZettenNaarNo;
        const qsizetype target = targetNo < 1 ? -1 : findExercise(in_.exercises, targetNo);
        if (target < 0 || in_.exercises[target].Tag != 0) {
            say(HardSums);
            return false;
        }
        // At the deepest level the newest step takes the last slot, so the way back
        // from there returns to the exercise the pupil just left.
        if (s().teruggezet < MaxSetBackDepth)
            ++s().teruggezet;
        const int slot = std::clamp(s().teruggezet, 1, MaxSetBackDepth);
        setBackFrom(slot) = s().exerciseNo;
        s().exerciseNo = targetNo;
        say(SetBack.arg(in_.exercises[target].Page));
        return true;
    }

    // Returns the pupil one step up from a set-back.
    void LeerlingVooruitZetten() {
        // Steps are undone last first. Set back from 12 to 9 and then from 9 to 7, the slots hold
        // 12 and 9; a pass at 7 returns to 9, and a pass at 9 returns to 12.
        const int slot = std::clamp(s().teruggezet, 1, MaxSetBackDepth);
        s().exerciseNo = setBackFrom(slot);
        setBackFrom(slot) = 0;
        --s().teruggezet;
        say(SetForward.arg(pageOf(in_.exercises, s().exerciseNo)));
    }

    void advance() {
        const QList<ExerciseRow>& rows = in_.exercises;
        const int mapNo = in_.run.ExerciseMapNo;
        // The row is found by what was run, not by the planned exerciseNo. Without a match the
        // route stays put and no message is set.
        const auto ran = std::find_if(rows.begin(), rows.end(), [&](const ExerciseRow& row) {
            return row.ExerciseMapNo == mapNo && row.OrderNo == in_.run.OrderNo;
        });
        if (ran == rows.end())
            return;

        if (s().teruggezet >= 1) {
            LeerlingVooruitZetten();
            out_.newestTerugGezet = Nee;
        } else {
            // The next exercise of the map, past any headings. When only headings follow,
            // the map is finished just as when nothing follows.
            auto next = ran + 1;
            while (next != rows.end() && next->ExerciseMapNo == mapNo && next->Tag > 0)
                ++next;
            // At the end of the map exerciseNo keeps the last exercise; only the tag marks the map
            // as finished.
            if (next == rows.end() || next->ExerciseMapNo != mapNo)
                s().tag = 1;
            else
                moveTo(*next);
        }
        if (s().tag == 1)
            say(MapFinished);
    }

    void moveTo(const ExerciseRow& next) {
        s().exerciseNo = next.ExerciseNo;
        const int needed = options_.minSpeedCorrect;
        // With needed at 3, the third counted pass resets the counter and starts the test. Returns
        // from a set-back do not come through here and are not counted.
        if (needed > 0 && s().status != StatusToetsen && s().status != StatusHerhalen) {
            ++s().levelsCorrectCount;
            if (s().levelsCorrectCount >= needed) {
                s().levelsCorrectCount = 0;
                s().testLevelCount = 0;
                s().status = StatusToetsen;
                out_.endsClick = true;
            }
        }
        // Reads the status after the block above, so the exercise that opens a test already counts
        // as its first level.
        if (s().status == StatusToetsen)
            ++s().testLevelCount;

        // Calling an empty std::function would throw, hence the check.
        const QString praise = options_.praise ? options_.praise() : QString();
        const QString level = QString::number(next.Page);
        if (s().status != StatusToetsen)
            say(praise + NextLevel.arg(level));
        else if (statusBefore_ != StatusToetsen)
            say(praise + TestBegins.arg(level));
        else
            say(praise);
    }

    const LevelRuleInput& in_;
    const LevelRuleOptions& options_;
    const QString statusBefore_;
    LevelRuleOutcome out_;
};

} // namespace

int AantalOnvoldoendesTellen(const PupilSettingsRow& settings, const QList<ExerciseRow>& exercises,
                             const QList<ResultRow>& earlierResults) {
    if (settings.exerciseNo == -1 || findExercise(exercises, settings.exerciseNo) < 0)
        return 0;
    // The newest result is counted unseen, so call this only after a failure.
    int count = 1; // the newest result
    // A list of one row would give -1, which becomes 0; five rows start at index 3.
    const qsizetype first = std::max<qsizetype>(0, earlierResults.size() - kEarlierTurnsCounted);
    for (qsizetype i = first; i < earlierResults.size(); ++i) {
        const ResultRow& row = earlierResults[i];
        // Failures in a test do not count. A pass in between does not stop the counting: a failure
        // and then a pass before the newest failure give 2.
        if (!row.ResultsOK && row.Status == StatusOefenen && row.ExerciseNo == settings.exerciseNo)
            ++count;
    }
    return count;
}

// The two numbers are copied now, so InitMisc must have run before; the praise text is fetched
// anew at each call.
LevelRuleOptions programLevelRuleOptions() {
    LevelRuleOptions options;
    options.minSpeedCorrect = MinSpeedCorrect;
    options.maxCorrectThinkingTime = MaxCorrectThinkingTime;
    options.praise = GetPraiseStr;
    return options;
}

LevelRuleOutcome applyLevelRules(const LevelRuleInput& input, const LevelRuleOptions& options) {
    return LevelRules(input, options).run();
}

} // namespace vnt
