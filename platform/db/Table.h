#pragma once

#include "platform/db/Export.h"

#include "platform/db/FieldList.h"
#include "platform/db/LockManager.h"
#include "platform/db/Schema.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;

VNT_DB_API_BEGIN
namespace vnt::db {

class Database;
class Session;
class Table;
struct FilterCondition;

using Row = QList<QVariant>;
// Marks a record so that the cursor can return to it; the row key.
using Bookmark = qint64;
constexpr Bookmark kNoBookmark = -1;

// One field of the current record, found by name without regard to case, read only: what
// a const table gives, so a calculated field or a model over a const table reads its
// fields as any caller does. NULL reads as 0, "" or false.
class ConstField {
public:
    ConstField(const Table* table, int index) : table_(table), index_(index) {}

    QString name() const;
    FieldType type() const;
    int size() const;
    bool isCalculated() const;

    bool isNull() const;
    QVariant value() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    QString asString() const;
    QString asMemo() const { return asString(); }
    bool asBoolean() const;
    double asFloat() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBlob() const;

private:
    const Table* table_;
    int index_;
};

// One field of the current record, read and written; strings are cut to their size when
// written.
class Field : public ConstField {
public:
    Field(Table* table, int index) : ConstField(table, index), table_(table), index_(index) {}

    void setValue(const QVariant& value);
    void setInteger(int value) { setValue(value); }
    void setString(const QString& value) { setValue(value); }
    void setMemo(const QString& value) { setValue(value); }
    void setBoolean(bool value) { setValue(value); }
    void setFloat(double value) { setValue(value); }
    void setDate(const QDate& value) { setValue(value); }
    void setTime(const QTime& value) { setValue(value); }
    void setDateTime(const QDateTime& value) { setValue(value); }
    void setBlob(const QByteArray& value) { setValue(value); }
    void clear() { setValue(QVariant()); }

private:
    Table* table_;
    int index_;
};

// A table cursor with a current record, as the forms know it: an order, a range, a
// filter, an optional master, and the record events. The rows of the current view are
// fetched with one bound query; a large view keeps only the row keys and reads rows in
// pages. Every post is committed at once; no statement stays open between calls.
class Table : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    Table(Database& database, const QString& tableName, QObject* parent = nullptr);
    // The table in the database with this alias; a full path to a ".dat" file names the
    // database by its folder instead.
    Table(Session& session, const QString& alias, const QString& tableName,
          QObject* parent = nullptr);
    ~Table() override;

    Database& database() const { return *database_; }
    QString tableName() const { return tableName_; }

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setExclusive(bool exclusive);
    bool isExclusive() const { return exclusive_; }

    void open();
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    // The order: a named index, or a "Field1;Field2" list; the row key breaks ties.
    void setIndexName(const QString& name);
    QString indexName() const { return indexName_; }
    void setIndexFieldNames(const QString& fields);
    QString indexFieldNames() const { return indexFieldNames_; }
    QStringList orderFieldNames() const;

    // A range on the first fields of the current order, both ends included; set before
    // the open, only the range is ever read.
    void setRange(const QVariantList& low, const QVariantList& high);
    void cancelRange();

    void setFilter(const QString& expression);
    QString filter() const { return filterText_; }
    void setFilterIgnoreCase(bool ignoreCase);
    void setFiltered(bool filtered);
    bool isFiltered() const { return filtered_; }
    // A filter by callback (applied while filtered): reads the candidate as the current
    // record and returns whether it belongs to the view.
    void setFilterCallback(std::function<bool(Table&)> accept);

    // The detail follows the master's current record: its fields (a "A;B" list) equal
    // the master's; empty while the master has no record; filled in on append. A move of
    // the master only marks the detail: it reads its rows again when it is next read, so
    // walking a master to fill a list costs no detail reads.
    void setMasterSource(Table* master, const QString& masterFields,
                         const QString& detailFields = {});
    Table* master() const { return master_; }

    // While the controls are disabled, moving through the table tells neither its details
    // nor its views (signals, onDataChange); afterScroll still runs. When the last
    // enableControls() comes, a record that became current meanwhile is announced once.
    // Calls nest; ControlsDisabled is the guard that pairs them.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

    void addCalculatedField(const QString& name, FieldType type, int size,
                            std::function<QVariant(const Table&)> compute);

