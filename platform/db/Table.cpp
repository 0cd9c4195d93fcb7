#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>

namespace vnt::db {

namespace {

// Views up to this many values are read whole; larger ones keep the keys and read rows in
// pages of about kPageValues values. A wide table has fewer rows to a page.
constexpr int kWholeViewValues = 80000;
constexpr int kPageValues = 4000;
constexpr int kCacheValues = 400000;
constexpr int kWideTableFields = 80;

QStringList splitFieldList(const QString& list) {
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return names;
}

int compareNonNull(FieldType type, const QVariant& a, const QVariant& b, bool ignoreCase) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Boolean:
        return int(a.toBool()) - int(b.toBool());
    case FieldType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::String:
    case FieldType::Memo: {
        if (ignoreCase)
            return a.toString().toLower().compare(b.toString().toLower());
        const int c = a.toString().compare(b.toString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Blob:
    case FieldType::Graphic: {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Date:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    case FieldType::Time:
        return a.toTime() < b.toTime() ? -1 : (b.toTime() < a.toTime() ? 1 : 0);
    case FieldType::DateTime:
        return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
    }
    return 0;
}

bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The order of the view: NULL before every value.
int compareOrdered(FieldType type, const QVariant& a, const QVariant& b) {
    const bool na = isNullValue(a), nb = isNullValue(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    return compareNonNull(type, a, b, false);
}

// A comparison as SQL evaluates it, so that the client and the server agree on which
// records belong to a view.
bool comparesTrue(FieldType type, const QVariant& field, const QString& op, const QVariant& value,
                  bool ignoreCase) {
    if (isNullValue(value)) {
        const bool fieldNull = isNullValue(field);
        if (op == QLatin1String("="))
            return fieldNull;
        if (op == QLatin1String("<>") || op == QLatin1String(">"))
            return !fieldNull;
        if (op == QLatin1String(">="))
            return true;
        if (op == QLatin1String("<="))
            return fieldNull;
        return false;
    }
    if (isNullValue(field))
        return false;
    const int c = compareNonNull(type, field, value, ignoreCase);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

} // namespace

// The conditions of the view, as bound SQL and as a client-side test.
struct Table::Where {
    QString sql;
    QVariantList values;
    QList<std::function<bool(const Row&)>> tests;

    void add(const QString& condition) {
        sql += sql.isEmpty() ? condition : QStringLiteral(" AND ") + condition;
    }
};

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
    return index_ >= table_->def_->fields.size();
}
bool ConstField::isNull() const {
    return isNullValue(table_->fieldValue(index_));
}
QVariant ConstField::value() const {
    return table_->fieldValue(index_);
}
int ConstField::asInteger() const {
    return table_->fieldValue(index_).toInt();
}
qint64 ConstField::asLargeInt() const {
    return table_->fieldValue(index_).toLongLong();
}
QString ConstField::asString() const {
    const QVariant v = table_->fieldValue(index_);
    if (isNullValue(v))
        return {};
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
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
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
    if (tableName.contains(QLatin1Char('/')))
        database_ = &session.databaseForFolder(QFileInfo(tableName).absolutePath());
    else
        database_ = &session.database(alias);
}

Table::~Table() {
    for (const QPointer<Table>& detail : std::as_const(details_))
        if (detail)
            detail->master_ = nullptr;
    if (master_)
        master_->details_.removeAll(QPointer<Table>(this));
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
    if (isActive())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De tabel \"%1\" is al geopend.").arg(tableName_));
    exclusive_ = exclusive;
}

void Table::open() {
    if (isActive())
        return;
    def_ = database_->tableDef(tableName_);
    rowsRead_ = &database_->rowsReadCounter(def_->name);
    prepareLayout();
    resolveOrder();
    checkRangeFitsOrder();
    if (!filterText_.isEmpty())
        filterConditions_ = parseFilter(filterText_);
    lock_ = database_->session().lockManager().openTable(
        *database_, def_->name, exclusive_ ? OpenMode::Exclusive : OpenMode::Shared);
    state_ = State::Browse;
    // The view is read when it is first read: a screen that opens a chain of links reads
    // only what it shows, and a table opened to append a record reads nothing.
    if (master_)
        linkValues_ = masterValues(&masterEmpty_);
    try {
        where_ = std::make_shared<Where>(where()); // a field the view names must exist
    } catch (...) {
        state_ = State::Inactive;
        lock_.reset();
        throw;
    }
    keys_.clear();
    cache_.clear();
    viewUnread_ = true;
    placeAfterRead_ = -1;
    setPosition(keys_.empty() ? -1 : 0);
    eof_ = keys_.empty();
    bof_ = true;
    emit viewChanged(); // views read it when they show it
    emit stateChanged();
    recordChanged();
}

void Table::close() {
    if (!isActive())
        return;
    if (isEditing())
        cancel();
    lock_.reset();
    state_ = State::Inactive;
    viewUnread_ = false;
    placeAfterRead_ = -1;
    keys_.clear();
    cache_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
    emit stateChanged();
    emit viewChanged();
    for (const QPointer<Table>& detail : std::as_const(details_))
        if (detail)
            detail->masterChanged();
}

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

void Table::setMasterSource(Table* master, const QString& masterFields,
                            const QString& detailFields) {
    if (master_)
        master_->details_.removeAll(QPointer<Table>(this));
    master_ = master;
    masterFields_ = splitFieldList(masterFields);
    detailFields_ = splitFieldList(detailFields.isEmpty() ? masterFields : detailFields);
    if (masterFields_.size() != detailFields_.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De koppelvelden van de tabel \"%1\" passen niet bij elkaar.")
                          .arg(tableName_));
    if (master_)
        master_->details_ << QPointer<Table>(this);
    if (isActive()) {
        checkBrowseMode();
        linkValues_ = masterValues(&masterEmpty_);
        load();
        first();
    }
}

