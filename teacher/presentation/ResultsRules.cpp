/*
 * Decides the texts and the colour a turn gets in the results browser from its field, screen
 * number and outcome. IsNotApplicable looks a field up in one table of rules; the other functions
 * work from their arguments alone.
 */
#include "teacher/presentation/ResultsRules.h"

#include "foundation/XDos.h"

#include "foundation/db/FieldNames.h"

#include <QList>

namespace vnt::teacher {

namespace {

struct FieldRule {
    QLatin1StringView field;
    QList<int> screens;
    // The screens listed are the only ones where the field means something.
    bool listsApplicable = false;
};

const QList<FieldRule>& rules() {
    static const QList<FieldRule> table{
        {fields::results::Status, {33}},
        {fields::results::ItemCount, {33, 54, 55}},
        {fields::results::CorrectCount, {31, 33, 55}},
        {fields::results::PercCorrect, {31, 33, 54, 55}},
        {fields::results::WillekeurigeVolgorde, {31, 33, 54, 55}},
        {fields::results::Herkansingen, {31, 33, 54, 55}},
        {fields::results::WorkedTime, {33}},
        {fields::results::BT, {13, 14, 15, 16, 31, 33, 54, 55}},
        {fields::results::DenkTijd, {2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56}, true},
    };
    return table;
}

} // namespace

bool IsNotApplicable(const QString& field, int screen) {
    // The list is read both ways. Status lists 33 as an exception, so screen 33 gives true;
    // DenkTijd lists the screens where it applies, so screen 2 gives false and screen 3 true.
    for (const FieldRule& rule : rules())
        if (field.compare(QLatin1String(rule.field), Qt::CaseInsensitive) == 0)
            return rule.screens.contains(screen) != rule.listsApplicable;
    return false;
}

QString ResultsOKText(bool resultsOk, int screen) {
    if (screen == 31 || screen == 54 || screen == 55)
        return {};
    return resultsOk ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

// Depends on the outcome alone, so a turn whose ResultsOKText is empty gets a colour too.
QColor TurnTextColour(bool resultsOk) {
    return resultsOk ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black);
}

QString ResultsPrintTitle(const QString& firstName, const QDate& today) {
    return QStringLiteral("Overzicht resultaten '") + firstName + QStringLiteral("', ") +
           ShortDateStr(today);
}

QString ResultsDeleteQuestion(const QString& firstName) {
    return QStringLiteral("De resultaten van ") + firstName + QStringLiteral(" verwijderen?");
}

} // namespace vnt::teacher
