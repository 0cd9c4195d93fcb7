/*
 * Builds SQL text from field names and conditions, and runs it directly through Qt's query class
 * on a connection the caller's database already holds. The text helpers leave a ? for each value,
 * and BareQuery fills these by position when it runs, so the order of the binds must follow the
 * order of the placeholders in the finished text. A statement that can't be prepared or run ends
 * the program through qFatal, since a time taken over a failed statement would mean nothing.
 */
#include "bench/school/BareStatements.h"

#include "bench/school/Timings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace vnt::bench {

namespace {

BareRows fetchAll(QSqlQuery& query, const QString& sql) {
    if (!query.exec())
        qFatal("bare %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    BareRows rows;
    // The column count is the same for the whole result, so it is asked once and not for each row.
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows << row;
    }
    return rows;
}

void prepare(QSqlQuery& query, const QString& sql) {
    // Forward-only has to be set before the statement is prepared; it spares the driver from
    // keeping rows for moving back, which fetchAll doesn't do.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        qFatal("bare %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
}

} // namespace

BareRows BareRowsOf(db::Database& database, const QString& sql, const QVariantList& binds) {
    return BareQuery(database, sql).rows(binds);
}

BareQuery::BareQuery(db::Database& database, const QString& sql)
    : sql_(sql), query_(database.connection()) {
    prepare(query_, sql_);
}

BareRows BareQuery::rows(const QVariantList& binds) {
    for (int i = 0; i < binds.size(); ++i)
        query_.bindValue(i, binds.at(i));
    return fetchAll(query_, sql_);
}

QString Quoted(const QString& field) {
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString SelectSql(const QString& table, const QStringList& fieldNames, const QString& where,
                  const QStringList& order, int limit) {
    QStringList quoted;
    // Only the field names are quoted here. The table, the condition and the ordering terms go in
    // as they are, so callers quote names in those themselves.
    for (const QString& name : fieldNames)
        quoted << Quoted(name);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(QStringLiteral(", ")), table);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    // A limit of 0 or less means all rows.
    if (limit > 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    return sql;
}

QString Equals(const QString& field) {
    return Quoted(field) + QStringLiteral(" = ?");
}

// OneOf("PupilNo", 3) gives "PupilNo" IN (?, ?, ?) and needs three binds. A count of 0 leaves no
// placeholder, so nothing may be bound for it.
QString OneOf(const QString& field, qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    // An empty list matches nothing on both engines.
    return count == 0
               ? QStringLiteral("1 = 0")
               : QStringLiteral("%1 IN (%2)").arg(Quoted(field), marks.join(QStringLiteral(", ")));
}

QVariantList ColumnOf(const BareRows& rows, int index) {
    QVariantList values;
    for (const QVariantList& row : rows)
        values << row.at(index);
    return values;
}

double BareMedian(int runs, const std::function<void()>& work) {
    work();
    return MedianOf(runs, work);
}

} // namespace vnt::bench
