/*
 * Builds and runs one bound SELECT, or one COUNT, over a single table from a FieldSelect. Names
 * are first checked against the table definition, then conditions produces the WHERE text together
 * with its values, the table is held shared, and run executes the statement. Both readers share
 * conditions and run, so the same select matches rows by the same rules in each. Values travel
 * only as binds, and their order has to match the placeholders.
 */
#include "platform/db/FieldSelect.h"

#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Session.h"

#include <QSqlQuery>

namespace vnt::db {

namespace {

// Returns a reference into def, so the definition must outlive it; the readers below keep their
// shared_ptr for the whole call. Using the found field's name, not the caller's, puts the table's
// own spelling in the SQL.
const FieldDef& fieldOf(const TableDef& def, const QString& name) {
    const FieldDef* field = def.field(name);
    if (!field)
        throw DbError(
            DbError::Code::UnknownField,
            QStringLiteral("Het veld \"%1\" bestaat niet in de tabel \"%2\".").arg(name, def.name));
    return *field;
}

// The conditions as bound SQL: " WHERE ..." (or nothing) and the values in their order.
QString conditions(const Dialect& d, const TableDef& def, const FieldSelect& select,
                   QVariantList& values) {
    QStringList terms;
    for (const auto& [name, value] : select.equal) {
        const FieldDef& f = fieldOf(def, name);
        terms << d.compare(d.quote(f.name), f.type, QStringLiteral("="));
        values << d.toStorage(f.type, value);
    }
    // These values are appended after those of equal, just as their placeholders come later in the
    // text.
    if (!select.oneOfField.isEmpty()) {
        const FieldDef& f = fieldOf(def, select.oneOfField);
        if (select.oneOf.isEmpty()) {
            // An empty choice must match nothing. Leaving the term out would instead drop the
            // restriction and return rows for every value.
            terms << QStringLiteral("1 = 0");
        } else {
            QStringList either;
            for (const QVariant& value : select.oneOf) {
                either << d.compare(d.quote(f.name), f.type, QStringLiteral("="));
                values << d.toStorage(f.type, value);
            }
            // The brackets are needed because AND binds tighter than OR: without them a = ? AND b
            // = ? OR b = ? would accept the last b whatever a is.
            terms << QLatin1Char('(') + either.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
    }
    return terms.isEmpty() ? QString()
                           : QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

QSqlQuery& run(Database& database, const QString& table, const QString& sql,
               const QVariantList& values) {
    QSqlQuery& query = database.statement(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        database.fail(query, table);
    return query;
}

} // namespace

// The position in fields is the position in the row, so fields must not change between the read
// and this call.
QVariant FieldSelect::value(const Row& row, const QString& field) const {
    for (qsizetype column = 0; column < fields.size(); ++column)
        if (fields[column].compare(field, Qt::CaseInsensitive) == 0)
            return row.value(column);
    throw DbError(
        DbError::Code::UnknownField,
        QStringLiteral("Het veld \"%1\" is niet gelezen uit de tabel \"%2\".").arg(field, table));
}

// The hold lasts as long as the returned object, so a caller reading several times has to keep it.
std::unique_ptr<TableLock> holdShared(Database& database, const QString& table) {
    return database.session().lockManager().openTable(database, database.tableDef(table)->name,
                                                      OpenMode::Shared);
}

QList<Row> selectFields(Database& database, const FieldSelect& select) {
    const std::shared_ptr<const TableDef> def = database.tableDef(select.table);
    const Dialect& d = database.dialect();
    QList<FieldType> types;
    QStringList columns;
    for (const QString& name : select.fields) {
        const FieldDef& f = fieldOf(*def, name);
        // Columns and types grow together; the read loop relies on types[i] belonging to result
        // column i.
        columns << d.quote(f.name);
        types << f.type;
    }
    QVariantList values;
    QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM ") + d.quote(def->name) +
                  conditions(d, *def, select, values);
    // Forwards in the order a cursor reads; backwards only on number fields, where
    // descending is plainly the reverse.
    QStringList order;
    for (const QString& name : select.order) {
        const FieldDef& f = fieldOf(*def, name);
        order << (select.backwards ? d.quote(f.name) + QStringLiteral(" DESC")
                                   : d.orderTerm(d.quote(f.name), f.type));
    }
    // The row key settles ties, so a limit cuts at a definite row. lastFirst(1) ordered by Date
    // gives Date DESC, _rowid DESC LIMIT 1: of two rows with the latest date, the one with the
    // higher key.
    order << d.quote(QString::fromLatin1(Dialect::kRowKey)) +
                 (select.backwards ? QStringLiteral(" DESC") : QString());
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    if (select.limit >= 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(select.limit);

    // Taken after the SQL is built, so an unknown field throws before the table is asked for.
    const auto lock = holdShared(database, def->name);
    QSqlQuery& query = run(database, def->name, sql, values);
    QList<Row> rows;
    while (query.next()) {
        Row row;
        row.reserve(types.size());
        for (int i = 0; i < types.size(); ++i)
            row << d.fromStorage(types[i], query.value(i));
        rows << row;
    }
    // The statement belongs to the database and outlives this call, so its result is ended here,
    // before the hold on the table drops.
    query.finish();
    database.rowsReadCounter(def->name) += rows.size();
    // Ten rows of three fields count as 10 rows and 30 values.
    database.valuesReadCounter(def->name) += rows.size() * types.size();
    return rows;
}

// With limit 5 and eight matching rows this returns 8, where selectFields returns five rows.
int countRows(Database& database, const FieldSelect& select) {
    const std::shared_ptr<const TableDef> def = database.tableDef(select.table);
    const Dialect& d = database.dialect();
    QVariantList values;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + d.quote(def->name) +
                        conditions(d, *def, select, values);
    const auto lock = holdShared(database, def->name);
    QSqlQuery& query = run(database, def->name, sql, values);
    const int count = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    return count;
}

} // namespace vnt::db
