#pragma once

#include "foundation/practice/PracticeTexts.h"
#include "pupil/core/RouteRecords.h"

#include <QList>
#include <QString>
#include <functional>

namespace vnt {

// Screens whose plug-ins adapt the thinking time to the pupil.
bool isThinkingTimeScreen(int screenNo);
// The automation screens; their plug-ins keep the pupil's route themselves.
bool isAutomationScreen(int screenNo);

// The exercise that was run in this pass.
struct ExerciseRun {
    int OrderNo = 0;
    int ExerciseMapNo = 0;
    int ExercisePageNo = 0; // the screen
};

// The program's settings for the rules; tests set their own.
struct LevelRuleOptions {
    // vnt.ini [options] minspeedcorrect: passed practice exercises before a test; 0 none.
    int minSpeedCorrect = 0;
    // vnt.ini [options] maxcorrectthinkingtime: how far DeltaThinkingTime may go either way.
    int maxCorrectThinkingTime = 2;
    // One praise text.
    std::function<QString()> praise = GetPraiseStr;
};

// The options as vnt.ini gives them (read by InitMisc) with the program's praise texts.
LevelRuleOptions programLevelRuleOptions();

struct LevelRuleInput {
    // The settings record as the plug-in left it; its status is the status before the rules.
    PupilSettingsRow settings;
    // The exercises of the current map in route order (rising OrderNo).
    QList<ExerciseRow> exercises;
    // The row that this pass's plug-in call wrote.
    ResultRow newest;
    // The pupil's rows before it, oldest first; only the last kEarlierTurnsCounted count.
    QList<ResultRow> earlierResults;
    ExerciseRun run;
};

// How many of the turns before the newest one the rules look at.
inline constexpr int kEarlierTurnsCounted = 2;

struct LevelRuleOutcome {
    PupilSettingsRow settings;
    // "Ja" or "Nee" for the newest row's TerugGezet; empty leaves the row as it is.
    QString newestTerugGezet;
    // The text for the info cell; empty when the pass has nothing to say.
    QString message;
    // No further pass in this click.
    bool endsClick = false;
};

// Failed attempts at the planned exercise: the newest result and those of the two rows
// before it that failed in practice at the same exercise. 0 when the planned exercise
// is -1 or not in the map.
int AantalOnvoldoendesTellen(const PupilSettingsRow& settings, const QList<ExerciseRow>& exercises,
                             const QList<ResultRow>& earlierResults);

// Decides what the newest result of a planned map means for the pupil's route: the end
// of a test or repeat run, the thinking-time step, a step back after repeated failure,
// the return from it, the next exercise and the start of a test.
LevelRuleOutcome applyLevelRules(const LevelRuleInput& input, const LevelRuleOptions& options);

} // namespace vnt
