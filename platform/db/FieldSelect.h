#pragma once

#include "platform/db/Export.h"

#include "platform/db/Table.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

VNT_DB_API_BEGIN
namespace vnt::db {

// A few fields of the rows of one table that equal given key values, read in one bound
// statement: what a screen needs that shows some fields of a pupil's or a group's rows,
// without a cursor's keys, pages or the fields it does not show. The table is held shared
// while it is read, as a cursor holds it, so a program that holds it to itself refuses the
// read with "table in use".
struct FieldSelect {
    QString table;
    QStringList fields;                    // read, in this order
    QList<QPair<QString, QVariant>> equal; // every one must hold
    QString oneOfField;                    // when set: the field equals one of oneOf
    QVariantList oneOf;                    // (no values: no rows)
    QStringList order;                     // then the row key
    bool backwards = false;                // the order from its end
    int limit = -1;                        // at most this many rows; -1 all

    FieldSelect(const QString& tableName, const QStringList& fieldNames)
        : table(tableName), fields(fieldNames) {}
    FieldSelect& where(const QString& field, const QVariant& value) {
        equal.append({field, value});
        return *this;
    }
    FieldSelect& whereOneOf(const QString& field, const QVariantList& values) {
        oneOfField = field;
        oneOf = values;
        return *this;
    }
    FieldSelect& orderBy(const QStringList& fieldNames) {
        order = fieldNames;
        return *this;
    }
    FieldSelect& limitTo(int count) {
        limit = count;
        return *this;
    }
    // The last rows of the order, the last one first.
    FieldSelect& lastFirst(int count) {
        backwards = true;
        limit = count;
        return *this;
    }

    // A chosen field's value in a row this select read, found by the field's name (without
    // regard to case), so that a reader never counts places and a field added to the
    // choice moves nothing. Throws DbError(UnknownField) for a field not chosen.
    QVariant value(const Row& row, const QString& field) const;
};

// Holds a table shared over several reads, so that a read of each pupil's rows does not
// ask for the table again.
std::unique_ptr<TableLock> holdShared(Database& database, const QString& table);

// The rows, each with the chosen fields as their types read them (NULL as 0, "" or false).
// Counted as rows read of the table. Throws DbError(UnknownField) for a field the table
// does not have.
QList<Row> selectFields(Database& database, const FieldSelect& select);

// How many rows match, without reading them (fields, order and limit are not used).
int countRows(Database& database, const FieldSelect& select);

} // namespace vnt::db
VNT_DB_API_END
