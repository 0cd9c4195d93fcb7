/*
 * Carries out upkeep on a database: checking tables, rebuilding indexes, reclaiming space,
 * limiting lock waits and deleting rows by condition. A function that puts a table in its SQL
 * first looks up the stored name, so an unknown table ends in TableMissing. The deletes turn
 * filter conditions into a WHERE clause plus a list of binds, and both must keep the same order.
 * keepLastRows counts the matches and passes the surplus to deleteFirstRows inside one
 * transaction. The functions take no TableLock themselves, so a caller that needs the table to
 * itself must arrange that.
 */
#include "platform/db/Maintenance.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace vnt::db {

namespace {

// The stored name of a table the database has; never a name taken as given.
QString storedName(Database& database, const QString& table) {
    // The name is matched without regard to case, and the catalogue's spelling is returned, since
    // a quoted name has to be spelled exactly as stored.
    const QString wanted = Database::plainTableName(table);
    const QStringList names = database.tableNames();
    const auto it = std::find_if(names.begin(), names.end(), [&](const QString& name) {
        return name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (it == names.end())
        throw DbError(DbError::Code::TableMissing,
                      QStringLiteral("De tabel \"%1\" bestaat niet in de database \"%2\".")
                          .arg(table, database.location()));
    return *it;
}

// The reference points into def, so callers keep their shared_ptr to the definition while they use
// it.
const FieldDef& fieldOf(const TableDef& def, const QString& name, const QString& table) {
    const FieldDef* field = def.field(name);
    if (!field)
        throw DbError(
            DbError::Code::UnknownField,
            QStringLiteral("Het veld \"%1\" bestaat niet in de tabel \"%2\".").arg(name, table));
    return *field;
}

// "a = ? AND b IS NULL" for the conditions, with the values to bind in order.
QString whereClause(Database& database, const QString& table,
                    const QList<FilterCondition>& conditions, QVariantList& binds) {
    // parseFilter returns an empty list for blank text, so this check keeps a blank condition from
    // becoming a delete of the whole table. Every delete in this file passes through here.
    if (conditions.isEmpty())
        throw DbError(DbError::Code::BadFilter,
                      QStringLiteral("Zonder voorwaarde worden er geen records uit de tabel "
                                     "\"%1\" verwijderd.")
                          .arg(table));
    const Dialect& d = database.dialect();
    const auto def = database.tableDef(table);
    QStringList terms;
    for (const FilterCondition& c : conditions) {
        const FieldDef& field = fieldOf(*def, c.field, table);
        const QString column = d.quote(field.name);
        // In SQL a comparison with NULL by = or <> is never true, so these need their own terms.
        // They have no placeholder and so add nothing to binds: PupilNo = 12 together with an
        // empty Remark gives two terms but one bind. Ordering against NULL has no meaning and is
        // refused.
        if (!c.value.isValid() || c.value.isNull()) {
            if (c.op == QLatin1String("="))
                terms << column + QStringLiteral(" IS NULL");
            else if (c.op == QLatin1String("<>"))
                terms << column + QStringLiteral(" IS NOT NULL");
            else
                throw DbError(DbError::Code::BadFilter,
                              QStringLiteral("Met een lege waarde kan alleen op = of <> "
                                             "vergeleken worden."));
            continue;
        }
        terms << d.compare(column, field.type, c.op);
        binds << d.toStorage(field.type, c.value);
    }
    return terms.join(QStringLiteral(" AND "));
}

// The binds are positional: the first value goes to the first question mark in the text.
int runCounted(Database& database, const QString& table, const QString& sql,
               const QVariantList& binds) {
    QSqlQuery query(database.connection());
    if (!query.prepare(sql))
        database.fail(query, table);
    for (const QVariant& v : binds)
        query.addBindValue(v);
    if (!query.exec())
        database.fail(query, table);
    return query.numRowsAffected();
}

} // namespace

QStringList listTables(Database& database) {
    QStringList names = database.tableNames();
    // Sorted again without regard to case, so that names differing in capitals only in their first
    // letter still list alphabetically for a reader.
    names.sort(Qt::CaseInsensitive);
    return names;
}

// An empty list means that nothing was found. The depth matters only on SQLite. A statement that
// cannot run goes to database.fail on SQLite, while on the server its error text is itself the
// finding.
QStringList checkTable(Database& database, const QString& table, CheckDepth depth) {
    const Dialect& d = database.dialect();
    const QString quoted = d.quote(storedName(database, table));
    QSqlQuery query(database.connection());
    QStringList problems;
    if (d.engine() == Dialect::Engine::Sqlite) {
        // quick_check is faster because it does not compare the contents of the indexes with the
        // rows; integrity_check does.
        const QString pragma = depth == CheckDepth::Full ? QStringLiteral("integrity_check")
                                                         : QStringLiteral("quick_check");
        if (!query.exec(QStringLiteral("PRAGMA %1(%2)").arg(pragma, quoted)))
            database.fail(query, table);
        while (query.next()) {
            const QString line = query.value(0).toString();
            // SQLite reports a sound table as a single row "ok"; other rows each describe a
            // problem.
            if (line != QLatin1String("ok"))
                problems << line;
        }
        return problems;
    }
    // The server keeps its own pages sound; reading every row shows what it cannot read.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quoted)))
        problems << query.lastError().text();
    return problems;
}

// Rebuilds the table's indexes from its rows. The rows themselves are not changed, so damage in
// them remains.
void repairTable(Database& database, const QString& table) {
    const Dialect& d = database.dialect();
    const QString quoted = d.quote(storedName(database, table));
    database.exec(d.engine() == Dialect::Engine::Sqlite
                      ? QStringLiteral("REINDEX %1").arg(quoted)
                      : QStringLiteral("REINDEX TABLE %1").arg(quoted));
}

// VACUUM cannot run inside a transaction on either engine, so the connection must have none open.
void optimiseDatabase(Database& database) {
    database.exec(database.dialect().engine() == Dialect::Engine::Sqlite
                      ? QStringLiteral("VACUUM")
                      : QStringLiteral("VACUUM ANALYZE"));
}

void optimiseTable(Database& database, const QString& table) {
    const Dialect& d = database.dialect();
    const QString quoted = d.quote(storedName(database, table));
    // SQLite's VACUUM works on the whole file, not on one table, so there only the planner's
    // statistics are renewed. The server can do both for a single table, again outside a
    // transaction.
    database.exec(d.engine() == Dialect::Engine::Sqlite
                      ? QStringLiteral("ANALYZE %1").arg(quoted)
                      : QStringLiteral("VACUUM ANALYZE %1").arg(quoted));
}

// Does nothing on the server, which has no database file of the program's own to shrink.
void compactFile(Database& database) {
    if (database.dialect().engine() == Dialect::Engine::Sqlite)
        database.exec(QStringLiteral("VACUUM"));
}

void boundLockWaits(Database& database, int milliseconds) {
    const QString wait = QString::number(std::max(0, milliseconds));
    database.exec(database.dialect().engine() == Dialect::Engine::Sqlite
                      ? QStringLiteral("PRAGMA busy_timeout = %1").arg(wait)
                      : QStringLiteral("SET lock_timeout = %1").arg(wait));
}

int deleteRows(Database& database, const QString& table, const QString& condition) {
    return deleteRows(database, table, parseFilter(condition));
}

int deleteRows(Database& database, const QString& table, const QList<FilterCondition>& conditions) {
    const QString quoted = database.dialect().quote(storedName(database, table));
    QVariantList binds;
    const QString where = whereClause(database, table, conditions, binds);
    return runCounted(database, table, QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted, where),
                      binds);
}

int deleteFirstRows(Database& database, const QString& table, const QString& condition,
                    const QStringList& orderFields, int count) {
    // Returns before the table or the condition is looked at, so a count of 0 never throws for a
    // wrong name or filter.
    if (count <= 0)
        return 0;
    const Dialect& d = database.dialect();
    const QString quoted = d.quote(storedName(database, table));
    const auto def = database.tableDef(table);
    QVariantList binds;
    const QString where = whereClause(database, table, parseFilter(condition), binds);
    QStringList order;
    for (const QString& name : orderFields) {
        const FieldDef& field = fieldOf(*def, name, table);
        order << d.orderTerm(d.quote(field.name), field.type);
    }
    const QString key = d.quote(QString::fromLatin1(Dialect::kRowKey));
    // The row key as last term makes the order complete, so rows with equal order fields are still
    // chosen in a fixed way.
    order << key;
    // LIMIT stands behind the WHERE clause in the text, so its value must be the last bind.
    binds << count;
    // The rows are picked by key in a subquery because a plain DELETE has no portable ORDER BY or
    // LIMIT. The four-argument arg fills all places in one pass, so a percent sign within a name
    // is not taken for a place.
    return runCounted(database, table,
                      QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %2 FROM %1 WHERE %3 "
                                     "ORDER BY %4 LIMIT ?)")
                          .arg(quoted, key, where, order.join(QStringLiteral(", "))),
                      binds);
}

