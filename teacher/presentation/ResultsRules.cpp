#include "teacher/presentation/ResultsRules.h"

#include <QList>

namespace vnt::teacher {

namespace {

struct FieldRule {
    const char* field;
    QList<int> screens;
    // The screens listed are the only ones where the field means something.
    bool listsApplicable = false;
};

const QList<FieldRule>& rules() {
    static const QList<FieldRule> table{
        {"Status", {33}},
        {"ItemCount", {33, 54, 55}},
        {"CorrectCount", {31, 33, 55}},
        {"PercCorrect", {31, 33, 54, 55}},
        {"WillekeurigeVolgorde", {31, 33, 54, 55}},
        {"Herkansingen", {31, 33, 54, 55}},
        {"WorkedTime", {33}},
        {"BT", {13, 14, 15, 16, 31, 33, 54, 55}},
        {"DenkTijd", {2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56}, true},
    };
    return table;
}

} // namespace

bool IsNotApplicable(const QString& field, int screen) {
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

QColor TurnTextColour(bool resultsOk) {
    return resultsOk ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black);
}

QString ResultsPrintTitle(const QString& firstName, const QDate& today) {
    return QStringLiteral("Overzicht resultaten '") + firstName + QStringLiteral("', ") +
           today.toString(QStringLiteral("d-M-yyyy"));
}

QString ResultsDeleteQuestion(const QString& firstName) {
    return QStringLiteral("De resultaten van ") + firstName + QStringLiteral(" verwijderen?");
}

} // namespace vnt::teacher
