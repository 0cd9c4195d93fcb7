/*
 * Opens and closes a cursor over one database table, keeps the settings that shape its view and
 * hands out field values. Settings made before open() are kept until it resolves them into
 * columns; order, range and filter changes on an open table read the view again. open() itself
 * only takes the lock and builds the condition, leaving the rows to the first reader. The field
 * getters go through Table::fieldValue(), which picks the row to answer from and calls readView()
 * when that is still due. Fields are numbered with the stored ones first and the calculated ones
 * after them, and most methods here rely on that split.
 */
#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldList.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Session.h"
#include "platform/db/TableWhere.h"
#include "platform/db/ValueCompare.h"

#include <QFileInfo>

// The table cursor's set-up and its fields. Reading the view is in TableView.cpp,
// navigation in TableNavigation.cpp, the record buffer and its changes in TableChanges.cpp,
// the master link in TableMaster.cpp.

namespace vnt::db {

// ---------------------------------------------------------------- Field

QString ConstField::name() const {
    return table_->fieldDef(index_).name;
}
FieldType ConstField::type() const {
    return table_->fieldDef(index_).type;
}
int ConstField::size() const {
    return table_->fieldDef(index_).size;
}
bool ConstField::isCalculated() const {
    // With 5 stored fields, index 4 is the last stored one and index 5 the first calculated one.
    return index_ >= table_->def_->fields.size();
}
bool ConstField::isNull() const {
    return isNullValue(table_->fieldValue(index_));
}
QVariant ConstField::value() const {
    return table_->fieldValue(index_);
}
int ConstField::asInteger() const {
    // A null, or a text that is no number, comes back as 0; a caller that must tell these from a
    // real 0 asks isNull() first.
    return table_->fieldValue(index_).toInt();
}
qint64 ConstField::asLargeInt() const {
    return table_->fieldValue(index_).toLongLong();
}
QString ConstField::asString() const {
    const QVariant v = table_->fieldValue(index_);
    if (isNullValue(v))
        return {};
    // Spelled out here because QVariant would give "true" and "false" in lower case.
    if (type() == FieldType::Boolean)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}
bool ConstField::asBoolean() const {
    return table_->fieldValue(index_).toBool();
}
double ConstField::asFloat() const {
    return table_->fieldValue(index_).toDouble();
}
QDate ConstField::asDate() const {
    const QVariant v = table_->fieldValue(index_);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QTime ConstField::asTime() const {
    const QVariant v = table_->fieldValue(index_);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
}
QDateTime ConstField::asDateTime() const {
    const QVariant v = table_->fieldValue(index_);
    // startOfDay() is the first moment of that day in local time, which is not 00:00 on a day
    // whose midnight is skipped by a clock change.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    // A time alone needs some day to become a QDateTime: 14:30 gives 30 December 1899, 14:30.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    return v.toDateTime();
}
QByteArray ConstField::asBlob() const {
    const QVariant v = table_->fieldValue(index_);
    return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
}
void Field::setValue(const QVariant& value) {
    table_->setFieldValue(index_, value);
}

// ---------------------------------------------------------------- Table: set-up

Table::Table(Database& database, const QString& tableName, QObject* parent)
    : QObject(parent), database_(&database), tableName_(Database::plainTableName(tableName)) {
}

Table::Table(Session& session, const QString& alias, const QString& tableName, QObject* parent)
    : QObject(parent), tableName_(Database::plainTableName(tableName)) {
    // A name with a slash is a path and its folder picks the database, so the alias is not used:
    // "/x/data/EXER.dat" is the table "exer" in the database of "/x/data".
    if (tableName.contains(QLatin1Char('/')))
        database_ = &session.databaseForFolder(QFileInfo(tableName).absolutePath());
    else
        database_ = &session.database(alias);
}

Table::~Table() {
    // The details let go of this table first: close() below still calls masterChanged() on them,
    // and by then they must not point at a master that is being destroyed.
    for (const QPointer<Table>& detail : std::as_const(details_))
        if (detail)
            detail->master_ = nullptr;
    if (master_)
        master_->details_.removeAll(QPointer<Table>(this));
    // A destructor that lets an exception out ends the program, so a failure while closing is
    // dropped here; the members are still destroyed afterwards.
    try {
        close();
    } catch (...) {
    }
}

void Table::setReadOnly(bool readOnly) {
    if (isActive())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De tabel \"%1\" is al geopend.").arg(tableName_));
    readOnly_ = readOnly;
}

