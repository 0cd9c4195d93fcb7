/*
 * Turns the stored text of a pupil's mistakes into sorted rows for the screen and then into lines
 * for the printer. The view is built first; the buttons and the printout work from that result and
 * do not read the stored text again.
 */
#include "teacher/presentation/BrPersonalSumsModel.h"

#include "foundation/lists/PList.h"

#include <QStringList>
#include <algorithm>

namespace vnt::teacher {

PersonalSumsView BuildPersonalSumsView(const QString& personalSums, const QDate& today) {
    TXStringList list(PersonalSumsSchema);
    list.SetText(personalSums);
    struct Record {
        int errors;
        QString sum;
        QString answers;
    };
    QList<Record> records;
    for (int i = 0; i < list.RecordCount(); ++i) {
        if (list.at(i).trimmed().isEmpty())
            continue;
        // Selects the record that the GetValue calls below read from, so it must come before them.
        list.SetRP(i);
        if (IsAgedOut(PersonalSumDate(list.GetValueAsString(QStringLiteral("Date"))), today))
            continue;
        records << Record{list.GetValueAsInteger(QStringLiteral("ErrorCount")),
                          list.GetValueAsString(QStringLiteral("SumStr")),
                          list.GetValueAsString(QStringLiteral("UitkomstStr"))};
    }
    // Ascending and stable, then read from the end: the most mistakes first and, among
    // equals, the later record first.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.errors < b.errors; });
    // With A at 3 mistakes, B at 1 and C at 3, the sort gives B, A, C and the backward walk shows
    // C, then A. B gets no row but does count, so records is 3.
    PersonalSumsView view;
    view.records = int(records.size());
    for (auto it = records.crbegin(); it != records.crend(); ++it)
        if (it->errors > 1)
            view.rows << PersonalSumRow{it->sum, it->errors, it->answers};
    return view;
}

bool PersonalSumsButtonsEnabled(const PersonalSumsView& view, bool hasSettings) {
    // The count decides and not the rows: a list with only single mistakes shows nothing, yet can
    // still be cleared.
    return hasSettings && view.records > 0;
}

QString ClearPersonalSumsQuestion(const QString& fullName) {
    return QStringLiteral("Wilt u de moeilijke sommenlijst van ") + fullName +
           QStringLiteral(" verwijderen?");
}

QString PersonalSumsPrintTitle(const QString& fullName) {
    return QStringLiteral("Moeilijke sommen van ") + fullName;
}

QStringList PersonalSumsPrintLines(const QString& fullName, const PersonalSumsView& view) {
    QStringList lines{QStringLiteral("{b1}") + PersonalSumsPrintTitle(fullName) +
                          QStringLiteral("{b0}"),
                      QString()};
    // A sum 6x7 with 3 mistakes and answers 41 48 prints as "6x7   3 keer fout: 41 48". An empty
    // view leaves just the heading and the blank line.
    for (const PersonalSumRow& row : view.rows)
        lines << QStringLiteral("%1   %2 keer fout: %3")
                     .arg(row.sum)
                     .arg(row.errors)
                     .arg(row.answers);
    return lines;
}

} // namespace vnt::teacher
