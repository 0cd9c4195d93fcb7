#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldList.h"
#include "platform/db/Session.h"
#include "platform/db/ValueCompare.h"

#include <QSqlQuery>
#include <algorithm>

// The table cursor: moving through the view, searching, bookmarks and the record events
// a move sends.

namespace vnt::db {

namespace {

// Look-ups by key answered by the database before a view not read yet is read.
constexpr int kKeyedLookupsBeforeReading = 4;

} // namespace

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
    // The details learn of the move first, so that whoever hears of it reads the
    // details of the new record, not those of the one before.
    const auto details = details_;
    for (const QPointer<Table>& detail : details)
        if (detail)
            detail->masterChanged();
    if (onDataChange)
        onDataChange(*this, QString());
    emit currentChanged();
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
    // The rows in memory answer when they hold every field searched; a field the view does
    // not read is searched by the database.
    const bool allCached =
        int(cache_.size()) >= int(keys_.size()) &&
        std::all_of(columns.begin(), columns.end(), [&](int column) { return isRead(column); });
    if (allCached) {
        for (int i = 0; i < int(keys_.size()) && found < 0; ++i)
            if (matches(cache_.value(keys_[i])))
                found = i;
    } else {
        // A large view: ask the database for the candidates with their rows, keep the
        // first of them in the view's order, and keep its row, so that the look-up is
        // one statement reading the rows it finds and not a page around it.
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
        QSqlQuery& q = database_->statement(QStringLiteral("SELECT ") + selectList() +
                                            QStringLiteral(" FROM ") + d.quote(def_->name) +
                                            QStringLiteral(" WHERE ") +
                                            conditions.join(QStringLiteral(" AND ")));
        for (const QVariant& v : binds)
            q.addBindValue(v);
        if (!q.exec())
            database_->fail(q, tableName_);
        Row foundRow;
        while (q.next()) {
            const qint64 key = q.value(0).toLongLong();
            Row row = readRow(q, 1);
            const int index = indexOfKey(key);
            if (index >= 0 && (found < 0 || index < found)) {
                found = index;
                foundRow = std::move(row);
            }
        }
        q.finish();
        if (found >= 0)
            cache_.insert(keys_[found], std::move(foundRow));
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
    checkBrowseMode();
    requireKeyFitsOrder(values);
    // A view not read yet, or read as keys only, asks the database for the record by its
    // key: one row, where a search through the view would read its keys and a row per probe.
    // A table searched again and again is read once instead: a small view is then held
    // whole and searched without a statement; a large one keeps being asked by key.
    if (viewUnread_ && keyedLookupsUnread_ >= kKeyedLookupsBeforeReading)
        readView();
    const bool byCallback = filtered_ && filterCallback_;
    const bool heldWhole = !viewUnread_ && int(cache_.size()) >= int(keys_.size());
    if (!byCallback && !heldWhole && !(master_ && masterEmpty_)) {
        qint64 key = -1;
        Row row;
        if (!fetchFirstWithKey(values, &key, &row))
            return false;
        if (viewUnread_) {
            ++keyedLookupsUnread_;
            // The cursor stands on it once the view is read; its fields read from this row.
            cache_.insert(key, std::move(row));
            placeAfterRead_ = key;
            eof_ = bof_ = false;
            recordChanged();
            return true;
        }
        const int index = indexOfKey(key);
        if (index >= 0) {
            cache_.insert(key, std::move(row));
            setPosition(index);
            eof_ = bof_ = false;
            recordChanged();
            return true;
        }
        // Written by another program since the view was read: searched in the view below.
    }
    readView();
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
        return typed(column,
                     isRead(column) ? row.value(column) : wholeRecord(keys_[index]).value(column));
    const Row* saved = candidate_;
    const qint64 savedKey = candidateKey_;
    candidate_ = &row;
    candidateKey_ = keys_[index];
    QVariant value;
    try {
        value = calculated_[column - def_->fields.size()].compute(*this);
    } catch (...) {
        candidate_ = saved;
        candidateKey_ = savedKey;
        throw;
    }
    candidate_ = saved;
    candidateKey_ = savedKey;
    return value;
}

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

} // namespace vnt::db
