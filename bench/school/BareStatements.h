#pragma once

#include "platform/db/Session.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// A screen's statements written by hand with Qt's SQL classes, to put beside the screen's
// time: the same rows and fields, every value fetched, on the screen's own connections.
namespace vnt::bench {

using BareRows = QList<QVariantList>;

// Prepares, binds and runs one statement and fetches every value of every row.
BareRows BareRowsOf(db::Database& database, const QString& sql, const QVariantList& binds = {});

// One statement prepared once and run again with other values, as a loop over pupils would.
class BareQuery {
public:
    BareQuery(db::Database& database, const QString& sql);
    BareRows rows(const QVariantList& binds);

private:
    QString sql_;
    QSqlQuery query_;
};

// SELECT "f1", "f2" FROM table [WHERE where] [ORDER BY order] [LIMIT limit]; where holds
// the SQL after WHERE with its placeholders, order the SQL of each ordering term.
QString SelectSql(const QString& table, const QStringList& fieldNames, const QString& where = {},
                  const QStringList& order = {}, int limit = 0);

// "\"field\" = ?"
QString Equals(const QString& field);
// "\"field\" IN (?, ?, ...)" for count values.
QString OneOf(const QString& field, qsizetype count);
// "\"field\"", for an ordering term.
QString Quoted(const QString& field);

// The values of one column.
QVariantList ColumnOf(const BareRows& rows, int index);

// The median of the runs, after one run that prepares the connection.
double BareMedian(int runs, const std::function<void()>& work);

} // namespace vnt::bench
