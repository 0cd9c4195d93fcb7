#pragma once

#include <QList>
#include <QString>

// "Teksten op de rekendiploma's": the school's name, the two signature captions and, per
// diploma, its opening line and two lines of explanation, as vnt.ini keeps them.
namespace vnt::teacher {

inline const QString kDiplomaTextsCaption = QStringLiteral("Teksten op de rekendiploma's");
inline const QString kDiplomaTextsPlaceholders =
    QStringLiteral("In de teksten wordt @datum de datum van vandaag, @school de naam van de "
                   "school, @naam de voornaam van de leerling en @percentage de score die "
                   "voor het diploma nodig is. Een lege handtekening laat \"Handtekening "
                   "leerkracht:\" of \"Handtekening directeur:\" staan.");

struct DiplomaLines {
    QString aanhef;
    QString uitleg1;
    QString uitleg2;
};

struct DiplomaTextValues {
    QString school;
    QString signatureTeacher;
    QString signatureHead;
    QList<DiplomaLines> diplomas; // one per diploma, in the order of DiplomaSections()
};

// The texts as vnt.ini holds them (a missing key reads empty).
DiplomaTextValues LoadDiplomaTexts(const QString& vntIniPath);
// Writes every text into vnt.ini at once; false when the file could not be written.
bool SaveDiplomaTexts(const QString& vntIniPath, const DiplomaTextValues& values);

} // namespace vnt::teacher
