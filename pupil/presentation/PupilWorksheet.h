#pragma once

#include <QString>
#include <optional>

namespace vnt::db {
class Session;
}

// "Druk een werkblad af.": the worksheet of the pupil's current exercise, handed to the
// worksheet form through the same hand-over file as the teacher's sheets.
namespace vnt::pupil {

inline const QString kNoSumsText = QStringLiteral("Ik kan geen sommen vinden.");
inline const QString kNoWorksheetText =
    QStringLiteral("Ik kan geen werkblad maken voor jouw oefening.");
inline const QString kEmptySumListText = QStringLiteral("De sommenlijst is leeg.");
inline const QString kSheetNotWrittenText =
    QStringLiteral("Ik kan het werkblad niet klaarzetten op deze computer.");
inline const QString kWorksheetLogAction = QStringLiteral("werkblad afgedrukt");

// What preparing the worksheet came to: the message that stops it, or the footer name.
struct WorksheetPreparation {
    std::optional<QString> refusal;
    QString fullName;
};

// Writes the hand-over file sheetPath for the pupil's current exercise, using tmpPath for
// its sum list while it is cleaned. On a refusal no hand-over file is left.
WorksheetPreparation PreparePupilWorksheet(db::Session& session, int pupilNo,
                                           const QString& sheetPath, const QString& tmpPath);

} // namespace vnt::pupil
