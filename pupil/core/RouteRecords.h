#pragma once

#include "foundation/RouteStatus.h"

#include <QString>

// The parts of a pupil's settings record, of the exercises of a map and of the results
// rows that decide the pupil's route. The run loop fills them from the tables and writes
// the changed fields back.
namespace vnt {

// How many steps back a pupil can be set at most.
inline constexpr int MaxSetBackDepth = 5;

struct PupilSettings {
    QString Status = StatusOefenen;
    int ExerciseMapNo = 0;
    int ExerciseNo = 0;
    int EndExerciseNo = 0;
    int OrgExerciseMapNo = 0;
    int OrgExerciseNo = 0;
    // Depth of the set-back, 0 to MaxSetBackDepth.
    int Teruggezet = 0;
    // The exercise from which the n-th step back was made.
    int Teruggezet1VanExerciseNo = 0;
    int Teruggezet2VanExerciseNo = 0;
    int Teruggezet3VanExerciseNo = 0;
    int Teruggezet4VanExerciseNo = 0;
    int Teruggezet5VanExerciseNo = 0;
    int LevelsCorrectCount = 0;
    int TestLevelCount = 0;
    int DeltaThinkingTime = 0;
    // Not 0: the map is finished.
    int Tag = 0;

    // Teruggezet<n>VanExerciseNo, n from 1 to MaxSetBackDepth.
    int& TeruggezetVanExerciseNo(int n);
    int TeruggezetVanExerciseNo(int n) const;

    bool operator==(const PupilSettings&) const = default;
};

struct ExerciseRow {
    int ExerciseNo = 0;
    int ExerciseMapNo = 0;
    int OrderNo = 0;
    int Page = 0; // the level shown to pupil and teacher
    int Tag = 0;  // 0 an exercise, above 0 a heading
    int TerugZettenNaarNo = 0;
};

struct ResultRow {
    int ResultNo = 0;
    int ExerciseNo = 0;
    bool ResultsOK = false; // passed
    QString Status;         // "Oefenen" or "Toetsen" at the time of the turn
    QString TerugGezet;     // "Ja" when this turn set the pupil back, else "Nee"
};

} // namespace vnt