void Table::addCalculatedField(const QString& name, FieldType type, int size,
                               std::function<QVariant(const Table&)> compute) {
    calculated_ << CalculatedField{FieldDef{name, type, size, false, {}}, std::move(compute)};
    if (isActive()) {
        fieldIndex_.insert(name.toLower(), def_->fields.size() + calculated_.size() - 1);
        fieldIndexExact_.insert(name, def_->fields.size() + calculated_.size() - 1);
    }
}

// What every read and write of an open table needs: the names to find fields by, the
// quoted column list and the defaults as typed values.
void Table::prepareLayout() {
    const Dialect& d = database_->dialect();
    const int count = def_->fields.size();
    fieldIndex_.clear();
    fieldIndexExact_.clear();
    quotedNames_.clear();
    defaults_ = Row(count);
    QStringList columns{d.quote(QString::fromLatin1(Dialect::kRowKey))};
    for (int i = 0; i < count; ++i) {
        const FieldDef& f = def_->fields[i];
        fieldIndex_.insert(f.name.toLower(), i);
        fieldIndexExact_.insert(f.name, i);
        quotedNames_ << d.quote(f.name);
        columns << quotedNames_.last();
        if (f.defaultValue.isValid())
            defaults_[i] = coerce(f.type, f.defaultValue);
    }
    for (int i = 0; i < calculated_.size(); ++i) {
        fieldIndex_.insert(calculated_[i].def.name.toLower(), count + i);
        fieldIndexExact_.insert(calculated_[i].def.name, count + i);
    }
    selectList_ = columns.join(QStringLiteral(", "));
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
    if (!def_)
        requireActive();
    // Most callers spell the name as the table does; only the others pay for lower case.
    auto it = fieldIndexExact_.constFind(name);
    if (it != fieldIndexExact_.constEnd())
        return it.value();
    it = fieldIndex_.constFind(name.toLower());
    if (it == fieldIndex_.constEnd())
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

const FieldDef& Table::fieldDef(int index) const {
    if (index < def_->fields.size())
        return def_->fields[index];
    return calculated_[index - def_->fields.size()].def;
}

bool Table::hasField(const QString& name) const {
    return def_ && fieldIndex_.contains(name.toLower());
}

Field Table::fieldByName(const QString& name) {
    return Field(this, fieldIndex(name));
}

ConstField Table::fieldByName(const QString& name) const {
    return ConstField(this, fieldIndex(name));
}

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
    if (!candidate_ && !isEditing())
        readView();
    if (index >= def_->fields.size()) {
        const CalculatedField& calc = calculated_[index - def_->fields.size()];
        if (!candidate_ && !isEditing() && (pos_ < 0 || pos_ >= int(keys_.size())))
            return {};
        return calc.compute(*this);
    }
    const Row& row = currentRow();
    if (index >= row.size())
        return {};
    if (isEditing() && !candidate_)
        return row[index];
    return typed(index, row[index]);
}

void Table::setFieldValue(int index, const QVariant& value) {
    requireActive();
    if (index >= def_->fields.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het berekende veld \"%1\" kan niet gewijzigd worden.")
                          .arg(fieldDef(index).name));
    if (!isEditing())
        throw DbError(DbError::Code::NotEditing,
                      QStringLiteral("De tabel \"%1\" is niet in bewerking.").arg(tableName_));
    const FieldDef& def = def_->fields[index];
    QVariant stored = coerce(def.type, value);
    if (def.type == FieldType::String && def.size > 0 && !isNullValue(stored) &&
        stored.toString().size() > def.size)
        stored = stored.toString().left(def.size);
    buffer_[index] = stored;
    modified_[index] = true;
    if (onDataChange)
        onDataChange(*this, def.name);
    emit fieldChanged(def.name);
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
    const Dialect& d = database_->dialect();
    return d.fromStorage(type, d.toStorage(type, value));
}

// ---------------------------------------------------------------- reading the view

QString Table::selectList() const {
    return selectList_;
}

