/*
 * Holds what the pickers share: the division of screen types into hundreds, a backward search that
 * moves a cursor once, and reading a number from the current row. The type functions build on one
 * fixed list of groups, where an item's position determines its range.
 */
#include "teacher/presentation/PickerRules.h"

#include "foundation/db/HeadingRows.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

const QList<ExerciseTypeGroup>& ExerciseTypeGroups() {
    // Built on the first call and kept, so the reference returned stays valid. The order of the
    // texts sets the ranges: the first gets 100-199, the eighth 800-899. Inserting a text shifts
    // all those after it.
    static const QList<ExerciseTypeGroup> groups = [] {
        const QStringList texts = {QStringLiteral("Sorteren en groeperen"),
                                   QStringLiteral("Handig rekenen"),
                                   QStringLiteral("Tafeltraining"),
                                   QStringLiteral("Standaard Oefenscherm"),
                                   QStringLiteral("Klok"),
                                   QStringLiteral("Geld"),
                                   QStringLiteral("Internet"),
                                   QStringLiteral("Automatiseren")};
        QList<ExerciseTypeGroup> list;
        for (int i = 0; i < texts.size(); ++i)
            list.append({texts[i], 100 * (i + 1), 100 * (i + 1) + 99});
        return list;
    }();
    return groups;
}

int ExerciseTypeItemOf(int exerciseType) {
    // Integer division drops the last two digits: 305 gives 3 - 1 = 2, and 99 gives -1.
    const int item = exerciseType / 100 - 1;
    return exerciseType >= 0 && item >= 0 && item < ExerciseTypeGroups().size() ? item : -1;
}

ExerciseTypeGroup ExerciseTypeRangeOf(int exerciseType) {
    const int item = ExerciseTypeItemOf(exerciseType);
    if (item >= 0)
        return ExerciseTypeGroups()[item];
    // Types without an item still get a range, with an empty text: 50 and negative types give
    // 0-99, 950 gives 900-999.
    const int low = exerciseType < 100 ? 0 : exerciseType / 100 * 100;
    return {QString(), low, low + 99};
}

bool SearchFromLast(db::Table& table, const QString& field, int value) {
    if (!table.isActive() || table.isEmpty())
        return false;
    // Going backwards means that the last of several matching rows is chosen.
    for (int row = table.recordCount() - 1; row >= 0; --row) {
        if (table.valueAt(row, field).toInt() == value) {
            MoveToRow(table, row);
            return true;
        }
    }
    // A failed search moves the cursor too, whereas a closed or empty table returns earlier and is
    // left alone.
    table.first();
    return false;
}

db::OpenOptions ReadingBy(const QString& order) {
    return db::OpenOptions().forReading().byFields(order);
}

int CurrentNumber(const db::Table& table, const QString& field) {
    // A result of 0 can also be the field's own value, so it does not prove that the table is
    // empty.
    if (!table.isActive() || table.isEmpty())
        return 0;
    return table[field].asInteger();
}

} // namespace vnt::teacher
