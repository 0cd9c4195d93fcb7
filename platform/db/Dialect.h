#pragma once

#include "platform/db/Export.h"

#include "platform/db/Schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

VNT_DB_API_BEGIN
namespace vnt::db {

// What differs between the two database engines: column types, quoting, ordering and
// the catalogue. Everything else of the layer is written once against this interface.
class Dialect {
public:
    enum class Engine { Sqlite, Postgres };

    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;
    virtual QString driverName() const = 0;

    // Pragmas and session settings run right after a connection opens.
    virtual void configure(QSqlDatabase& db) const = 0;

    QString quote(const QString& identifier) const;
    // The column of the hidden row key in CREATE TABLE.
    virtual QString rowKeyColumn() const = 0;
    virtual QString columnType(const FieldDef& field) const = 0;
    // The expression that numbers a new row's auto-numbered field inside the INSERT, or
    // empty when the column numbers itself.
    virtual QString autoIncValue(const QString& quotedTable, const QString& quotedColumn) const = 0;
    // One ORDER BY term: the same order the client compares with (code-point order of
    // text, NULL before every value).
    virtual QString orderTerm(const QString& quotedColumn, FieldType type) const = 0;
    // A column as a select list reads it: the stored value, unchanged.
    virtual QString selectTerm(const QString& quotedColumn) const { return quotedColumn; }
    // "column <op> ?" with the ordering of orderTerm; ignoreCase compares letters without
    // regard to case.
    virtual QString compare(const QString& quotedColumn, FieldType type, const QString& op,
                            bool ignoreCase = false) const = 0;

    virtual QStringList createTableStatements(const TableDef& def) const;
    virtual QString addColumnStatement(const QString& table, const FieldDef& field) const;

    // The catalogue.
    // The names of the tables in the database, sorted.
    QStringList tableNames(QSqlDatabase& db) const;
    // The table's fields and indexes with their stored names; false when it does not exist.
    virtual bool readTable(QSqlDatabase& db, const QString& table, TableDef& out) const = 0;

    // Values as they are bound and as they come back.
    QVariant toStorage(FieldType type, const QVariant& value) const;
    QVariant fromStorage(FieldType type, const QVariant& value) const;

    // The name of the index in the database: unique per database on both engines.
    static QString storedIndexName(const QString& table, const QString& index);
    static QString indexNameFromStored(const QString& table, const QString& stored);
    // The stored, lower-case name of a table.
    static QString storedTableName(const QString& name) { return name.toLower(); }
    static constexpr const char* kRowKey = "_rowid";

protected:
    // The catalogue query that lists the tables, one name a row, sorted.
    virtual QString tableListQuery() const = 0;
    QString defaultLiteral(const FieldDef& field) const;
    static QVariant parseDefault(QString text, FieldType type);
};

std::unique_ptr<Dialect> makeSqliteDialect();
std::unique_ptr<Dialect> makePostgresDialect();

} // namespace vnt::db
VNT_DB_API_END
