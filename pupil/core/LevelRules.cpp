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
const QString NextLevel = QStringLiteral(" Volgende keer doen we niveau %1.");
const QString TestBegins = QStringLiteral(" We gaan sneller door de oefeningen vanaf niveau %1.");
const QString MapFinished = QStringLiteral("Je bent klaar met dit programma.");

const QString Ja = QStringLiteral("Ja");
const QString Nee = QStringLiteral("Nee");

qsizetype findExercise(const QList<ExerciseRow>& exercises, int exerciseNo) {
    const auto it = std::find_if(exercises.begin(), exercises.end(), [&](const ExerciseRow& row) {
        return row.ExerciseNo == exerciseNo;
    });
    return it == exercises.end() ? -1 : it - exercises.begin();
}

QString pageOf(const QList<ExerciseRow>& exercises, int exerciseNo) {
    const qsizetype i = findExercise(exercises, exerciseNo);
    return i < 0 ? QString() : QString::number(exercises[i].Page);
}

// One pass of the rules; each step reads the record as the steps before left it.
class LevelRules {
public:
    LevelRules(const LevelRuleInput& input, const LevelRuleOptions& options)
        : in_(input), options_(options), statusBefore_(input.settings.Status) {
        out_.settings = input.settings;
    }

    LevelRuleOutcome run() {
        if (endOfTest() || endOfRepeatRun())
            return out_;
        stepThinkingTime();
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
    PupilSettings& s() { return out_.settings; }
    void say(const QString& text) { out_.message = text; }

    bool endOfTest() {
        if (s().Status != StatusToetsen || in_.newest.ResultsOK)
            return false;
        s().LevelsCorrectCount = 0;
        s().TestLevelCount = 0;
        s().Status = StatusOefenen;
        say(TestEnded);
        out_.endsClick = true;
        return true;
    }

    bool endOfRepeatRun() {
        if (s().Status != StatusHerhalen || s().ExerciseNo != s().EndExerciseNo ||
            !in_.newest.ResultsOK)
            return false;
        s().Status = StatusOefenen;
        s().ExerciseMapNo = s().OrgExerciseMapNo;
        s().ExerciseNo = s().OrgExerciseNo;
        s().Teruggezet = 0;
        for (int n = 1; n <= MaxSetBackDepth; ++n)
            s().TeruggezetVanExerciseNo(n) = 0;
        say(RepeatEnded);
        out_.endsClick = true;
        return true;
    }

    // One failure cancels any shortening at once; each pass moves one step, within
    // -maxcorrectthinkingtime .. +maxcorrectthinkingtime.
    void stepThinkingTime() {
        if (in_.newest.Status == StatusToetsen || !isThinkingTimeScreen(in_.run.ExercisePageNo))
            return;
        int& delta = s().DeltaThinkingTime;
        const int limit = options_.maxCorrectThinkingTime;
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
        if (s().ExerciseNo == -1)
            return false;
        const qsizetype current = findExercise(in_.exercises, s().ExerciseNo);
        if (current < 0)
            return false;
        const int targetNo = in_.exercises[current].TerugZettenNaarNo;
        const qsizetype target = targetNo < 1 ? -1 : findExercise(in_.exercises, targetNo);
        if (target < 0 || in_.exercises[target].Tag != 0) {
            say(HardSums);
            return false;
        }
        // At the deepest level the newest step takes the last slot, so the way back
        // from there returns to the exercise the pupil just left.
        if (s().Teruggezet < MaxSetBackDepth)
            ++s().Teruggezet;
        const int slot = std::clamp(s().Teruggezet, 1, MaxSetBackDepth);
        s().TeruggezetVanExerciseNo(slot) = s().ExerciseNo;
        s().ExerciseNo = targetNo;
        say(SetBack.arg(in_.exercises[target].Page));
        return true;
    }

    // Returns the pupil one step up from a set-back.
    void LeerlingVooruitZetten() {
        const int slot = std::clamp(s().Teruggezet, 1, MaxSetBackDepth);
        s().ExerciseNo = s().TeruggezetVanExerciseNo(slot);
        s().TeruggezetVanExerciseNo(slot) = 0;
        --s().Teruggezet;
        say(SetForward.arg(pageOf(in_.exercises, s().ExerciseNo)));
    }

    void advance() {
        const QList<ExerciseRow>& rows = in_.exercises;
        const int mapNo = in_.run.ExerciseMapNo;
        const auto ran = std::find_if(rows.begin(), rows.end(), [&](const ExerciseRow& row) {
            return row.ExerciseMapNo == mapNo && row.OrderNo == in_.run.OrderNo;
        });
        if (ran == rows.end())
            return;

        if (s().Teruggezet >= 1) {
            LeerlingVooruitZetten();
            out_.newestTerugGezet = Nee;
        } else {
            // The next exercise of the map, past any headings. When only headings follow,
            // the map is finished just as when nothing follows.
            auto next = ran + 1;
            while (next != rows.end() && next->ExerciseMapNo == mapNo && next->Tag > 0)
                ++next;
            if (next == rows.end() || next->ExerciseMapNo != mapNo)
                s().Tag = 1;
            else
                moveTo(*next);
        }
        if (s().Tag == 1)
            say(MapFinished);
    }

    void moveTo(const ExerciseRow& next) {
        s().ExerciseNo = next.ExerciseNo;
        const int needed = options_.minSpeedCorrect;
        if (needed > 0 && s().Status != StatusToetsen && s().Status != StatusHerhalen) {
            ++s().LevelsCorrectCount;
            if (s().LevelsCorrectCount >= needed) {
                s().LevelsCorrectCount = 0;
                s().TestLevelCount = 0;
                s().Status = StatusToetsen;
                out_.endsClick = true;
            }
        }
        if (s().Status == StatusToetsen)
            ++s().TestLevelCount;

        const QString praise = options_.praise ? options_.praise() : QString();
        const QString level = QString::number(next.Page);
        if (s().Status != StatusToetsen)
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

int AantalOnvoldoendesTellen(const PupilSettings& settings, const QList<ExerciseRow>& exercises,
                             const QList<ResultRow>& earlierResults) {
    if (settings.ExerciseNo == -1 || findExercise(exercises, settings.ExerciseNo) < 0)
        return 0;
    int count = 1; // the newest result
    const qsizetype first = std::max<qsizetype>(0, earlierResults.size() - 2);
    for (qsizetype i = first; i < earlierResults.size(); ++i) {
        const ResultRow& row = earlierResults[i];
        if (!row.ResultsOK && row.Status == StatusOefenen && row.ExerciseNo == settings.ExerciseNo)
            ++count;
    }
    return count;
}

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