// Rows are kept as the database gives them and converted when a field is read.
Row Table::readRow(QSqlQuery& query, int firstColumn) const {
    ++*rowsRead_;
    Row row;
    row.reserve(def_->fields.size());
    for (int i = 0; i < def_->fields.size(); ++i)
        row << query.value(firstColumn + i);
    return row;
}

QVariant Table::typed(int column, const QVariant& stored) const {
    return database_->dialect().fromStorage(def_->fields[column].type, stored);
}

Row Table::storedRow(const Row& typedRow) const {
    const Dialect& d = database_->dialect();
    Row row;
    row.reserve(def_->fields.size());
    for (int i = 0; i < def_->fields.size(); ++i)
        row << d.toStorage(def_->fields[i].type, typedRow.value(i));
    return row;
}

Table::Where Table::where() const {
    Where w;
    const Dialect& d = database_->dialect();
    auto comparison = [&](int column, const QString& op, const QVariant& raw, bool ignoreCase) {
        const FieldDef& f = def_->fields[column];
        const QVariant value = coerce(f.type, raw);
        const QString col = d.quote(f.name);
        QString sql;
        if (isNullValue(value)) {
            if (op == QLatin1String("=") || op == QLatin1String("<="))
                sql = col + QStringLiteral(" IS NULL");
            else if (op == QLatin1String("<>") || op == QLatin1String(">"))
                sql = col + QStringLiteral(" IS NOT NULL");
            else
                sql = op == QLatin1String(">=") ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
        } else {
            sql = d.compare(col, f.type, op, ignoreCase);
            w.values << d.toStorage(f.type, value);
        }
        const Dialect* dialect = &d;
        auto test = [dialect, column, type = f.type, op, value, ignoreCase](const Row& row) {
            return comparesTrue(type, dialect->fromStorage(type, row[column]), op, value,
                                ignoreCase);
        };
        return std::make_pair(sql, std::function<bool(const Row&)>(test));
    };
    auto add = [&](int column, const QString& op, const QVariant& value, bool ignoreCase) {
        auto [sql, test] = comparison(column, op, value, ignoreCase);
        w.add(sql);
        w.tests << test;
    };

    for (int i = 0; i < detailFields_.size() && master_; ++i)
        add(storedFieldIndex(detailFields_[i]), QStringLiteral("="), linkValues_.value(i), false);

    if (hasRange_) {
        // Leading fields whose ends are equal are plain equalities, which every engine
        // matches with the index of the order.
        int equal = 0;
        while (equal < rangeLow_.size() && equal < rangeHigh_.size()) {
            const FieldType type = def_->fields[orderColumns_[equal]].type;
            const QVariant low = coerce(type, rangeLow_[equal]);
            if (isNullValue(low) || low != coerce(type, rangeHigh_[equal]))
                break;
            add(orderColumns_[equal], QStringLiteral("="), low, false);
            ++equal;
        }
        // (a, b) >= (x, y) written out: a > x OR (a = x AND b >= y); values bound in the
        // order they appear.
        auto bound = [&](const QVariantList& values, const QString& strict, const QString& closed) {
            const int n = values.size();
            if (n <= equal)
                return;
            std::function<std::pair<QString, std::function<bool(const Row&)>>(int)> build =
                [&](int i) -> std::pair<QString, std::function<bool(const Row&)>> {
                const int column = orderColumns_[i];
                if (i == n - 1)
                    return comparison(column, closed, values[i], false);
                auto [gt, gtTest] = comparison(column, strict, values[i], false);
                auto [eq, eqTest] = comparison(column, QStringLiteral("="), values[i], false);
                auto [rest, restTest] = build(i + 1);
                const QString sql = QStringLiteral("(%1 OR (%2 AND %3))").arg(gt, eq, rest);
                auto test = [gtTest = gtTest, eqTest = eqTest,
                             restTest = restTest](const Row& row) {
                    return gtTest(row) || (eqTest(row) && restTest(row));
                };
                return {sql, test};
            };
            auto [sql, test] = build(equal);
            w.add(sql);
            w.tests << test;
        };
        bound(rangeLow_, QStringLiteral(">"), QStringLiteral(">="));
        bound(rangeHigh_, QStringLiteral("<"), QStringLiteral("<="));
    }

    if (filtered_)
        for (const FilterCondition& c : filterConditions_)
            add(storedFieldIndex(c.field), c.op, c.value, filterIgnoreCase_);
    return w;
}

