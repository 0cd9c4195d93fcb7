#pragma once

#include "foundation/RouteStatus.h"
#include "foundation/db/Rows.h"

#include <QString>

// The pupil's settings record (PupilSettingsRow) and the parts of the exercises of a map
// and of the results rows that decide the pupil's route. The run loop fills them from the
// tables and writes the changed fields back.
namespace vnt {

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
