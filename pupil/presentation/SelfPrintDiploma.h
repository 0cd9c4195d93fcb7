#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace vnt::db {
class Session;
}

// "Druk je diploma's af.": the child prints an automation diploma it has earned. The six
// diplomas as a table, the texts of a diploma from vnt.ini with their placeholders filled,
// and what the pupil has earned.
namespace vnt::pupil {

inline const QString kSelfPrintCaption = QStringLiteral("Wijzigen instellingen leerling");
inline const QString kSelfPrintTitle = QStringLiteral("Afdrukken diploma's");
inline const QString kSelfPrintUnderlinedText =
    QStringLiteral("De diploma's met een streep eronder heb je gehaald.");
inline const QString kSelfPrintClickText = QStringLiteral("Klik op de naam om het af te drukken.");

// One diploma of the window.
struct DiplomaRow {
    int tag = 0;         // 1 .. 6, the label's place
    const char* label;   // the label's name
    const char* caption; // UTF-8
    int screen = 0;      // the automation module: its flag and percentage field
    const char* section; // of vnt.ini
    const char* logName; // in "drukt ... af"
};
// The six in the window's order (tags 1 to 6).
const QList<DiplomaRow>& DiplomaRows();
// The row of a tag; nullptr for another tag.
const DiplomaRow* DiplomaRowOf(int tag);

// What the pupil has earned, per row of DiplomaRows.
struct PupilDiplomas {
    QString firstName;
    bool hasSettings = false;
    QList<bool> earned;         // per row
    QList<QString> percentages; // the module's percentage field as text, per row
};
PupilDiplomas ReadPupilDiplomas(db::Session& session, int pupilNo);

// The texts that go on the diploma page.
struct DiplomaTexts {
    QString aanhef;
    QString naam;
    QString uitleg1;
    QString uitleg2;
    QString signatureTeacher;
    QString signatureHead;
    // Whose diploma of what: the first name and the diploma's caption, named in the file a
    // printout to PDF proposes.
    QString printName;
};
// The diploma of a row from vnt.ini (a missing section or key reads empty), with "@datum"
// (today as every printout writes a date), "@school", "@naam" and "@percentage" replaced
// wherever they stand, case-sensitively.
DiplomaTexts FillDiplomaTexts(const QString& vntIni, const DiplomaRow& row,
                              const QString& firstName, const QString& percentage,
                              const QDate& today);

// The log line of a printed diploma.
QString DiplomaLogAction(const DiplomaRow& row);

} // namespace vnt::pupil
