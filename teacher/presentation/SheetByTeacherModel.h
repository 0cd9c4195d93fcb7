#pragma once

#include "common/sheets/presentation/SheetFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vnt::db {
class Session;
} // namespace vnt::db

// What the two "Afdrukken werkblad" forms hand to the sheet form: the worksheet of the
// exercise a pupil is at, or of an exercise the teacher picks; or why there is none.
namespace vnt::teacher {

inline const QString kSheetNoLevelText =
    QStringLiteral("U moet eerst een niveau instellen voor deze leerling.");
inline const QString kSheetNoSumsText = QStringLiteral("Ik kan geen sommen vinden.");
inline const QString kSheetPupilScreenText =
    QStringLiteral("Ik kan geen werkblad bij deze oefening maken.");
inline const QString kSheetEmptyListText = QStringLiteral("De sommenlijst is leeg.");
inline const QString kSheetExerciseNoSumsText = QStringLiteral("Deze oefening heeft geen sommen.");
inline const QString kSheetExerciseScreenText =
    QStringLiteral("Ik kan geen werkblad maken bij deze oefening.");

struct WorksheetPlan {
    std::optional<QString> refusal; // an information box; nothing to print
    int screenNo = 0;
    int level = 0;
    QString header;
    QStringList items;
};

// The worksheet of the exercise the pupil's settings record points at.
WorksheetPlan PupilWorksheetPlan(db::Session& session, int pupilNo,
                                 const sheets::SheetHandOver& handOver);
// The worksheet of an exercise of a map.
WorksheetPlan ExerciseWorksheetPlan(db::Session& session, int exerciseNo,
                                    const sheets::SheetHandOver& handOver);
// Writes the plan as the hand-over file; false when it could not be written.
bool WriteWorksheet(const WorksheetPlan& plan, const sheets::SheetHandOver& handOver);
inline const QString kSheetNotWrittenText =
    QStringLiteral("Het werkblad kon niet in de tijdelijke map worden gezet.");

} // namespace vnt::teacher
