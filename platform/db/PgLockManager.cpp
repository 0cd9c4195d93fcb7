#include "platform/db/PgLockManager.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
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

// The shared holds a connection keeps on the server after the last cursor of their table
// closed, so that opening the table again on that connection costs no round trip. They are
// kept only while the thread runs an event loop, and let go at its next idle moment, in the
// next lock statement the connection sends anyway, before any exclusive try of this module
// on their table, and with the connection. So a table no program uses is seen free as soon
// as the program that used it last is idle, as it was when every close let go at once.
class LingeringLocks {
public:
    static LingeringLocks& instance() {
        static LingeringLocks locks;
        return locks;
    }

    // Whether a hold may be kept now: the idle moment that lets it go must come.
    static bool mayKeep() {
        return QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0;
    }

    void keep(Database& database, qint64 key) {
        const quint64 connection = database.connectionId();
        QObject* receiver = nullptr;
        {
            QMutexLocker lock(&mutex_);
            Entry& entry = entries_[connection];
            entry.database = &database;
            entry.thread = QThread::currentThread();
            entry.keys.insert(key);
            if (!entry.releaseQueued) {
                if (!entry.idle)
                    entry.idle = new QObject;
                entry.releaseQueued = true;
                receiver = entry.idle;
            }
        }
        // The call waits on a receiver that goes with the connection's entry: when the
        // connection closes, when the session that kept the hold ends (the entry names its
        // database) and at the latest when this library is unloaded. It never runs for a
        // database that is gone.
        if (receiver)
            QTimer::singleShot(0, receiver, [connection] { instance().releaseAtIdle(connection); });
    }

    // Takes a kept hold back into use; false when the connection keeps none on the key.
    bool reuse(quint64 connection, qint64 key) {
        QMutexLocker lock(&mutex_);
        const auto it = entries_.find(connection);
        return it != entries_.end() && it->keys.remove(key);
    }

    QList<qint64> takeAll(quint64 connection) {
        QMutexLocker lock(&mutex_);
        const auto it = entries_.find(connection);
        if (it == entries_.end())
            return {};
        QList<qint64> keys(it->keys.begin(), it->keys.end());
        it->keys.clear();
        return keys;
    }

    // Holds whose release failed stay known, so that a later statement lets them go.
    void giveBack(Database& database, const QList<qint64>& keys) {
        if (keys.isEmpty())
            return;
        QMutexLocker lock(&mutex_);
        Entry& entry = entries_[database.connectionId()];
        entry.database = &database;
        entry.thread = QThread::currentThread();
        for (qint64 key : keys)
            entry.keys.insert(key);
    }

    // The session of the database ended: an entry that names its database goes (its holds
    // were let go just before, or the connection closes).
    void forgetDatabase(const Database& database) {
        QObject* idle = nullptr;
        {
            QMutexLocker lock(&mutex_);
            const auto it = entries_.find(database.connectionId());
            if (it == entries_.end() || it->database != &database)
                return;
            if (!it->keys.isEmpty()) {
                // Still kept: another session's database on the connection lets them go.
                return;
            }
            idle = it->idle;
            entries_.erase(it);
        }
        drop(idle);
    }

    // The server let go of every hold of a closed connection.
    void forget(quint64 connection) {
        QObject* idle = nullptr;
        {
            QMutexLocker lock(&mutex_);
            const auto it = entries_.find(connection);
            if (it == entries_.end())
                return;
            idle = it->idle;
            entries_.erase(it);
        }
        drop(idle);
    }

    // The other connections of this thread that keep a hold on the key: only this thread
    // may send statements on them.
    QList<Database*> keepersOnThisThread(qint64 key, quint64 except) {
        QMutexLocker lock(&mutex_);
        QList<Database*> keepers;
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
            if (it.key() != except && it->thread == QThread::currentThread() &&
                it->keys.contains(key))
                keepers << it->database;
        return keepers;
    }