int keepLastRows(Database& database, const QString& table, const QString& condition,
                 const QStringList& orderFields, int keep) {
    const QString quoted = database.dialect().quote(storedName(database, table));
    QVariantList binds;
    // Built before the transaction starts, so a bad condition throws with nothing to roll back.
    const QString where = whereClause(database, table, parseFilter(condition), binds);
    QSqlDatabase& connection = database.connection();
    // Starts its own transaction, so the caller must not already have one open on this connection.
    if (!connection.transaction())
        database.fail(connection.lastError(), table);
    try {
        QSqlQuery count(connection);
        if (!count.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(quoted, where)))
            database.fail(count, table);
        for (const QVariant& v : binds)
            count.addBindValue(v);
        if (!count.exec() || !count.next())
            database.fail(count, table);
        // With 12 matching rows and keep 10 the surplus is 2, and the first two in the order go. A
        // negative keep counts as 0 and removes every match; a surplus of 0 or less deletes
        // nothing.
        const int surplus = count.value(0).toInt() - std::max(0, keep);
        // Ends the SELECT before the delete and the commit use the same connection.
        count.finish();
        const int deleted =
            surplus > 0 ? deleteFirstRows(database, table, condition, orderFields, surplus) : 0;
        if (!connection.commit())
            database.fail(connection.lastError(), table);
        return deleted;
    } catch (...) {
        // Whatever was thrown, the transaction is undone first, so the connection is not left
        // inside it; the caller then gets the same exception.
        connection.rollback();
        throw;
    }
}

} // namespace vnt::db
