#include "platform/db/PgLockManager.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>

namespace vnt::db {

namespace {

class PgTableLock;

QByteArray digestOf(const QString& database, const QString& table) {
    return QCryptographicHash::hash(
        (database + QChar(0) + Database::plainTableName(table)).toUtf8(), QCryptographicHash::Sha1);
}

// A row key as the second key of the two-key form. Keys beyond 2^31 wrap; two rows that
// meet that way only make each other look busy, they never share an edit.
qint32 rowObjectKey(std::int64_t rowKey) {
    return qint32(quint32(quint64(rowKey)));
}

// Runs one lock function, kept prepared on the connection: every open and close of a
// table calls one, so each is one round trip; a statement that fails is the layer's error.
bool runLockCall(Database& database, const QString& sql, const QVariantList& values) {
    QSqlQuery& query = database.statement(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        database.fail(query, {});
    const bool result = query.next() && query.value(0).toBool();
    query.finish();
    return result;
}

} // namespace

// What the cursors of one connection hold, so that they conflict with each other: the
// server grants a second lock to the connection that already has it.
struct PgAdvisoryLockManager::Registry {
    struct TableHolds {
        int shared = 0;
        bool exclusive = false;
        QHash<qint64, const void*> rows; // row key -> the cursor's lock that edits it
    };
    // (connection, table key)
    QHash<QPair<quint64, qint64>, TableHolds> tables;
};

namespace {

class PgTableLock final : public TableLock {
public:
    using Registry = PgAdvisoryLockManager::Registry;

    PgTableLock(Database& database, const QString& table, OpenMode mode,
                std::shared_ptr<Registry> registry)
        : database_(database), table_(table), mode_(mode), registry_(std::move(registry)),
          tableKey_(PgAdvisoryLockManager::tableKey(database.remoteName(), table)),
          rowClass_(PgAdvisoryLockManager::rowClassKey(database.remoteName(), table)) {
        database_.connection();
        connection_ = database_.connectionId();
        Registry::TableHolds& holds = registry_->tables[slot()];
        const bool free = !holds.exclusive && holds.shared == 0;
        bool granted = false;
        try {
            if (mode_ == OpenMode::Exclusive)
                granted =
                    free && call(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {tableKey_});
            else
                granted =
                    !holds.exclusive &&
                    (holds.shared > 0 ||
                     call(QStringLiteral("SELECT pg_try_advisory_lock_shared(?)"), {tableKey_}));
        } catch (...) {
            forgetIfEmpty();
            throw;
        }
        if (!granted) {
            forgetIfEmpty();
            throw tableInUseError(table_);
        }
        if (mode_ == OpenMode::Exclusive)
            holds.exclusive = true;
        else
            ++holds.shared;
    }

    ~PgTableLock() override {
        try {
            release();
        } catch (...) {
        }
    }

    void lockRow(std::int64_t rowKey) override {
        requireSameConnection();
        Registry::TableHolds& holds = registry_->tables[slot()];
        const void* holder = holds.rows.value(rowKey, nullptr);
        if (holder == this)
            return;
        if (holder || !call(QStringLiteral("SELECT pg_try_advisory_lock(?, ?)"),
                            {rowClass_, rowObjectKey(rowKey)}))
            throw recordLockedError(table_);
        holds.rows.insert(rowKey, this);
    }

    void unlockRow(std::int64_t rowKey) override {
        auto it = registry_->tables.find(slot());
        if (it == registry_->tables.end() || it->rows.value(rowKey, nullptr) != this)
            return;
        it->rows.remove(rowKey);
        if (stillConnected())
            call(QStringLiteral("SELECT pg_advisory_unlock(?, ?)"),
                 {rowClass_, rowObjectKey(rowKey)});
    }

