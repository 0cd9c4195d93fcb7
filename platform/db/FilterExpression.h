#pragma once

#include "platform/db/Export.h"

#include <QList>
#include <QString>
#include <QVariant>

VNT_DB_API_BEGIN
namespace vnt::db {

// One comparison of a filter: field, operator (=, <>, <, >, <=, >=) and a literal value
// (a number, a quoted string, true or false).
struct FilterCondition {
    QString field;
    QString op;
    QVariant value;
};

// Parses the filter grammar the forms use: comparisons joined by "and", e.g.
// "PupilNo=12 and ExercisemapNo=3" or "AppName = 'Vennolt'". The values are kept apart
// from the text so that they are bound, never pasted into SQL. Throws DbError(BadFilter).
QList<FilterCondition> parseFilter(const QString& text);

} // namespace vnt::db
VNT_DB_API_END