void Table::setExclusive(bool exclusive) {
    // open() reads the flag once, when it takes the lock; changed later, it would no longer agree
    // with the lock that is held.
    if (isActive())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De tabel \"%1\" is al geopend.").arg(tableName_));
    exclusive_ = exclusive;
}

// Does nothing on an open table. The steps build on each other: names resolve through the layout,
// the range is checked against the resolved order, and the read columns need both the order and
// the parsed filter. Whatever fails before the lock is taken leaves the state Inactive.
void Table::open() {
    if (isActive())
        return;
    def_ = database_->tableDef(tableName_);
    // Pointers to the database's own counters, so that the cursor can add to them without looking
    // the table up by name for each row.
    rowsRead_ = &database_->rowsReadCounter(def_->name);
    valuesRead_ = &database_->valuesReadCounter(def_->name);
    prepareLayout();
    resolveOrder();
    checkRangeFitsOrder();
    if (!filterText_.isEmpty())
        filterConditions_ = parseFilter(filterText_);
    prepareReadColumns();
    lock_ = database_->session().lockManager().openTable(
        *database_, def_->name, exclusive_ ? OpenMode::Exclusive : OpenMode::Shared);
    state_ = State::Browse;
    // The view is read when it is first read: a screen that opens a chain of links reads
    // only what it shows, and a table opened to append a record reads nothing.
    if (master_)
        linkValues_ = masterValues(&masterEmpty_);
    try {
        where_ = std::make_shared<Where>(where()); // a field the view names must exist
        whereOfOpen_ = true;
    } catch (...) {
        // The state was already Browse and the lock taken, so both are undone before the error
        // goes on; otherwise a failed open() would leave a table that counts as open and holds its
        // lock.
        state_ = State::Inactive;
        lock_.reset();
        throw;
    }
    keys_.clear();
    cache_.clear();
    viewUnread_ = true;
    keyedLookupsUnread_ = 0;
    placeAfterRead_ = -1;
    // The keys were emptied just above, so the cursor starts at -1 with eof_ and bof_ both true
    // even when the table has records; viewUnread_ marks that this is not yet the real answer.
    setPosition(keys_.empty() ? -1 : 0);
    eof_ = keys_.empty();
    bof_ = true;
    emit viewChanged(); // views read it when they show it
    emit stateChanged();
    recordChanged();
}

// The definition and the layout are kept, so names can still be looked up on a closed table.
void Table::close() {
    if (!isActive())
        return;
    // An edit under way is cancelled, not posted, and this happens while the table is still active
    // and holds its lock.
    if (isEditing())
        cancel();
    lock_.reset();
    state_ = State::Inactive;
    viewUnread_ = false;
    whereOfOpen_ = false;
    placeAfterRead_ = -1;
    keys_.clear();
    cache_.clear();
    wholeKey_ = -1;
    wholeRow_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
    // Signals go out only after the whole state is reset, so that a slot which looks at the table
    // finds it closed; the details hear of it last.
    emit stateChanged();
    emit viewChanged();
    for (const QPointer<Table>& detail : std::as_const(details_))
        if (detail)
            detail->masterChanged();
}

// The order comes either from an index or from a list of fields, so setting one clears the other.
void Table::setIndexName(const QString& name) {
    indexName_ = name;
    indexFieldNames_.clear();
    if (isActive()) {
        checkBrowseMode();
        resolveOrder();
        refresh();
    }
}

void Table::setIndexFieldNames(const QString& fields) {
    indexFieldNames_ = fields;
    indexName_.clear();
    if (isActive()) {
        checkBrowseMode();
        resolveOrder();
        refresh();
    }
}

QStringList Table::orderFieldNames() const {
    QStringList names;
    for (int column : orderColumns_)
        names << def_->fields[column].name;
    return names;
}

