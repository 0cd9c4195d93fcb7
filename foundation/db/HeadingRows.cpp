/*
 * Moves a table cursor off heading rows: StepPastHeading collects the Tag of each row,
 * FirstChoiceFrom picks the row and MoveToRow goes there. Rows count from 0, recNo from 1.
 */
#include "foundation/db/HeadingRows.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/Table.h"

#include <QString>

namespace vnt {

int FirstChoiceFrom(const QList<int>& tags, int index) {
    // A negative index counts as 0. Tags 5, 0, 3 from index 2 give -1: the search does not wrap.
    for (int i = qMax(index, 0); i < tags.size(); ++i)
        if (tags[i] <= 0)
            return i;
    return -1;
}

void MoveToRow(db::Table& table, int row) {
    if (table.recNo() - 1 == row)
        return;
    table.first();
    table.moveBy(row);
}

bool StepPastHeading(db::Table& table) {
    if (!table.isActive() || table.isEmpty())
        return true;
    const int current = table.recNo() - 1;
    QList<int> tags;
    for (int row = 0; row < table.recordCount(); ++row)
        tags << table.valueAt(row, fields::exer::Tag).toInt(); // the word lists' Tag alike
    const int choice = FirstChoiceFrom(tags, current);
    if (choice < 0)
        return false;
    MoveToRow(table, choice);
    return true;
}

} // namespace vnt