    // The stored fields the rows of the view bring, set before the open (none named: every
    // field). The fields of the order, the range, the master link and the filter are always
    // read. A field left out still reads as any other: on the current record it is read by
    // the record's key, once, and kept until another record is asked for, so a memo only one
    // record at a time shows is not read for every row. An edit reads the whole record.
    void setReadFields(const QStringList& names);
    QStringList readFields() const { return readFields_; }

    void first();
    void last();
    void next();
    void prior();
    // Moves by a number of records; returns how far it moved.
    int moveBy(int distance);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    // 1 for the first record; 0 when there is none.
    int recNo() const;

    // The first record (in the current order) whose fields equal the values.
    bool locate(const QString& fields, const QVariantList& values, bool ignoreCase = false);
    // On the first fields of the current order: an exact match, or the first record at
    // or after the values.
    bool findKey(const QVariantList& values);
    void findNearest(const QVariantList& values);

    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    void deleteRecord();
    // Reads the view again and stays on the same record when it still belongs to it.
    void refresh();

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark mark) const;
    void gotoBookmark(Bookmark mark);
    // Whether another user holds the current record.
    bool isRecordLocked() const;

    bool hasField(const QString& name) const;
    Field fieldByName(const QString& name);
    Field field(const QString& name) { return fieldByName(name); }
    Field operator[](const QString& name) { return fieldByName(name); }
    // The same fields read only, for a const table.
    ConstField fieldByName(const QString& name) const;
    ConstField field(const QString& name) const { return fieldByName(name); }
    ConstField operator[](const QString& name) const { return fieldByName(name); }
    QStringList fieldNames() const;
    const TableDef& definition() const;

    // Record events, in the order the forms rely on. A handler refuses by throwing.
    std::function<void(Table&)> onNewRecord;
    std::function<void(Table&)> beforeEdit;
    std::function<void(Table&)> beforePost;
    std::function<void(Table&)> afterPost;
    std::function<void(Table&)> beforeDelete;
    std::function<void(Table&)> afterDelete;
    std::function<void(Table&)> afterScroll;
    // A record became current or changed (field empty), or one field changed.
    std::function<void(Table&, const QString& field)> onDataChange;

    // For grids: the value of a field in the record at a place of the view (0 for the
    // first), read without moving the cursor and without events; invalid outside the
    // view. Calculated fields are computed for that record.
    QVariant valueAt(int index, const QString& field);
    // While inserting, the place the new record takes in the view; -1 otherwise.
    int insertIndex() const { return state_ == State::Insert ? insertPos_ : -1; }

signals:
    // The same moments as the callbacks above, for views and bound controls, so that
    // they never take over the callbacks the forms set.
    void currentChanged();                   // beside afterScroll: another record became current
    void viewChanged();                      // the records of the view were read again or changed
    void stateChanged();                     // browse, edit, insert or inactive
    void fieldChanged(const QString& field); // beside onDataChange for one field