// Turns the chosen order into column numbers: in a table with the fields id, class and name, an
// index on name and id gives 2, 0. An index name goes before a field list.
void Table::resolveOrder() {
    QStringList names;
    if (!indexName_.isEmpty()) {
        const IndexDef* index = def_->index(indexName_);
        if (!index)
            throw DbError(DbError::Code::Other,
                          QStringLiteral("De index \"%1\" bestaat niet in de tabel \"%2\".")
                              .arg(indexName_, tableName_));
        names = index->fields;
    } else {
        names = splitFieldList(indexFieldNames_);
    }
    orderColumns_.clear();
    for (const QString& name : names) {
        const int column = fieldIndex(name);
        // A calculated field has no column in the database that a query could sort by.
        if (column >= def_->fields.size())
            throw DbError(DbError::Code::Other,
                          QStringLiteral("Op het berekende veld \"%1\" kan niet gesorteerd worden.")
                              .arg(name));
        orderColumns_ << column;
    }
}

void Table::setRange(const QVariantList& low, const QVariantList& high) {
    if (isActive())
        checkBrowseMode();
    hasRange_ = true;
    rangeLow_ = low;
    rangeHigh_ = high;
    // Before the open the range is kept, so a large table is never read whole first.
    if (!isActive())
        return;
    checkRangeFitsOrder();
    load();
    first();
}

// Range values pair up with the order columns from the first on. Two columns take one or two
// values a side, but a third would have no column to be compared with. Before the open the order
// is not resolved yet, so open() makes this check.
void Table::checkRangeFitsOrder() const {
    if (hasRange_ &&
        (rangeLow_.size() > orderColumns_.size() || rangeHigh_.size() > orderColumns_.size()))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het bereik heeft meer velden dan de volgorde van de tabel "
                                     "\"%1\".")
                          .arg(tableName_));
}

void Table::cancelRange() {
    if (!hasRange_)
        return;
    hasRange_ = false;
    rangeLow_.clear();
    rangeHigh_.clear();
    if (isActive()) {
        checkBrowseMode();
        refresh();
    }
}

void Table::setFilter(const QString& expression) {
    // Parsed into a local first: an expression that does not parse throws before a member changes,
    // and the old filter stays in force.
    const QList<FilterCondition> parsed = parseFilter(expression);
    filterText_ = expression;
    filterConditions_ = parsed;
    if (isActive() && filtered_) {
        checkBrowseMode();
        load();
        first();
    }
}

void Table::setFilterIgnoreCase(bool ignoreCase) {
    filterIgnoreCase_ = ignoreCase;
    if (isActive() && filtered_) {
        checkBrowseMode();
        load();
        first();
    }
}

// The switch is separate from the filter itself: text, case rule and callback are kept while it is
// off, and changing them then reads nothing.
void Table::setFiltered(bool filtered) {
    if (filtered_ == filtered)
        return;
    filtered_ = filtered;
    if (isActive()) {
        checkBrowseMode();
        load();
        first();
    }
}

void Table::setFilterCallback(std::function<bool(Table&)> accept) {
    filterCallback_ = std::move(accept);
    if (isActive() && filtered_) {
        checkBrowseMode();
        load();
        first();
    }
}

void Table::addCalculatedField(const QString& name, FieldType type, int size,
                               std::function<QVariant(const Table&)> compute) {
    calculated_ << CalculatedField{FieldDef{name, type, size, false, {}}, std::move(compute)};
    // On a closed table prepareLayout() enters the names at the open. On an open one it is done
    // here: with 5 stored fields and one calculated field before it, the new one gets 5 + 2 - 1 =
    // 6.
    if (isActive()) {
        calculatedIndex_.insert(name.toLower(), def_->fields.size() + calculated_.size() - 1);
        calculatedIndexExact_.insert(name, def_->fields.size() + calculated_.size() - 1);
    }
}

// The names are only kept here; an unknown or calculated one throws at the open, from
// storedFieldIndex().
void Table::setReadFields(const QStringList& names) {
    if (isActive())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De tabel \"%1\" is al geopend.").arg(tableName_));
    readFields_ = names;
}

