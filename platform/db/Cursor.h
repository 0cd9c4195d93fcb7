#pragma once

#include "platform/db/Export.h"

#include "platform/db/Table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

VNT_DB_API_BEGIN
namespace vnt::db {

class Database;
class Session;

// How a table is opened: the mode, the order, a range on the first fields of the order
// and a filter. A range is set when either end has values.
struct OpenOptions {
    bool readOnly = false;
    bool exclusive = false;
    QString indexName;       // a named index...
    QString indexFieldNames; // ...or a "Field1;Field2" order
    QVariantList rangeLow;
    QVariantList rangeHigh;
    QString filter;         // set and switched on when not empty
    QStringList readFields; // the stored fields the view reads; empty: every field

    OpenOptions& forReading() {
        readOnly = true;
        return *this;
    }
    OpenOptions& toItself() {
        exclusive = true;
        return *this;
    }
    OpenOptions& byIndex(const QString& name) {
        indexName = name;
        return *this;
    }
    OpenOptions& byFields(const QString& fields) {
        indexFieldNames = fields;
        return *this;
    }
    OpenOptions& inRange(const QVariantList& low, const QVariantList& high) {
        rangeLow = low;
        rangeHigh = high;
        return *this;
    }
    OpenOptions& where(const QString& expression) {
        filter = expression;
        return *this;
    }
    OpenOptions& reading(const QStringList& fields) {
        readFields = fields;
        return *this;
    }
};

// Sets the options on a table that is not open yet and opens it.
void openWith(Table& table, const OpenOptions& options);
// A table of a session's database opened with the options.
std::unique_ptr<Table> openTable(Session& session, const QString& alias, const QString& table,
                                 const OpenOptions& options);

// One record read by its key, for reading: the table opened in the order of the key's fields
// (a "Field1;Field2" list) on the range of the key, standing on the first record of that
// range, which one keyed statement reads; no other row is read. Null when there is none.
// Its fields read as on any cursor; eof(), isEmpty() and recordCount() would read the range.
std::unique_ptr<Table> readRecord(Session& session, const QString& alias, const QString& table,
                                  const QString& keyFields, const QVariantList& key);
// The same in a database at hand.
std::unique_ptr<Table> readRecord(Database& database, const QString& table,
                                  const QString& keyFields, const QVariantList& key);

// Keeps a cursor's place over a scope: the record current when it was made is current
// again when it goes; the first record when that one is gone, nothing on an empty view.
class KeepPosition {
public:
    explicit KeepPosition(Table& table);
    ~KeepPosition();
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    Table& table_;
    Bookmark mark_;
};

// Visits every record of the view from the first, as a list is filled: the controls are
// disabled meanwhile (details and views stay still) and the cursor returns to its record.
void forEachRecord(Table& table, const std::function<void(Table&)>& visit);

// The records of the view, each read by read, in the order of the view.
template <typename T> QList<T> readRecords(Table& table, const std::function<T(Table&)>& read) {
    QList<T> list;
    forEachRecord(table, [&](Table& t) { list.append(read(t)); });
    return list;
}

} // namespace vnt::db
VNT_DB_API_END
