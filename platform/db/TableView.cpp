/*
 * Turns the table's conditions and order into SQL and holds the result as an ordered list of row
 * keys plus a cache of rows by key. A small view is loaded with its rows in one pass; a larger one
 * keeps its keys, and rows come in later by page or singly as they are asked for. Loading can be
 * put off: readers go through readView, which loads on first need and then places the cursor. The
 * same conditions exist as client-side tests, so a single row can be checked without a statement.
 * The binary searches depend on the SQL order and the row comparison here agreeing, with the row
 * key as the last tie-breaker.
 */
#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Session.h"
#include "platform/db/TableWhere.h"
#include "platform/db/ValueCompare.h"

#include <QSqlQuery>
#include <algorithm>

// The table cursor: reading the view, whole or as keys with rows read in pages, and finding
// a row's place in its order.

namespace vnt::db {

namespace {

// Views up to this many values are read whole; larger ones keep the keys and read rows in
// pages of about kPageValues values. A wide table has fewer rows to a page.
constexpr int kWholeViewValues = 80000;
constexpr int kPageValues = 4000;
// Once the cached values pass this, fetchPage empties the whole cache before reading on. With 20
// fields that is above 20000 rows.
constexpr int kCacheValues = 400000;
constexpr int kWideTableFields = 80;

} // namespace

// The readers count on the row key being column 0 of this list, with the field values starting at
// column 1.
QString Table::selectList() const {
    return viewSelectList_;
}

// Rows are kept as the database gives them and converted when a field is read; a field
// the view does not read stays empty in them.
Row Table::readRow(QSqlQuery& query, int firstColumn, bool whole) const {
    ++*rowsRead_;
    const int count = def_->fields.size();
    Row row;
    row.reserve(count);
    if (whole || columnRead_.isEmpty()) {
        for (int i = 0; i < count; ++i)
            row << query.value(firstColumn + i);
        *valuesRead_ += count;
        return row;
    }
    // The query holds just the fields the view reads, so its column moves on only for those, while
    // the row keeps a slot for each field. With columnRead_ {true, false, true} and firstColumn 1,
    // the row becomes column 1, empty, column 2, and valuesRead_ grows by 2.
    int column = firstColumn;
    for (int i = 0; i < count; ++i)
        row << (columnRead_[i] ? query.value(column++) : QVariant());
    *valuesRead_ += column - firstColumn;
    return row;
}

// Remembers one full record, so that reading several unread fields of the same row costs one
// statement. The reference holds until another key is asked for or the view is loaded, which
// resets wholeKey_ to -1.
const Row& Table::wholeRecord(qint64 key) const {
    if (wholeKey_ != key) {
        wholeRow_ = fetchRow(key);
        wholeKey_ = key;
    }
    return wholeRow_;
}

QVariant Table::typed(int column, const QVariant& stored) const {
    return database_->dialect().fromStorage(def_->fields[column].type, stored);
}

// The reverse of typed, field by field. The result is in the form the cache holds and the tests of
// where() expect.
Row Table::storedRow(const Row& typedRow) const {
    const Dialect& d = database_->dialect();
    Row row;
    row.reserve(def_->fields.size());
    for (int i = 0; i < def_->fields.size(); ++i)
        row << d.toStorage(def_->fields[i].type, typedRow.value(i));
    return row;
}

// Builds each condition twice, as SQL and as a test on a stored row, and both must accept the same
// rows. The filter callback is not part of this; load and belongs run it themselves.
Table::Where Table::where() const {
    Where w;
    const Dialect& d = database_->dialect();
    auto comparison = [&](int column, const QString& op, const QVariant& raw, bool ignoreCase) {
        const FieldDef& f = def_->fields[column];
        const QVariant value = coerce(f.type, raw);
        const QString col = d.quote(f.name);
        QString sql;
        // SQL comparisons with NULL match nothing, so they are written out here as if NULL sorts
        // before each value: "<=" leaves just the NULL rows, ">" the others, ">=" everything and
        // "<" nothing. These forms bind no value.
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
        // The test captures copies and a pointer to the dialect, not references to locals, because
        // it is kept in where_ long after this function returns.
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

    // A link value that is missing or null becomes IS NULL through comparison, so the detail then
    // shows the rows whose link field is empty.
    for (int i = 0; i < detailFields_.size() && master_; ++i)
        add(storedFieldIndex(detailFields_[i]), QStringLiteral("="), linkValues_.value(i), false);

    if (hasRange_) {
        // Leading fields whose ends are equal are plain equalities, which every engine
        // matches with the index of the order.
        int equal = 0;
        // Low (5, 10) and high (5, 20) give a = 5, after which bound adds b >= 10 and b <= 20. A
        // null end stops the loop and is left to bound.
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
            // This end is already covered by the equalities. Low (3) with high (3, 7) adds nothing
            // for the low end and b <= 7 for the high one.
            if (n <= equal)
                return;
            std::function<std::pair<QString, std::function<bool(const Row&)>>(int)> build =
                [&](int i) -> std::pair<QString, std::function<bool(const Row&)>> {
                const int column = orderColumns_[i];
                if (i == n - 1)
                    return comparison(column, closed, values[i], false);
                // These three calls must stay in this order, since comparison appends its value to
                // w.values as it runs and the placeholders are matched by position. Low (1, 2, 3)
                // gives a > 1 OR (a = 1 AND (b > 2 OR (b = 2 AND c >= 3))), bound as 1, 1, 2, 2,
                // 3.
                auto [gt, gtTest] = comparison(column, strict, values[i], false);
                auto [eq, eqTest] = comparison(column, QStringLiteral("="), values[i], false);
                auto [rest, restTest] = build(i + 1);
                // Filling the three markers in one call keeps a percent sign inside a quoted field
                // name from being taken for a later marker.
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

// Reads the view anew but leaves the cursor alone; callers place it afterwards. With
// conditionsOfOpen, conditions already built at the open are used once more instead of being
// rebuilt, provided whereOfOpen_ still vouches for them; masterChanged withdraws that when the
// link values change.
void Table::load(bool announce, bool conditionsOfOpen) {
    // Taken before where_ is reset below, or the conditions would be lost.
    std::shared_ptr<Where> ofOpen = conditionsOfOpen && whereOfOpen_ ? where_ : nullptr;
    whereOfOpen_ = false;
    keys_.clear();
    cache_.clear();
    wholeKey_ = -1;
    wholeRow_.clear();
    where_.reset();
    prepareReadColumns(); // the order or the filter may have changed since the open
    // Cleared before the rows are read, so that a call to readView during the load returns at once
    // instead of starting a second load.
    viewUnread_ = false;
    if (master_ && masterEmpty_) {
        if (announce)
            emit viewChanged();
        return;
    }
    const Dialect& d = database_->dialect();
    where_ = ofOpen ? std::move(ofOpen) : std::make_shared<Where>(where());
    const Where& w = *where_;
    QString tail = QStringLiteral(" FROM ") + d.quote(def_->name);
    if (!w.sql.isEmpty())
        tail += QStringLiteral(" WHERE ") + w.sql;
    QStringList order;
    for (int column : orderColumns_)
        order << d.orderTerm(d.quote(def_->fields[column].name), def_->fields[column].type);
    // The row key makes the order total. Rows with equal order fields keep a fixed place, which
    // compareRows repeats when it breaks ties by key.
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
    // A wide table (the pupil settings) read whole or nearly so reads its keys first:
    // reading a whole page of wide rows only to find that the view is larger costs more
    // than the keys. Narrowed by a range or a master, its view is small: keys and rows
    // come in one statement.
    const bool narrowed = hasRange_ || (master_ && !detailFields_.isEmpty());
    if (!byCallback && !narrowed && def_->fields.size() > kWideTableFields) {
        readKeys();
        // With 100 fields a whole view is at most 800 rows; from 801 keys on, the keys stand as
        // the result and the cache starts empty. Otherwise the keys are dropped, because the row
        // loop below appends them again.
        if (int(keys_.size()) > wholeViewRows()) {
            if (announce)
                emit viewChanged();
            return;
        }
        keys_.clear();
    }
    // One row more than a whole view tells that the view is larger; the engine sends no
    // more (the server's client library would otherwise receive every row of it).
    const QString limit =
        byCallback ? QString() : QStringLiteral(" LIMIT %1").arg(wholeViewRows() + 1);
    QSqlQuery& q = database_->statement(QStringLiteral("SELECT ") + selectList() + tail + limit);
    for (const QVariant& v : w.values)
        q.addBindValue(v);
    if (!q.exec())
        database_->fail(q, tableName_);
    bool whole = true;
    while (q.next()) {
        // With 20 fields the limit is 4001 rows, and meeting the 4001st ends the loop. A view with
        // a callback skips this check and is held whole whatever its size, because readKeys knows
        // nothing of the callback.
        if (!byCallback && int(keys_.size()) >= wholeViewRows()) {
            whole = false;
            break;
        }
        const qint64 key = q.value(0).toLongLong();
        Row row = readRow(q, 1);
        if (byCallback) {
            // The callback reads its fields through candidate_, which points at a local row. It
            // must be cleared on both ways out, before that row is moved or destroyed.
            candidate_ = &row;
            candidateKey_ = key;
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
    // When the view proved larger, the rows read so far stay in the cache and readKeys replaces
    // the partial key list with the full one.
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

// 20 fields give 4000 rows; 1000 fields would give 80 and are raised to 100.
int Table::wholeViewRows() const {
    return std::max(100, kWholeViewValues / std::max(1, int(def_->fields.size())));
}

// 10 fields would give 400 and are held to 200, 50 fields give 80, and 400 fields would give 10
// and are raised to 16.
int Table::pageRows() const {
    return std::clamp(kPageValues / std::max(1, int(def_->fields.size())), 16, 200);
}

// The index must lie within keys_. The second look-up succeeds because fetchPage stores a row for
// each wanted key, even a deleted one. The reference points into the cache, so copy the row before
// anything else may read a page.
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
    // A quarter of the page lies before the row asked for, the rest from it onwards: with 200 rows
    // to a page, index 1000 reads 950 up to 1149.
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
    // Spare placeholders repeat the first key, which IN matches once. This needs at least one
    // wanted key, which holds because rowAt calls here for a key missing from the cache.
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

// Returns an empty row when the key no longer exists, which probeRow tests for. The whole flag
// must choose both the select list and the way readRow counts columns, or values land in the wrong
// fields.
Row Table::fetchRow(qint64 key, bool whole) const {
    const Dialect& d = database_->dialect();
    QSqlQuery& q = database_->statement(
        QStringLiteral("SELECT ") + (whole ? layout_->selectList : selectList()) +
        QStringLiteral(" FROM ") + d.quote(def_->name) + QStringLiteral(" WHERE ") +
        d.quote(QString::fromLatin1(Dialect::kRowKey)) + QStringLiteral(" = ?"));
    q.addBindValue(key);
    if (!q.exec())
        database_->fail(q, tableName_);
    Row row;
    if (q.next())
        row = readRow(q, 1, whole);
    q.finish();
    return row;
}

// Decides for one stored row what load decides in SQL. The cheaper tests come first, so the
// callback sees just the rows that pass them, as it does in a load.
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
        candidateKey_ = key;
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
    Row row = fetchRow(key, false);
    // A deleted row is cached as empty fields, so the next probe does not query for it again.
    if (row.isEmpty())
        row = Row(def_->fields.size());
    cache_.insert(key, row);
    return row;
}

// Gives the index where the row stands or would be inserted, which is keys_.size() when it sorts
// after the others. Without order fields the keys themselves ascend, so no row needs to be read.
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

// Searches from front to back, because keys_ follows the view's order and is not generally sorted
// by key.
int Table::indexOfKey(qint64 key) const {
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? -1 : int(it - keys_.begin());
}

// Compares only as many order fields as there are values, so a partial key matches: for order (a,
// b), the row (5, 9) against (5) gives 0.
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

// An empty key would equal each row in compareToValues, and one longer than the order would index
// past orderColumns_.
void Table::requireKeyFitsOrder(const QVariantList& values) const {
    if (values.isEmpty() || values.size() > orderColumns_.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De zoeksleutel past niet bij de volgorde van de tabel "
                                     "\"%1\".")
                          .arg(tableName_));
}

// Sorting as load does makes LIMIT 1 yield the first match in the view's order, the one lowerBound
// would find. When nothing is found, key and row stay untouched. The values must not be empty, or
// WHERE could be left without a condition.
bool Table::fetchFirstWithKey(const QVariantList& values, qint64* key, Row* row) const {
    const Dialect& d = database_->dialect();
    // A copy, so that the key conditions added below do not end up in the shared conditions of the
    // view.
    Where w = whereOfOpen_ && where_ ? *where_ : where();
    for (int i = 0; i < values.size(); ++i) {
        const FieldDef& f = def_->fields[orderColumns_[i]];
        const QVariant value = coerce(f.type, values[i]);
        if (isNullValue(value)) {
            w.add(d.quote(f.name) + QStringLiteral(" IS NULL"));
        } else {
            w.add(d.compare(d.quote(f.name), f.type, QStringLiteral("="), false));
            w.values << d.toStorage(f.type, value);
        }
    }
    QStringList order;
    for (int column : orderColumns_)
        order << d.orderTerm(d.quote(def_->fields[column].name), def_->fields[column].type);
    order << d.quote(QString::fromLatin1(Dialect::kRowKey));
    QSqlQuery& q = database_->statement(
        QStringLiteral("SELECT ") + selectList() + QStringLiteral(" FROM ") + d.quote(def_->name) +
        QStringLiteral(" WHERE ") + w.sql + QStringLiteral(" ORDER BY ") +
        order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1"));
    for (const QVariant& v : w.values)
        q.addBindValue(v);
    if (!q.exec())
        database_->fail(q, tableName_);
    const bool found = q.next();
    if (found) {
        *key = q.value(0).toLongLong();
        *row = readRow(q, 1);
    }
    q.finish();
    return found;
}

// Finds the first row not before the values. For rows 2, 5, 5, 9, searching 5 gives 1, 6 gives 3,
// and 10 gives 4, one past the end, which callers must check.
int Table::lowerBound(const QVariantList& values) const {
    requireKeyFitsOrder(values);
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

// Const because plain readers such as isEmpty and recNo trigger the load. It sends no signal, as
// the change was announced when the view was marked unread.
void Table::readView() const {
    if (!viewUnread_)
        return;
    auto* self = const_cast<Table*>(this);
    // The row the cursor is to stand on was just read (posted or found by key): a view
    // read as keys only keeps it rather than reading a page around it.
    const auto kept = placeAfterRead_ >= 0 ? cache_.constFind(placeAfterRead_) : cache_.constEnd();
    // Copied before the load, which empties the cache.
    const Row keptRow = kept != cache_.constEnd() ? kept.value() : Row();
    self->load(false, true);
    const int placed = placeAfterRead_ >= 0 ? indexOfKey(placeAfterRead_) : -1;
    if (placed >= 0 && !keptRow.isEmpty() && !cache_.contains(placeAfterRead_))
        cache_.insert(placeAfterRead_, keptRow);
    self->placeAfterRead_ = -1;
    // If the wanted record is not in the view, or none was set, the cursor goes to the first row
    // with bof_ set; in an empty view setPosition makes it -1.
    self->setPosition(placed >= 0 ? placed : 0);
    self->bof_ = placed < 0;
    self->eof_ = keys_.empty();
}

} // namespace vnt::db