    bool isRowLockedByOther(std::int64_t rowKey) const override {
        const auto it = registry_->tables.constFind(slot());
        if (it != registry_->tables.constEnd()) {
            const void* holder = it->rows.value(rowKey, nullptr);
            if (holder)
                return holder != this;
        }
        // Asks the server's lock table: testing by taking the lock would, for an instant,
        // refuse the edit of the very user it asks about.
        return call(
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_locks WHERE locktype = 'advisory' "
                           "AND database = (SELECT oid FROM pg_database WHERE datname = "
                           "current_database()) AND classid::bigint = ? AND objid::bigint = ? "
                           "AND objsubid = 2 AND pid <> pg_backend_pid())"),
            {qint64(quint32(rowClass_)), qint64(quint32(rowObjectKey(rowKey)))});
    }

private:
    QPair<quint64, qint64> slot() const { return {connection_, tableKey_}; }

    bool call(const QString& sql, const QVariantList& values) const {
        return runLockCall(database_, sql, values);
    }

    bool stillConnected() const {
        return database_.isConnected() && database_.connectionId() == connection_;
    }

    // A connection that was closed and opened again holds none of the earlier locks.
    void requireSameConnection() const {
        if (!stillConnected())
            throw DbError(DbError::Code::Connection,
                          QStringLiteral("De verbinding met de database \"%1\" is opnieuw gemaakt; "
                                         "sluit de tabel \"%2\" en open haar opnieuw.")
                              .arg(database_.remoteName(), table_));
    }

    void forgetIfEmpty() {
        auto it = registry_->tables.find(slot());
        if (it != registry_->tables.end() && !it->exclusive && it->shared == 0 &&
            it->rows.isEmpty())
            registry_->tables.erase(it);
    }

    void release() {
        auto it = registry_->tables.find(slot());
        if (it == registry_->tables.end())
            return;
        const bool connected = stillConnected();
        for (auto row = it->rows.begin(); row != it->rows.end();) {
            if (row.value() != this) {
                ++row;
                continue;
            }
            if (connected)
                call(QStringLiteral("SELECT pg_advisory_unlock(?, ?)"),
                     {rowClass_, rowObjectKey(row.key())});
            row = it->rows.erase(row);
        }
        bool last = false;
        if (mode_ == OpenMode::Exclusive) {
            it->exclusive = false;
            last = true;
        } else {
            last = --it->shared == 0;
        }
        forgetIfEmpty();
        if (last && connected)
            call(mode_ == OpenMode::Exclusive
                     ? QStringLiteral("SELECT pg_advisory_unlock(?)")
                     : QStringLiteral("SELECT pg_advisory_unlock_shared(?)"),
                 {tableKey_});
    }

    Database& database_;
    QString table_;
    OpenMode mode_;
    std::shared_ptr<Registry> registry_;
    qint64 tableKey_;
    qint32 rowClass_;
    quint64 connection_ = 0;
};

} // namespace

PgAdvisoryLockManager::PgAdvisoryLockManager() : registry_(std::make_shared<Registry>()) {
}

PgAdvisoryLockManager::~PgAdvisoryLockManager() = default;

qint64 PgAdvisoryLockManager::tableKey(const QString& database, const QString& table) {
    return qFromBigEndian<qint64>(digestOf(database, table).constData());
}

qint32 PgAdvisoryLockManager::rowClassKey(const QString& database, const QString& table) {
    return qFromBigEndian<qint32>(digestOf(database, table).constData() + 8);
}

std::unique_ptr<TableLock> PgAdvisoryLockManager::openTable(Database& database,
                                                            const QString& table, OpenMode mode) {
    return std::make_unique<PgTableLock>(database, table, mode, registry_);
}

int PgAdvisoryLockManager::drawNumbers(Database& database, const QString& table,
                                       const QString& field, int count) {
    database.connection();
    const qint64 key = tableKey(database.remoteName(), table);
    // A cursor of this program on the same connection is not refused by the server.
    if (!registry_->tables.contains({database.connectionId(), key})) {
        if (const std::optional<int> first = database.drawNumbersIf(
                table, field, count, QStringLiteral("pg_try_advisory_xact_lock(?)"), {key}))
            return *first;
    }
    // Refused, or a counter without its record: held the long way, which tells which.
    return LockManager::drawNumbers(database, table, field, count);
}

} // namespace vnt::db