// Narrows the select list to the fields asked for plus those the order, the detail links and the
// filter need. An empty columnRead_ means that no column is left out.
void Table::prepareReadColumns() {
    columnRead_.clear();
    viewSelectList_ = layout_->selectList;
    if (readFields_.isEmpty())
        return;
    QList<bool> read(def_->fields.size(), false);
    for (const QString& name : std::as_const(readFields_))
        read[storedFieldIndex(name)] = true;
    for (int column : std::as_const(orderColumns_))
        read[column] = true;
    for (const QString& name : std::as_const(detailFields_))
        read[storedFieldIndex(name)] = true;
    // The filter's fields are included whether or not the filter is switched on.
    for (const FilterCondition& c : std::as_const(filterConditions_))
        read[storedFieldIndex(c.field)] = true;
    const Dialect& d = database_->dialect();
    // The row key always comes first, then the columns in table order, whatever the order they
    // were asked in: reading "name" in a table of id, class and name that is ordered by id selects
    // the key, id and name.
    QStringList columns{d.selectTerm(d.quote(QString::fromLatin1(Dialect::kRowKey)))};
    for (int i = 0; i < read.size(); ++i)
        if (read[i])
            columns << layout_->selectTerms[i];
    // When every column turns out to be needed, the layout's full list set above stays and
    // columnRead_ remains empty.
    if (read.count(true) == read.size())
        return;
    columnRead_ = read;
    viewSelectList_ = columns.join(QStringLiteral(", "));
}

// What every read and write of an open table needs: the names to find fields by, the
// quoted column list and the defaults as typed values.
void Table::prepareLayout() {
    layout_ = database_->fieldLayout(*def_);
    // The layout belongs to the database's definition, while calculated fields belong to this
    // cursor, so their names go into maps of its own, rebuilt at each open.
    calculatedIndex_.clear();
    calculatedIndexExact_.clear();
    const int count = def_->fields.size();
    for (int i = 0; i < calculated_.size(); ++i) {
        calculatedIndex_.insert(calculated_[i].def.name.toLower(), count + i);
        calculatedIndexExact_.insert(calculated_[i].def.name, count + i);
    }
}

// ---------------------------------------------------------------- fields

void Table::requireActive() const {
    if (!isActive())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De tabel \"%1\" is niet geopend.").arg(tableName_));
}

void Table::requireWritable() const {
    requireActive();
    if (readOnly_)
        throw DbError(
            DbError::Code::ReadOnly,
            QStringLiteral("De tabel \"%1\" is alleen geopend om te lezen.").arg(tableName_));
}

int Table::fieldIndex(const QString& name) const {
    // The definition outlives close(), so this throws for a table that has none yet, not for one
    // that was opened and closed.
    if (!def_)
        requireActive();
    // Most callers spell the name as the table does; only the others pay for lower case.
    auto it = layout_->byName.constFind(name);
    if (it != layout_->byName.constEnd())
        return it.value();
    // Both exact spellings are tried before any lower case. With a stored "Naam" and a calculated
    // "naam", "naam" finds the calculated field and "NAAM" the stored one.
    it = calculatedIndexExact_.constFind(name);
    if (it != calculatedIndexExact_.constEnd())
        return it.value();
    const QString lower = name.toLower();
    it = layout_->byLowerName.constFind(lower);
    if (it != layout_->byLowerName.constEnd())
        return it.value();
    it = calculatedIndex_.constFind(lower);
    if (it == calculatedIndex_.constEnd())
        throw DbError(DbError::Code::UnknownField,
                      QStringLiteral("Het veld \"%1\" bestaat niet in de tabel \"%2\".")
                          .arg(name, tableName_));
    return it.value();
}

// A field the database holds: filters, links and look-ups cannot use calculated fields.
int Table::storedFieldIndex(const QString& name) const {
    const int index = fieldIndex(name);
    if (index >= def_->fields.size())
        throw DbError(DbError::Code::BadFilter,
                      QStringLiteral("Op het berekende veld \"%1\" kan niet gezocht of gefilterd "
                                     "worden.")
                          .arg(name));
    return index;
}

// Expects an index that fieldIndex() gave; the range is not checked here.
const FieldDef& Table::fieldDef(int index) const {
    if (index < def_->fields.size())
        return def_->fields[index];
    return calculated_[index - def_->fields.size()].def;
}

