#pragma once

#include "platform/db/Export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

VNT_DB_API_BEGIN
namespace vnt::db {

class Dialect;
struct TableDef;

// The names of a "Field1;Field2" list, trimmed, without empty parts.
QStringList splitFieldList(const QString& list);

// What every read and write of a table needs: the names to find its fields by, the
// quoted column names, each field's term in a select list, the select list of the whole
// row (the row key first) and the defaults as typed values. Built once per definition and
// connection and shared by every cursor on it, so a table opened once per pupil does not build it
// again.
struct FieldLayout {
    QHash<QString, int> byLowerName;
    QHash<QString, int> byName; // as the table spells it
    QStringList quotedNames;
    QStringList selectTerms;
    QString selectList;
    QList<QVariant> defaults;
};

FieldLayout makeFieldLayout(const TableDef& def, const Dialect& dialect);

} // namespace vnt::db
VNT_DB_API_END
