#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::teacher {

// A sum the pupil keeps getting wrong: the sum, how often and the answers it gave.
struct PersonalSumRow {
    QString sum;
    int errors = 0;
    QString answers;
};

// What the view of a pupil's personal-mistakes list shows: the sums answered wrongly
// more than once, the most mistakes first, leaving out the records that have aged out
// (IsAgedOut; only in the view: the stored list is not changed). A record whose date
// cannot be read stays in view. records counts the records still in view, whether shown
// or not.
struct PersonalSumsView {
    QList<PersonalSumRow> rows;
    int records = 0;
};
PersonalSumsView BuildPersonalSumsView(const QString& personalSums, const QDate& today);

// "Af&drukken" and "&Verwijder" are offered once the list has a record in view and the
// pupil has a settings record.
bool PersonalSumsButtonsEnabled(const PersonalSumsView& view, bool hasSettings);

QString ClearPersonalSumsQuestion(const QString& fullName);

// The printout of the view: the pupil's name as a bold heading, then a line per sum.
QStringList PersonalSumsPrintLines(const QString& fullName, const PersonalSumsView& view);
QString PersonalSumsPrintTitle(const QString& fullName);
inline const QString kPupilBusyText =
    QStringLiteral("Deze leerling wordt op het ogenblik door een andere gebruiker bewerkt.");

} // namespace vnt::teacher