void Table::load(bool announce) {
    keys_.clear();
    cache_.clear();
    where_.reset();
    viewUnread_ = false;
    if (master_ && masterEmpty_) {
        if (announce)
            emit viewChanged();
        return;
    }
    const Dialect& d = database_->dialect();
    where_ = std::make_shared<Where>(where());
    const Where& w = *where_;
    QString tail = QStringLiteral(" FROM ") + d.quote(def_->name);
    if (!w.sql.isEmpty())
        tail += QStringLiteral(" WHERE ") + w.sql;
    QStringList order;
    for (int column : orderColumns_)
        order << d.orderTerm(d.quote(def_->fields[column].name), def_->fields[column].type);
    order << d.quote(QString::fromLatin1(Dialect::kRowKey));
    tail += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    const bool byCallback = filtered_ && filterCallback_;
    auto readKeys = [&] {
        QSqlQuery& k = database_->statement(QStringLiteral("SELECT ") +
                                            d.quote(QString::fromLatin1(Dialect::kRowKey)) + tail);
        for (const QVariant& v : w.values)
            k.addBindValue(v);
        if (!k.exec())
            database_->fail(k, tableName_);
        keys_.clear();
        while (k.next())
            keys_.push_back(k.value(0).toLongLong());
        k.finish();
        *rowsRead_ += qint64(keys_.size());
    };
    // A wide table (the pupil settings) reads its keys first: reading a whole page of
    // wide rows only to find that the view is larger costs more than the keys.
    if (!byCallback && def_->fields.size() > kWideTableFields) {
        readKeys();
        if (int(keys_.size()) > wholeViewRows()) {
            if (announce)
                emit viewChanged();
            return;
        }
        keys_.clear();
    }
    QSqlQuery& q = database_->statement(QStringLiteral("SELECT ") + selectList() + tail);
    for (const QVariant& v : w.values)
        q.addBindValue(v);
    if (!q.exec())
        database_->fail(q, tableName_);
    bool whole = true;
    while (q.next()) {
        if (!byCallback && int(keys_.size()) >= wholeViewRows()) {
            whole = false;
            break;
        }
        const qint64 key = q.value(0).toLongLong();
        Row row = readRow(q, 1);
        if (byCallback) {
            candidate_ = &row;
            bool accepted = false;
            try {
                accepted = filterCallback_(*this);
            } catch (...) {
                candidate_ = nullptr;
                q.finish();
                throw;
            }
            candidate_ = nullptr;
            if (!accepted)
                continue;
        }
        keys_.push_back(key);
        cache_.insert(key, std::move(row));
    }
    q.finish();
    if (whole) {
        if (announce)
            emit viewChanged();
        return;
    }
    // A large view: the keys only; rows are read in pages when they are visited.
    readKeys();
    if (announce)
        emit viewChanged();
}

int Table::wholeViewRows() const {
    return std::max(100, kWholeViewValues / std::max(1, int(def_->fields.size())));
}

int Table::pageRows() const {
    return std::clamp(kPageValues / std::max(1, int(def_->fields.size())), 16, 200);
}

const Row& Table::rowAt(int index) const {
    const qint64 key = keys_[index];
    auto it = cache_.constFind(key);
    if (it == cache_.constEnd()) {
        fetchPage(index);
        it = cache_.constFind(key);
    }
    return it.value();
}