private:
    friend class ConstField;
    friend class Field;
    struct CalculatedField {
        FieldDef def;
        std::function<QVariant(const Table&)> compute;
    };
    struct Where;

    void requireActive() const;
    void requireWritable() const;
    void checkBrowseMode();
    int fieldIndex(const QString& name) const;
    int storedFieldIndex(const QString& name) const;
    const FieldDef& fieldDef(int index) const;
    QVariant fieldValue(int index) const;
    void setFieldValue(int index, const QVariant& value);

    void prepareLayout();
    void resolveOrder();
    // Reads the view; announce tells the views that it changed. conditionsOfOpen: the
    // conditions the open built still hold (nothing changed them since) and are not built
    // again.
    void load(bool announce = true, bool conditionsOfOpen = false);
    Where where() const;
    bool belongs(const Row& row, qint64 key);
    QString selectList() const;
    // The fields the view reads, from the names given and what the view itself needs.
    void prepareReadColumns();
    bool isRead(int column) const { return columnRead_.isEmpty() || columnRead_[column]; }
    // A row as the view reads it (the read fields), or whole.
    Row readRow(QSqlQuery& query, int firstColumn, bool whole = false) const;
    // The whole record with this key, read by its key once and kept while it is asked for.
    const Row& wholeRecord(qint64 key) const;
    const Row& rowAt(int index) const;
    Row probeRow(int index) const;
    // A stored value as the field's type, and a record of typed values as stored.
    QVariant typed(int column, const QVariant& stored) const;
    Row storedRow(const Row& typedRow) const;
    int wholeViewRows() const;
    int pageRows() const;
    void checkRangeFitsOrder() const;
    void fetchPage(int index) const;
    // One row by its key, whole or with the fields the view reads; empty when it is gone.
    Row fetchRow(qint64 key, bool whole = true) const;
    const Row& currentRow() const;
    int compareRows(const Row& a, qint64 keyA, const Row& b, qint64 keyB) const;
    int placeOf(const Row& row, qint64 key) const;
    int indexOfKey(qint64 key) const;
    int compareToValues(const Row& row, const QVariantList& values) const;
    int lowerBound(const QVariantList& values) const;
    void requireKeyFitsOrder(const QVariantList& values) const;
    // The first record of the view whose first order fields equal the values, read by one
    // keyed statement; false when there is none.
    bool fetchFirstWithKey(const QVariantList& values, qint64* key, Row* row) const;
    QVariant coerce(FieldType type, const QVariant& value) const;

    void setPosition(int index);
    // A record became current: the record events, the views and the details.
    void recordChanged();
    void announceRecord(bool scrolled);
    void masterChanged();
    // A view not read since the open or a move of the master is read now.
    void readView() const;
    QVariantList masterValues(bool* empty) const;
    void startNewRecord(int index);
    void postInsert();
    void postEdit();
    void placePostedRow(qint64 key, const Row& row, int fallbackPosition);

    Database* database_;
    QString tableName_;
    bool readOnly_ = false;
    bool exclusive_ = false;
    State state_ = State::Inactive;
    std::shared_ptr<const TableDef> def_;
    QList<CalculatedField> calculated_;
    std::shared_ptr<const FieldLayout> layout_; // kept by the database per definition
    QHash<QString, int> calculatedIndex_;       // by lower-case name
    QHash<QString, int> calculatedIndexExact_;  // by the name as it was given
    std::unique_ptr<TableLock> lock_;
    qint64* rowsRead_ = nullptr;   // the database's count for this table
    qint64* valuesRead_ = nullptr; // and of the field values those rows brought

    QStringList readFields_;
    QList<bool> columnRead_; // by stored field; empty: every field is read
    QString viewSelectList_; // the row key and the fields read
    mutable qint64 wholeKey_ = -1;
    mutable Row wholeRow_;

    QString indexName_;
    QString indexFieldNames_;
    QList<int> orderColumns_;

    bool hasRange_ = false;
    QVariantList rangeLow_;
    QVariantList rangeHigh_;

    QString filterText_;
    QList<FilterCondition> filterConditions_;
    bool filterIgnoreCase_ = false;
    bool filtered_ = false;
    std::function<bool(Table&)> filterCallback_;
    const Row* candidate_ = nullptr;
    qint64 candidateKey_ = -1;

    QPointer<Table> master_;
    QStringList masterFields_;
    QStringList detailFields_;
    QVariantList linkValues_;
    bool masterEmpty_ = false;
    bool viewUnread_ = false;    // opened, or the master moved: the rows are not read yet
    qint64 placeAfterRead_ = -1; // the row posted while unread, to be current once read
    int keyedLookupsUnread_ = 0; // look-ups by key since the view became unread
    QList<QPointer<Table>> details_;
    int controlsDisabled_ = 0;
    bool movedWhileDisabled_ = false;

    std::shared_ptr<Where> where_; // the conditions of the view as last read
    bool whereOfOpen_ = false;     // where_ is the open's; neither read nor changed since
    std::vector<qint64> keys_;
    mutable QHash<qint64, Row> cache_;
    int pos_ = -1;
    bool eof_ = true;
    bool bof_ = true;

    Row buffer_;
    QList<bool> modified_;
    qint64 editKey_ = -1;
    int insertPos_ = -1;
};

// Disables a table's controls for a scope, as a walk over it does.
class ControlsDisabled {
public:
    explicit ControlsDisabled(Table& table) : table_(table) { table_.disableControls(); }
    ~ControlsDisabled() {
        try {
            table_.enableControls();
        } catch (...) {
        }
    }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    Table& table_;
};

} // namespace vnt::db
VNT_DB_API_END