    // Lets go of every hold the connection keeps, in one statement.
    void releaseKept(Database& database) {
        if (!database.isConnected())
            return;
        const QList<qint64> keys = takeAll(database.connectionId());
        if (keys.isEmpty())
            return;
        QStringList calls;
        for (int i = 0; i < keys.size(); ++i)
            calls << QStringLiteral("pg_advisory_unlock_shared(?)");
        QSqlQuery& query = database.statement(QStringLiteral("SELECT ") + calls.join(u", "));
        for (qint64 key : keys)
            query.addBindValue(key);
        const bool done = query.exec();
        query.finish();
        if (!done) {
            giveBack(database, keys);
            database.fail(query, {});
        }
    }

private:
    struct Entry {
        Database* database = nullptr;
        QThread* thread = nullptr;
        QSet<qint64> keys;
        QObject* idle = nullptr; // the receiver of the release at the next idle moment
        bool releaseQueued = false;
    };

    LingeringLocks() = default;
    ~LingeringLocks() {
        for (const Entry& entry : std::as_const(entries_))
            drop(entry.idle);
    }

    static void drop(QObject* idle) {
        if (!idle)
            return;
        if (idle->thread() == QThread::currentThread())
            delete idle;
        else
            idle->deleteLater();
    }

    void releaseAtIdle(quint64 connection) {
        Database* database = nullptr;
        {
            QMutexLocker lock(&mutex_);
            const auto it = entries_.find(connection);
            if (it == entries_.end())
                return;
            it->releaseQueued = false;
            if (it->thread != QThread::currentThread())
                return;
            database = it->database;
        }
        try {
            releaseKept(*database);
        } catch (...) {
            // Kept for the next statement or the connection's end.
        }
    }

    QMutex mutex_;
    QHash<quint64, Entry> entries_;
};

// Runs one lock function, kept prepared on the connection: every open and close of a
// table calls one, so each is one round trip, which also lets go of the holds the
// connection kept after their last close. A statement that fails is the layer's error.
bool runLockCall(Database& database, const QString& call, const QVariantList& values) {
    const QList<qint64> kept = LingeringLocks::instance().takeAll(database.connectionId());
    QString sql = QStringLiteral("SELECT ") + call;
    for (int i = 0; i < kept.size(); ++i)
        sql += QStringLiteral(", pg_advisory_unlock_shared(?)");
    QSqlQuery& query = database.statement(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    for (qint64 key : kept)
        query.addBindValue(key);
    if (!query.exec()) {
        LingeringLocks::instance().giveBack(database, kept);
        database.fail(query, {});
    }
    const bool result = query.next() && query.value(0).toBool();
    query.finish();
    return result;
}

// Before an exclusive try: the holds other connections of this thread keep on the table
// are no use of it, so they go first.
void releaseKeptElsewhere(Database& database, qint64 key) {
    LingeringLocks& lingering = LingeringLocks::instance();
    for (Database* keeper : lingering.keepersOnThisThread(key, database.connectionId())) {
        try {
            lingering.releaseKept(*keeper);
        } catch (const DbError&) {
            // That connection's trouble is its own; the try below tells what is free.
        }
    }
}

} // namespace

// What the cursors of one connection hold, so that they conflict with each other: the
// server grants a second lock to the connection that already has it. Connections belong
// to a thread, and so does the registry of their holds.
struct PgAdvisoryLockManager::Registry {
    struct TableHolds {
        int shared = 0;
        bool exclusive = false;
        QHash<qint64, const void*> rows; // row key -> the cursor's lock that edits it
    };
    // (connection, table key)
    QHash<QPair<quint64, qint64>, TableHolds> tables;
    // The cursors' holds now taken, to end them with their session.
    QSet<PgTableLock*> live;

