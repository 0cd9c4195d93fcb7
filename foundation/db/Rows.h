#pragma once

#include "foundation/RouteStatus.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>

namespace vnt {

namespace db {
class Table;
}

// How many steps back a pupil can be set at most: one Teruggezet<n>VanExerciseNo field each.
inline constexpr int MaxSetBackDepth = 5;

// The general part of a pupil's settings record (psettings): the route and its state, the
// one row both programs read. The per-screen norms stay with the screens that read them.
struct PupilSettingsRow {
    int pupilNo = 0;
    int exerciseMapNo = 0;
    int exerciseNo = 0;
    int endExerciseNo = 0;
    int orgExerciseMapNo = 0;
    int orgExerciseNo = 0;
    int tag = 0;                    // not 0: the map is done
    QString status = StatusOefenen; // StatusOefenen, StatusToetsen or StatusHerhalen
    int teruggezet = 0;             // the depth of the set-back, 0 to MaxSetBackDepth
    int levelsCorrectCount = 0;
    int testLevelCount = 0;
    int choiceCount = 0;
    int lastChoice = 0;
    int deltaThinkingTime = 0;
    int allenDenktijd = 0;
    bool useAllenDenktijd = false;
    // Teruggezet1VanExerciseNo .. Teruggezet5VanExerciseNo: the exercise each step back
    // was made from.
    std::array<int, MaxSetBackDepth> teruggezetVan{};
    bool isSpeedTesting = false;

    bool operator==(const PupilSettingsRow&) const = default;
};

// The name of Teruggezet<level>VanExerciseNo, level 1 to 5.
QString TeruggezetVanField(int level);

// One exercise of the route (exer).
struct ExerRow {
    int exerciseNo = 0;
    int exerciseMapNo = 0;
    int orderNo = 0;
    int page = 0; // the level
    int tag = 0;
    int tag2 = 0;
    int exercisePageNo = 0; // the screen
    int wordListMapNo = 0;
    int wordListNo = 0;
    int terugZettenNaarNo = 0;
    QString terugZettenNaarName;
    QString nameEndExercise;
    bool willekeurigeVolgorde = false;
    QString uitleg;
    QString name;
};

// The one results row every exercise session leaves (results).
struct ResultsRow {
    int resultNo = 0; // given by the database; never written
    int pupilNo = 0;
    int exerciseMapNo = 0;
    int exerciseNo = 0;
    int exercisePageNo = 0;
    QString exerciseName; // "<Page>. <Name>"
    QDate date;
    QTime workedTime;
    int itemCount = 0;
    int correctCount = 0;
    int percCorrect = 0;
    bool resultsOK = false;
    QString status;
    QString terugGezet;
    QString willekeurigeVolgorde; // "ja" or "nee"
    int herkansingen = 0;
    QString denkTijd;
    int bt = 0;
    bool btEmpty = false; // a screen that keeps no count of items out of time leaves BT empty
    int afgebroken = 0;
    QString report; // empty: no work report kept
};

// Each reader takes the cursor's current record; each writer sets the fields of the
// record being edited or appended and leaves edit, post and cancel to the caller.
PupilSettingsRow ReadPupilSettingsRow(const db::Table& psettings);
void WritePupilSettingsRow(db::Table& psettings, const PupilSettingsRow& row);
// Only the route: what the teacher's planning changes (the pupil number, the last choice
// and the thinking-time settings stay as they are).
void WritePupilRoute(db::Table& psettings, const PupilSettingsRow& row);
// Only the fields in which after differs from before, so whatever else was stored in the
// record (a plug-in's own fields, a field left empty) stays as it is.
void WritePupilSettingsChanges(db::Table& psettings, const PupilSettingsRow& before,
                               const PupilSettingsRow& after);

ExerRow ReadExerRow(db::Table& exer);
void WriteExerRow(db::Table& exer, const ExerRow& row);

ResultsRow ReadResultsRow(db::Table& results);
// An empty report or TerugGezet is written as null, as a new row holds them.
void WriteResultsRow(db::Table& results, const ResultsRow& row);

} // namespace vnt