bool Table::hasField(const QString& name) const {
    // Before the first open the answer is false for any name, calculated fields included, and
    // nothing is thrown.
    if (!def_)
        return false;
    const QString lower = name.toLower();
    return layout_->byLowerName.contains(lower) || calculatedIndex_.contains(lower);
}

Field Table::fieldByName(const QString& name) {
    return Field(this, fieldIndex(name));
}

ConstField Table::fieldByName(const QString& name) const {
    return ConstField(this, fieldIndex(name));
}

// The names stand in index order, so the position of a name in the list is its field index.
QStringList Table::fieldNames() const {
    requireActive();
    QStringList names;
    for (const FieldDef& f : def_->fields)
        names << f.name;
    for (const CalculatedField& c : calculated_)
        names << c.def.name;
    return names;
}

const TableDef& Table::definition() const {
    requireActive();
    return *def_;
}

const Row& Table::currentRow() const {
    static const Row empty;
    // A candidate row goes before the edit buffer, and the buffer before the row at the cursor.
    // Without a record the shared empty row is returned, so callers must check the size before
    // they take a value.
    if (candidate_)
        return *candidate_;
    if (isEditing())
        return buffer_;
    if (pos_ < 0 || pos_ >= int(keys_.size()))
        return empty;
    return rowAt(pos_);
}

QVariant Table::fieldValue(int index) const {
    requireActive();
    // placeAfterRead_ is the posted record's row key, and its row is looked up in the cache by it,
    // so showing that record does not force the whole view to be read. Not found there, the value
    // is fetched the usual way below.
    if (!candidate_ && !isEditing() && viewUnread_ && placeAfterRead_ >= 0) {
        // The record posted into a view not read yet.
        const auto posted = cache_.constFind(placeAfterRead_);
        if (posted != cache_.constEnd()) {
            if (index >= def_->fields.size())
                return calculated_[index - def_->fields.size()].compute(*this);
            if (!isRead(index))
                return typed(index, wholeRecord(placeAfterRead_).value(index));
            return index < posted->size() ? typed(index, posted->at(index)) : QVariant();
        }
    }
    // This is where the read that open() put off takes place. A candidate or an edited record
    // already has its row at hand and needs no view.
    if (!candidate_ && !isEditing())
        readView();
    if (index >= def_->fields.size()) {
        const CalculatedField& calc = calculated_[index - def_->fields.size()];
        // Without a current record the compute function is not called and the field is null.
        if (!candidate_ && !isEditing() && (pos_ < 0 || pos_ >= int(keys_.size())))
            return {};
        return calc.compute(*this);
    }
    const Row& row = currentRow();
    if (index >= row.size())
        return {};
    // Values in the edit buffer are returned as they are held, without the typed() step that
    // stored rows go through.
    if (isEditing() && !candidate_)
        return row[index];
    // A column left out by setReadFields() still gives its value: the whole record is fetched by
    // its key, at the price of an extra look-up.
    if (!isRead(index))
        return typed(index, wholeRecord(candidate_ ? candidateKey_ : keys_[pos_]).value(index));
    return typed(index, row[index]);
}

namespace {
// The type in which the cursor holds a value of a field type; 0 where it keeps no single one.
int heldTypeId(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return QMetaType::Int;
    case FieldType::String:
    case FieldType::Memo:
        return QMetaType::QString;
    case FieldType::Boolean:
        return QMetaType::Bool;
    case FieldType::Date:
        return QMetaType::QDate;
    case FieldType::Time:
        return QMetaType::QTime;
    case FieldType::DateTime:
        return QMetaType::QDateTime;
    // Float, Blob and Graphic end up here. A value that has a type never equals UnknownType, so
    // coerce() takes theirs through the storage form.
    default:
        return QMetaType::UnknownType;
    }
}
} // namespace

QVariant Table::coerce(FieldType type, const QVariant& value) const {
    if (isNullValue(value))
        return {};
    // Values that already have the field's type need no round trip.
    if (value.typeId() == heldTypeId(type))
        return value;
    // Going to the storage form and back gives the value the field would have after being saved
    // and read again. The number 12 for a String field comes this way, since its type is int and
    // not QString.
    const Dialect& d = database_->dialect();
    return d.fromStorage(type, d.toStorage(type, value));
}

} // namespace vnt::db