void Table::fetchPage(int index) const {
    const int pageRows = this->pageRows();
    if (cache_.size() * def_->fields.size() > kCacheValues)
        cache_.clear();
    const int from = std::max(0, index - pageRows / 4);
    const int to = std::min(int(keys_.size()), from + pageRows);
    QList<qint64> wanted;
    for (int i = from; i < to; ++i)
        if (!cache_.contains(keys_[i]))
            wanted << keys_[i];
    const Dialect& d = database_->dialect();
    // A fixed number of placeholders keeps one prepared statement for every page.
    QStringList marks(pageRows, QStringLiteral("?"));
    QSqlQuery& q = database_->statement(
        QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + d.quote(def_->name) +
        QStringLiteral(" WHERE ") + d.quote(QString::fromLatin1(Dialect::kRowKey)) +
        QStringLiteral(" IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int i = 0; i < pageRows; ++i)
        q.addBindValue(i < wanted.size() ? wanted[i] : wanted.first());
    if (!q.exec())
        database_->fail(q, tableName_);
    while (q.next())
        cache_.insert(q.value(0).toLongLong(), readRow(q, 1));
    q.finish();
    // A row deleted by another program since the view was read reads as empty.
    for (qint64 key : wanted)
        if (!cache_.contains(key))
            cache_.insert(key, Row(def_->fields.size()));
}

Row Table::fetchRow(qint64 key) const {
    const Dialect& d = database_->dialect();
    QSqlQuery& q = database_->statement(
        QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + d.quote(def_->name) +
        QStringLiteral(" WHERE ") + d.quote(QString::fromLatin1(Dialect::kRowKey)) +
        QStringLiteral(" = ?"));
    q.addBindValue(key);
    if (!q.exec())
        database_->fail(q, tableName_);
    Row row;
    if (q.next())
        row = readRow(q, 1);
    q.finish();
    return row;
}

bool Table::belongs(const Row& row, qint64 key) {
    if (master_ && masterEmpty_)
        return false;
    if (!where_)
        where_ = std::make_shared<Where>(where());
    for (const auto& test : where_->tests)
        if (!test(row))
            return false;
    if (filtered_ && filterCallback_) {
        candidate_ = &row;
        bool accepted = false;
        try {
            accepted = filterCallback_(*this);
        } catch (...) {
            candidate_ = nullptr;
            throw;
        }
        candidate_ = nullptr;
        return accepted;
    }
    Q_UNUSED(key);
    return true;
}

int Table::compareRows(const Row& a, qint64 keyA, const Row& b, qint64 keyB) const {
    for (int column : orderColumns_) {
        const int c = compareOrdered(def_->fields[column].type, typed(column, a.value(column)),
                                     typed(column, b.value(column)));
        if (c != 0)
            return c;
    }
    return keyA < keyB ? -1 : (keyA > keyB ? 1 : 0);
}

Row Table::probeRow(int index) const {
    const qint64 key = keys_[index];
    if (const auto it = cache_.constFind(key); it != cache_.constEnd())
        return it.value();
    // A binary search touches single rows far apart: no pages.
    Row row = fetchRow(key);
    if (row.isEmpty())
        row = Row(def_->fields.size());
    cache_.insert(key, row);
    return row;
}

int Table::placeOf(const Row& row, qint64 key) const {
    if (orderColumns_.isEmpty())
        return int(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
    int lo = 0, hi = int(keys_.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const Row other = probeRow(mid);
        if (compareRows(other, keys_[mid], row, key) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int Table::indexOfKey(qint64 key) const {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? -1 : int(it - keys_.begin());
}

int Table::compareToValues(const Row& row, const QVariantList& values) const {
    for (int i = 0; i < values.size(); ++i) {
        const int column = orderColumns_[i];
        const FieldType type = def_->fields[column].type;
        const int c =
            compareOrdered(type, typed(column, row.value(column)), coerce(type, values[i]));
        if (c != 0)
            return c;
    }
    return 0;
}

int Table::lowerBound(const QVariantList& values) const {
    if (values.isEmpty() || values.size() > orderColumns_.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De zoeksleutel past niet bij de volgorde van de tabel "
                                     "\"%1\".")
                          .arg(tableName_));
    int lo = 0, hi = int(keys_.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareToValues(probeRow(mid), values) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// ---------------------------------------------------------------- navigation

bool Table::isEmpty() const {
    readView();
    return keys_.empty();
}

bool Table::eof() const {
    readView();
    return eof_;
}

bool Table::bof() const {
    readView();
    return bof_;
}

int Table::recordCount() const {
    requireActive();
    readView();
    return int(keys_.size());
}

int Table::recNo() const {
    readView();
    return pos_ < 0 ? 0 : pos_ + 1;
}

void Table::checkBrowseMode() {
    if (isEditing())
        post();
}

void Table::setPosition(int index) {
    pos_ = keys_.empty() ? -1 : std::clamp(index, 0, int(keys_.size()) - 1);
}

void Table::recordChanged() {
    announceRecord(true);
}

void Table::announceRecord(bool scrolled) {
    if (scrolled && afterScroll)
        afterScroll(*this);
    if (controlsDisabled_ > 0) {
        movedWhileDisabled_ = true;
        return;
    }
    if (onDataChange)
        onDataChange(*this, QString());
    emit currentChanged();
    const auto details = details_;
    for (const QPointer<Table>& detail : details)
        if (detail)
            detail->masterChanged();
}

void Table::disableControls() {
    ++controlsDisabled_;
}

void Table::enableControls() {
    if (controlsDisabled_ == 0 || --controlsDisabled_ > 0)
        return;
    if (!movedWhileDisabled_)
        return;
    movedWhileDisabled_ = false;
    announceRecord(false);
}

void Table::first() {
    requireActive();
    readView();
    checkBrowseMode();
    setPosition(0);
    bof_ = true;
    eof_ = keys_.empty();
    recordChanged();
}

void Table::last() {
    requireActive();
    readView();
    checkBrowseMode();
    setPosition(int(keys_.size()) - 1);
    eof_ = true;
    bof_ = keys_.empty();
    recordChanged();
}

void Table::next() {
    moveBy(1);
}

void Table::prior() {
    moveBy(-1);
}

int Table::moveBy(int distance) {
    requireActive();
    readView();
    checkBrowseMode();
    if (keys_.empty()) {
        eof_ = bof_ = true;
        return 0;
    }
    const int from = pos_;
    const long target = long(pos_) + distance;
    eof_ = target > long(keys_.size()) - 1;
    bof_ = target < 0;
    setPosition(int(std::clamp(target, 0L, long(keys_.size()) - 1)));
    if (pos_ != from)
        recordChanged();
    return pos_ - from;
}

bool Table::locate(const QString& fields, const QVariantList& values, bool ignoreCase) {
    requireActive();
    readView();
    checkBrowseMode();
    const QStringList names = splitFieldList(fields);
    if (names.size() != values.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Zoeken in de tabel \"%1\": het aantal velden en waarden "
                                     "verschilt.")
                          .arg(tableName_));
    QList<int> columns;
    QVariantList wanted;
    for (int i = 0; i < names.size(); ++i) {
        columns << storedFieldIndex(names[i]);
        wanted << coerce(fieldDef(columns.last()).type, values[i]);
    }
    auto matches = [&](const Row& row) {
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = typed(columns[i], row.value(columns[i]));
            const FieldType type = fieldDef(columns[i]).type;
            if (isNullValue(wanted[i])
                    ? !isNullValue(v)
                    : !comparesTrue(type, v, QStringLiteral("="), wanted[i], ignoreCase))
                return false;
        }
        return true;
    };
    int found = -1;
    const bool allCached = int(cache_.size()) >= int(keys_.size());
    if (allCached) {
        for (int i = 0; i < int(keys_.size()) && found < 0; ++i)
            if (matches(cache_.value(keys_[i])))
                found = i;
    } else {
        // A large view: ask the database for the candidates, then keep the first of
        // them in the view's order.
        const Dialect& d = database_->dialect();
        QStringList conditions;
        QVariantList binds;
        for (int i = 0; i < columns.size(); ++i) {
            const FieldDef& f = fieldDef(columns[i]);
            if (isNullValue(wanted[i])) {
                conditions << d.quote(f.name) + QStringLiteral(" IS NULL");
            } else {
                conditions << d.compare(d.quote(f.name), f.type, QStringLiteral("="), ignoreCase);
                binds << d.toStorage(f.type, wanted[i]);
            }
        }
        QSqlQuery& q = database_->statement(
            QStringLiteral("SELECT ") + d.quote(QString::fromLatin1(Dialect::kRowKey)) +
            QStringLiteral(" FROM ") + d.quote(def_->name) + QStringLiteral(" WHERE ") +
            conditions.join(QStringLiteral(" AND ")));
        for (const QVariant& v : binds)
            q.addBindValue(v);
        if (!q.exec())
            database_->fail(q, tableName_);
        QList<qint64> candidates;
        while (q.next())
            candidates << q.value(0).toLongLong();
        q.finish();
        *rowsRead_ += candidates.size();
        for (qint64 key : candidates) {
            const int index = indexOfKey(key);
            if (index >= 0 && (found < 0 || index < found))
                found = index;
        }
    }
    if (found < 0)
        return false;
    setPosition(found);
    eof_ = bof_ = false;
    recordChanged();
    return true;
}

bool Table::findKey(const QVariantList& values) {
    requireActive();
    readView();
    checkBrowseMode();
    const int index = lowerBound(values);
    if (index >= int(keys_.size()) || compareToValues(probeRow(index), values) != 0)
        return false;
    setPosition(index);
    eof_ = bof_ = false;
    recordChanged();
    return true;
}

void Table::findNearest(const QVariantList& values) {
    requireActive();
    readView();
    checkBrowseMode();
    const int index = lowerBound(values);
    setPosition(index);
    eof_ = index >= int(keys_.size());
    bof_ = false;
    recordChanged();
}

QVariant Table::valueAt(int index, const QString& name) {
    requireActive();
    readView();
    const int column = fieldIndex(name);
    if (index < 0 || index >= int(keys_.size()))
        return {};
    // A copy: reading a page may drop rows from the cache.
    const Row row = rowAt(index);
    if (column < def_->fields.size())
        return typed(column, row.value(column));
    const Row* saved = candidate_;
    candidate_ = &row;
    QVariant value;
    try {
        value = calculated_[column - def_->fields.size()].compute(*this);
    } catch (...) {
        candidate_ = saved;
        throw;
    }
    candidate_ = saved;
    return value;
}

// ---------------------------------------------------------------- changes

void Table::edit() {
    requireWritable();
    if (isEditing())
        return;
    readView();
    if (keys_.empty()) {
        append();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    const qint64 key = keys_[pos_];
    lock_->lockRow(key);
    // The record as it is now, so that a change made by another program is not undone;
    // a table held exclusively cannot have been changed by another.
    Row fresh;
    try {
        fresh = exclusive_ ? rowAt(pos_) : fetchRow(key);
    } catch (...) {
        lock_->unlockRow(key); // no edit began, so nothing else lets go of the row
        throw;
    }
    if (fresh.isEmpty()) {
        lock_->unlockRow(key);
        keys_.erase(keys_.begin() + pos_);
        cache_.remove(key);
        setPosition(pos_);
        emit viewChanged();
        recordChanged();
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het record is door een andere gebruiker verwijderd."));
    }
    cache_.insert(key, fresh);
    buffer_.clear();
    for (int i = 0; i < def_->fields.size(); ++i)
        buffer_ << typed(i, fresh.value(i));
    modified_ = QList<bool>(def_->fields.size(), false);
    editKey_ = key;
    state_ = State::Edit;
    emit stateChanged();
    if (onDataChange)
        onDataChange(*this, QString());
}

void Table::startNewRecord(int index) {
    requireWritable();
    checkBrowseMode();
    buffer_ = defaults_;
    modified_ = QList<bool>(def_->fields.size(), false);
    editKey_ = -1;
    insertPos_ = index;
    state_ = State::Insert;
    if (master_ && !masterEmpty_)
        for (int i = 0; i < detailFields_.size(); ++i) {
            const int column = fieldIndex(detailFields_[i]);
            buffer_[column] = coerce(def_->fields[column].type, linkValues_.value(i));
            modified_[column] = true;
        }
    try {
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        cancel();
        throw;
    }
    emit stateChanged();
    if (onDataChange)
        onDataChange(*this, QString());
}

void Table::append() {
    // A view not read yet stays unread: appending needs none of its rows.
    startNewRecord(viewUnread_ ? -1 : int(keys_.size()));
}

void Table::insert() {
    readView();
    startNewRecord(std::max(pos_, 0));
}

void Table::post() {
    requireActive();
    if (!isEditing())
        return;
    if (beforePost)
        beforePost(*this);
    for (int i = 0; i < def_->fields.size(); ++i) {
        const FieldDef& f = def_->fields[i];
        if (f.required && f.type != FieldType::AutoInc && isNullValue(buffer_[i]))
            throw DbError(DbError::Code::RequiredField,
                          QStringLiteral("Het veld \"%1\" moet een waarde hebben.").arg(f.name));
    }
    if (state_ == State::Insert)
        postInsert();
    else
        postEdit();
    emit stateChanged();
    emit viewChanged();
    if (afterPost)
        afterPost(*this);
    recordChanged();
}

void Table::postInsert() {
    const Dialect& d = database_->dialect();
    const QString table = d.quote(def_->name);
    QStringList columns, values;
    QVariantList binds;
    Row row = storedRow(buffer_);
    for (int i = 0; i < def_->fields.size(); ++i) {
        const FieldDef& f = def_->fields[i];
        if (f.type == FieldType::AutoInc && isNullValue(buffer_[i])) {
            const QString numbered = d.autoIncValue(table, quotedNames_[i]);
            if (!numbered.isEmpty()) {
                columns << quotedNames_[i];
                values << numbered;
            }
            continue;
        }
        if (isNullValue(buffer_[i]) && !modified_[i])
            continue;
        columns << quotedNames_[i];
        values << QStringLiteral("?");
        binds << row[i];
    }
    QString sql = QStringLiteral("INSERT INTO ") + table;
    if (columns.isEmpty())
        sql += QStringLiteral(" DEFAULT VALUES");
    else
        sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Only what the database decides comes back: the row key and the auto-numbered
    // fields; every other value is the one sent (returning whole rows doubles the cost).
    QList<int> numbered;
    QStringList returned{d.quote(QString::fromLatin1(Dialect::kRowKey))};
    for (int i = 0; i < def_->fields.size(); ++i)
        if (def_->fields[i].type == FieldType::AutoInc) {
            numbered << i;
            returned << quotedNames_[i];
        }
    sql += QStringLiteral(" RETURNING ") + returned.join(QStringLiteral(", "));
    QSqlQuery& q = database_->statement(sql);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    if (!q.exec())
        database_->fail(q, tableName_);
    if (!q.next()) {
        q.finish();
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Het nieuwe record in de tabel \"%1\" is niet bewaard.")
                          .arg(tableName_));
    }
    const qint64 key = q.value(0).toLongLong();
    for (int i = 0; i < numbered.size(); ++i)
        row[numbered[i]] = q.value(1 + i);
    // The row counts once its commit is known; on failure the record stays in insert, to
    // be posted again or cancelled.
    database_->finishWrite(q, tableName_);
    state_ = State::Browse;
    buffer_.clear();
    placePostedRow(key, row, insertPos_);
}

void Table::postEdit() {
    const Dialect& d = database_->dialect();
    const qint64 key = editKey_;
    QStringList assignments;
    QVariantList binds;
    for (int i = 0; i < def_->fields.size(); ++i) {
        if (!modified_[i])
            continue;
        assignments << quotedNames_[i] + QStringLiteral(" = ?");
        binds << d.toStorage(def_->fields[i].type, buffer_[i]);
    }
    Row row = storedRow(buffer_);
    if (!assignments.isEmpty()) {
        QSqlQuery& q = database_->statement(
            QStringLiteral("UPDATE ") + d.quote(def_->name) + QStringLiteral(" SET ") +
            assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
            d.quote(QString::fromLatin1(Dialect::kRowKey)) + QStringLiteral(" = ?"));
        for (const QVariant& v : binds)
            q.addBindValue(v);
        q.addBindValue(key);
        if (!q.exec())
            database_->fail(q, tableName_);
        q.finish();
    }
    lock_->unlockRow(key);
    state_ = State::Browse;
    buffer_.clear();
    const int old = indexOfKey(key);
    if (old >= 0)
        keys_.erase(keys_.begin() + old);
    placePostedRow(key, row, old);
}

// A posted row moves to its place in the current order without reading the view again;
// a row that no longer belongs to the view leaves the cursor at the given position.
void Table::placePostedRow(qint64 key, const Row& row, int fallbackPosition) {
    if (viewUnread_) {
        placeAfterRead_ = key; // the record to be on once the view is read
        return;
    }
    cache_.insert(key, row);
    if (belongs(row, key)) {
        const int place = placeOf(row, key);
        keys_.insert(keys_.begin() + place, key);
        setPosition(place);
    } else {
        cache_.remove(key);
        setPosition(fallbackPosition);
    }
    eof_ = bof_ = keys_.empty();
}

void Table::cancel() {
    if (!isEditing())
        return;
    if (state_ == State::Edit && editKey_ >= 0)
        lock_->unlockRow(editKey_);
    state_ = State::Browse;
    buffer_.clear();
    editKey_ = -1;
    emit stateChanged();
    recordChanged();
}

void Table::deleteRecord() {
    requireWritable();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    readView();
    if (keys_.empty())
        throw DbError(
            DbError::Code::NoCurrentRecord,
            QStringLiteral("De tabel \"%1\" heeft geen record om te verwijderen.").arg(tableName_));
    if (beforeDelete)
        beforeDelete(*this);
    const qint64 key = keys_[pos_];
    const Dialect& d = database_->dialect();
    QSqlQuery& q = database_->statement(
        QStringLiteral("DELETE FROM ") + d.quote(def_->name) + QStringLiteral(" WHERE ") +
        d.quote(QString::fromLatin1(Dialect::kRowKey)) + QStringLiteral(" = ?"));
    lock_->lockRow(key); // taken last: the delete below lets go of it whatever happens
    q.addBindValue(key);
    const bool ok = q.exec();
    lock_->unlockRow(key);
    if (!ok)
        database_->fail(q, tableName_);
    q.finish();
    keys_.erase(keys_.begin() + pos_);
    cache_.remove(key);
    setPosition(pos_);
    eof_ = bof_ = keys_.empty();
    emit viewChanged();
    if (afterDelete)
        afterDelete(*this);
    recordChanged();
}

void Table::refresh() {
    requireActive();
    checkBrowseMode();
    const qint64 key = bookmark();
    const int old = pos_;
    if (master_)
        linkValues_ = masterValues(&masterEmpty_);
    load();
    const int index = key >= 0 ? indexOfKey(key) : -1;
    setPosition(index >= 0 ? index : old);
    eof_ = bof_ = keys_.empty();
    recordChanged();
}

// ---------------------------------------------------------------- bookmarks and locks

Bookmark Table::bookmark() const {
    readView();
    if (!isActive() || pos_ < 0 || pos_ >= int(keys_.size()))
        return kNoBookmark;
    return keys_[pos_];
}

bool Table::bookmarkValid(Bookmark mark) const {
    readView();
    return mark >= 0 && indexOfKey(mark) >= 0;
}

void Table::gotoBookmark(Bookmark mark) {
    requireActive();
    readView();
    checkBrowseMode();
    const int index = mark >= 0 ? indexOfKey(mark) : -1;
    if (index < 0)
        throw DbError(
            DbError::Code::NoCurrentRecord,
            QStringLiteral("Het record is niet meer in de tabel \"%1\".").arg(tableName_));
    setPosition(index);
    eof_ = bof_ = false;
    recordChanged();
}

bool Table::isRecordLocked() const {
    requireActive();
    const Bookmark key = bookmark();
    return key >= 0 && lock_->isRowLockedByOther(key);
}

// ---------------------------------------------------------------- master and detail

QVariantList Table::masterValues(bool* empty) const {
    QVariantList values;
    *empty = true;
    if (!master_ || !master_->isActive())
        return values;
    if (!master_->isEditing() && master_->isEmpty())
        return values;
    if (master_->state() == State::Insert)
        return values;
    *empty = false;
    for (const QString& name : masterFields_)
        values << master_->fieldValue(master_->fieldIndex(name));
    return values;
}

// The rows are read when the detail is next read (followMaster), not here: a master walked
// to fill a list moves many times between two reads of its details.
void Table::masterChanged() {
    if (!isActive())
        return;
    bool empty = false;
    const QVariantList values = masterValues(&empty);
    if (empty == masterEmpty_ && values == linkValues_)
        return;
    if (isEditing())
        cancel();
    linkValues_ = values;
    masterEmpty_ = empty;
    viewUnread_ = true;
    placeAfterRead_ = -1;
    emit viewChanged();
    recordChanged();
}

void Table::readView() const {
    if (!viewUnread_)
        return;
    auto* self = const_cast<Table*>(this);
    self->load(false);
    const int placed = placeAfterRead_ >= 0 ? indexOfKey(placeAfterRead_) : -1;
    self->placeAfterRead_ = -1;
    self->setPosition(placed >= 0 ? placed : 0);
    self->bof_ = placed < 0;
    self->eof_ = keys_.empty();
}

} // namespace vnt::db
