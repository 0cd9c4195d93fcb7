#pragma once

#include "platform/db/Export.h"

#include "platform/db/Dialect.h"
#include "platform/db/FieldList.h"
#include "platform/db/LockManager.h"
#include "platform/db/Schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

VNT_DB_API_BEGIN
namespace vnt::db {

class Session;

// How long a statement waits for another program's write to end before the engine gives
// up with "busy"; waits of the layer's own for another program follow the same time.
constexpr int kBusyTimeoutMs = 5000;

// Where a remote session finds its database server.
struct RemoteSettings {
    QString host;
    int port = 12005;
    QString user;
    QString password;
};

// Prepared statements by their text. A text is looked up at every read and runs to some
// thousands of characters for a wide table's select list: hashed with the process's seed,
// Qt hashes it with the processor's AES instructions, five times faster than unseeded.
struct StatementTextHash {
    size_t operator()(const QString& text) const noexcept {
        return qHash(text, QHashSeed::globalSeed());
    }
};
using StatementCache = std::unordered_map<QString, std::unique_ptr<QSqlQuery>, StatementTextHash>;

// One database: a local folder (one SQLite file in it) or a database on the server. The
// connection opens at the first use and holds no transaction between statements.
class Database {
public:
    Database(Session& session, const QString& alias);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Session& session() const { return session_; }
    QString alias() const { return alias_; }

    // Rebinding closes the connection; the next use opens the new place.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    void setRemoteName(const QString& name);
    QString remoteName() const { return remoteName_; }
    // Where the tables are, for messages: the folder or the remote name.
    QString location() const;

    // Opens the database only to read: a local file is opened read-only and never made, so
    // a database that is not there is DbError(NoDatabase) instead of a new empty file.
    // A change closes the connection; the next use opens it the new way.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // Makes the place of the database when it is missing: the folder, or the database on
    // the server under its remote name (spaces and all). Throws DbError(Connection).
    void createIfMissing();

    bool isConnected() const;
    // Different for every connection this program opens, so that a lock can tell whether
    // the connection it was taken on is still the one in use.
    quint64 connectionId() const { return connectionId_; }
    void close();
    // The open connection; throws DbError(Connection) when it cannot be opened.
    QSqlDatabase& connection();
    const Dialect& dialect() const;

    // The catalogue. Table names without regard to case, with or without ".dat".
    QStringList tableNames();
    bool tableExists(const QString& table);
    // The stored definition; throws DbError(TableMissing).
    std::shared_ptr<const TableDef> tableDef(const QString& table);
    // Throws DbError(TableExists) when the table is there and replace is false.
    void createTable(const TableDef& def, bool replace = false);
    void dropTable(const QString& table);
    void addField(const QString& table, const FieldDef& field);
    // The field layout of a definition this database gave, built at its first use and
    // kept while the definition is.
    std::shared_ptr<const FieldLayout> fieldLayout(const TableDef& def);

    // Begins a transaction for work that writes many rows at once (an import). On SQLite it
    // takes the write lock at once, waiting the busy time-out for it: a transaction begun
    // by a read could not write after another program's write and would fail half-way.
    // Ends with connection().commit() or rollback(). The error, or none.
    QSqlError beginWriteTransaction();
    // A prepared statement kept for reuse; callers finish() it when done.
    QSqlQuery& statement(const QString& sql);
    // Runs a statement with bound values; throws DbError on failure.
    void exec(const QString& sql, const QVariantList& values = {});
    // Hands out the number a counter field of a table's first record stands at and raises
    // it in one statement, so that the database itself orders two programs that both
    // believe they hold the counter (a lock file on a share that does not pass locks on);
    // a counter below 1 starts at 1, a table without a record gets one. The number counts
    // once the raise is committed. The caller holds the table to itself.
    int drawNumber(const QString& table, const QString& field);
    // The same for a block of count numbers in one statement: returns the first, the
    // counter stands after the last. Work that needs many numbers inside a transaction of
    // its own draws them before it begins, so that no other program waits on the counter.
    int drawNumbers(const QString& table, const QString& field, int count);
    // The same raise only while a guard holds: an SQL condition with bound values (no
    // text from outside), evaluated once before the raise. Nothing when the guard did not
    // hold or the table has no record.
    std::optional<int> drawNumbersIf(const QString& table, const QString& field, int count,
                                     const QString& guard, const QVariantList& guardValues);
    // Reads a writing statement to its end and checks it: the engine commits a statement
    // outside a transaction only once it has run to its end (SQLite when it is stepped to
    // its end, PostgreSQL after the returned rows), so a row or number it returned counts
    // only after this. A failed commit (disk full, I/O error, a lost server) is thrown.
    void finishWrite(QSqlQuery& query, const QString& table);
    // Turns a failed statement into the layer's error.
    [[noreturn]] void fail(const QSqlQuery& query, const QString& table) const;
    [[noreturn]] void fail(const QSqlError& error, const QString& table) const;

