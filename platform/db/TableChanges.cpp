#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/ValueCompare.h"

#include <QSqlQuery>
#include <algorithm>

// The table cursor: the record buffer and its changes (edit, insert, post, cancel, delete).

namespace vnt::db {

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
        fresh = exclusive_ && columnRead_.isEmpty() ? rowAt(pos_) : fetchRow(key);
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
    wholeKey_ = key;
    wholeRow_ = fresh;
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
    buffer_ = layout_->defaults;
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
            const QString numbered = d.autoIncValue(table, layout_->quotedNames[i]);
            if (!numbered.isEmpty()) {
                columns << layout_->quotedNames[i];
                values << numbered;
            }
            continue;
        }
        if (isNullValue(buffer_[i]) && !modified_[i])
            continue;
        columns << layout_->quotedNames[i];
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
            returned << layout_->quotedNames[i];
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
        assignments << layout_->quotedNames[i] + QStringLiteral(" = ?");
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
    wholeKey_ = key; // the row written is whole
    wholeRow_ = row;
    if (viewUnread_) {
        placeAfterRead_ = key; // the record to be on once the view is read
        // Until then its fields read from the row just written (the number the insert
        // returned among them): a post does not read the whole view.
        if (belongs(row, key))
            cache_.insert(key, row);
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
    if (wholeKey_ == key)
        wholeKey_ = -1;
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

bool Table::isRecordLocked() const {
    requireActive();
    // A record found by its key (or posted) before the view was read is asked about by its
    // own key, as its fields are read: the question reads no rows.
    const Bookmark key =
        !isEditing() && viewUnread_ && placeAfterRead_ >= 0 ? placeAfterRead_ : bookmark();
    return key >= 0 && lock_->isRowLockedByOther(key);
}

} // namespace vnt::db
