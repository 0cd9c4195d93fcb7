#pragma once

#include "platform/db/Cursor.h"

#include <QList>
#include <QString>

namespace vnt::db {
class Table;
}

namespace vnt::teacher {

// The groups of exercise screens by ExerciseType, in hundreds: item i covers
// 100·(i+1) to 100·(i+1)+99.
struct ExerciseTypeGroup {
    QString text;
    int low = 0;
    int high = 0;
};
const QList<ExerciseTypeGroup>& ExerciseTypeGroups();
// The item of a screen type; -1 when no item covers it.
int ExerciseTypeItemOf(int exerciseType);
// The range a screen type belongs to: its hundred (0-99 below the first item).
ExerciseTypeGroup ExerciseTypeRangeOf(int exerciseType);

// Searches the cursor's view from the last row backwards for a row whose field holds
// value and makes it current; without one the first row becomes current. The rows are
// read without moving the cursor, so bound grids see only the final move.
bool SearchFromLast(db::Table& table, const QString& field, int value);

// A picker's cursors only read: opened for reading, in the given "Field1;Field2" order.
db::OpenOptions ReadingBy(const QString& order = QString());
// The field's number in the cursor's current row; 0 when it is closed or empty.
int CurrentNumber(const db::Table& table, const QString& field);

} // namespace vnt::teacher