    static const std::shared_ptr<Registry>& ofThisThread() {
        static thread_local const std::shared_ptr<Registry> registry = std::make_shared<Registry>();
        return registry;
    }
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
            if (mode_ == OpenMode::Exclusive) {
                if (free)
                    releaseKeptElsewhere(database_, tableKey_);
                granted = free && call(QStringLiteral("pg_try_advisory_lock(?)"), {tableKey_});
            } else {
                granted =
                    !holds.exclusive &&
                    (holds.shared > 0 || LingeringLocks::instance().reuse(connection_, tableKey_) ||
                     call(QStringLiteral("pg_try_advisory_lock_shared(?)"), {tableKey_}));
            }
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
        registry_->live.insert(this);
    }

    ~PgTableLock() override {
        registry_->live.remove(this);
        try {
            release();
        } catch (...) {
        }
    }

    bool heldFor(const Database& database) const {
        return &database_ == &database && connection_ == database.connectionId();
    }

    // The session ends before its cursor: the hold ends now, and the cursor holds nothing
    // more (as when its connection closed). False when the server could not be told.
    bool endWithSession() {
        registry_->live.remove(this);
        bool done = true;
        ending_ = true;
        try {
            release();
        } catch (...) {
            done = false;
        }
        connection_ = 0;
        return done;
    }

    void lockRow(std::int64_t rowKey) override {
        requireSameConnection();
        Registry::TableHolds& holds = registry_->tables[slot()];
        const void* holder = holds.rows.value(rowKey, nullptr);
        if (holder == this)
            return;
        if (holder ||
            !call(QStringLiteral("pg_try_advisory_lock(?, ?)"), {rowClass_, rowObjectKey(rowKey)}))
            throw recordLockedError(table_);
        holds.rows.insert(rowKey, this);
    }

    void unlockRow(std::int64_t rowKey) override {
        auto it = registry_->tables.find(slot());
        if (it == registry_->tables.end() || it->rows.value(rowKey, nullptr) != this)
            return;
        it->rows.remove(rowKey);
        if (stillConnected())
            call(QStringLiteral("pg_advisory_unlock(?, ?)"), {rowClass_, rowObjectKey(rowKey)});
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
            QStringLiteral("EXISTS (SELECT 1 FROM pg_locks WHERE locktype = 'advisory' "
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
                call(QStringLiteral("pg_advisory_unlock(?, ?)"),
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
        if (!last || !connected)
            return;
        if (mode_ == OpenMode::Exclusive)
            call(QStringLiteral("pg_advisory_unlock(?)"), {tableKey_});
        else if (!ending_ && LingeringLocks::mayKeep())
            LingeringLocks::instance().keep(database_, tableKey_);
        else
            call(QStringLiteral("pg_advisory_unlock_shared(?)"), {tableKey_});
    }

    Database& database_;
    QString table_;
    OpenMode mode_;
    std::shared_ptr<Registry> registry_;
    qint64 tableKey_;
    qint32 rowClass_;
    quint64 connection_ = 0;
    bool ending_ = false;
};

} // namespace

PgAdvisoryLockManager::PgAdvisoryLockManager() {
    // Made before any session that could keep a hold, so it outlives them all.
    LingeringLocks::instance();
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
    return std::make_unique<PgTableLock>(database, table, mode, Registry::ofThisThread());
}

int PgAdvisoryLockManager::drawNumbers(Database& database, const QString& table,
                                       const QString& field, int count) {
    database.connection();
    const qint64 key = tableKey(database.remoteName(), table);
    // A cursor of this program on the same connection is not refused by the server.
    if (!Registry::ofThisThread()->tables.contains({database.connectionId(), key})) {
        releaseKeptElsewhere(database, key);
        if (const std::optional<int> first = database.drawNumbersIf(
                table, field, count, QStringLiteral("pg_try_advisory_xact_lock(?)"), {key}))
            return *first;
    }
    // Refused, or a counter without its record: held the long way, which tells which.
    return LockManager::drawNumbers(database, table, field, count);
}

void PgAdvisoryLockManager::connectionClosed(quint64 connectionId) {
    LingeringLocks::instance().forget(connectionId);
}

bool PgAdvisoryLockManager::sessionEnds(Database& database) noexcept {
    bool done = true;
    const std::shared_ptr<Registry>& registry = Registry::ofThisThread();
    const QSet<PgTableLock*> live = registry->live;
    for (PgTableLock* lock : live)
        if (registry->live.contains(lock) && lock->heldFor(database))
            done = lock->endWithSession() && done;
    try {
        LingeringLocks::instance().releaseKept(database);
    } catch (...) {
        done = false;
    }
    LingeringLocks::instance().forgetDatabase(database);
    return done;
}

} // namespace vnt::db