    // The rows read from a table (values of rows, or their keys) through the cursors of
    // this database since it was made or the count reset: the work a screen does,
    // counted the same on every run.
    qint64 rowsRead(const QString& table) const;
    void resetRowsRead();
    // The count of one table, for the cursors to add to; stays at its address.
    qint64& rowsReadCounter(const QString& table);
    // Beside it, the field values those rows brought (the row keys not counted), reset with
    // the rows: a view that reads only some fields brings only theirs.
    qint64 valuesRead(const QString& table) const;
    qint64& valuesReadCounter(const QString& table);

    // The file of a local database inside its folder.
    static QString fileName();
    // "Exer.DAT", "exer" and "/x/data/EXER.dat" all name the table "exer".
    static QString plainTableName(const QString& nameOrPath);

    struct Catalogue;
    struct ServerLink;

private:
    void forgetDefinitions();
    QSqlDatabase& openLocal();
    QSqlDatabase& attachServer();
    void detachServer();
    void dropStatements();
    std::optional<int> raiseCounter(const QString& table, const QString& field, int count,
                                    const QString& guard, const QVariantList& guardValues);

    Session& session_;
    QString alias_;
    QString folder_;
    QString remoteName_;
    bool readOnly_ = false;
    QString connectionName_;
    QSqlDatabase db_; // a local database's own connection
    // A server database's connection: the one this process keeps for the database, the
    // account and the session's name, shared by the sessions of that name (the program's
    // and its plug-ins') on this thread.
    std::shared_ptr<ServerLink> server_;
    quint64 connectionId_ = 0;
    // The table definitions and field layouts read on the connection; a kept server
    // connection keeps them for the next session.
    std::shared_ptr<Catalogue> catalogue_;
    StatementCache statements_;
    quint64 statementsGeneration_ = 0;
    std::unordered_map<QString, qint64> rowsRead_;
    std::unordered_map<QString, qint64> valuesRead_;
};

// The engine session of one module (a program, or a plug-in inside the pupil program):
// its databases, local (a connection of their own) or on a server. On a server, the
// sessions of one name on one thread share the process's connection to a database (the
// pupil program and the plug-ins it calls, all "Default", hold one per database), and
// the connection outlives them for the next; a session of another name is another
// holder of locks, as another program is. A session's locks end with it either way.
class Session {
public:
    explicit Session(const QString& name = QStringLiteral("Default"));
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QString name() const { return name_; }
    // Unique per session object; names its local connections.
    QString connectionPrefix() const { return prefix_; }

    void setLocal();
    void setRemote(const RemoteSettings& settings);
    bool isRemote() const { return remote_; }
    const RemoteSettings& remoteSettings() const { return remoteSettings_; }

    // The database with this alias (without regard to case), made when missing.
    Database& database(const QString& alias);
    Database* findDatabase(const QString& alias) const;
    // The database of a local folder, for tables named by their full path.
    Database& databaseForFolder(const QString& folder);

    // Lock files in local mode and advisory locks on the server in remote mode, unless
    // another manager is set; setting none returns to these.
    void setLockManager(std::shared_ptr<LockManager> manager);
    LockManager& lockManager() const;

    // Closes every connection (tables reopen them at their next use).
    void closeAll();

private:
    QString name_;
    QString prefix_;
    bool remote_ = false;
    RemoteSettings remoteSettings_;
    std::vector<std::unique_ptr<Database>> databases_;
    std::shared_ptr<LockManager> lockManager_;
    std::shared_ptr<LockManager> fileLocks_;
    std::shared_ptr<LockManager> serverLocks_;
};

// Closes the server connections no session uses any more. They close by themselves when
// the application object goes; a program that must end them sooner (before a server's
// database is dropped) calls this.
void closeKeptConnections();

// How many server connections this process holds open now, in use or kept.
int openServerConnections();

} // namespace vnt::db
VNT_DB_API_END

namespace vnt::db {

// The default session of this module: the program's, or a plug-in's own (it is linked into
// each module, not shared through the layer's library).
Session& defaultSession();

} // namespace vnt::db
