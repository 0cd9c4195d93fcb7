#include "platform/db/Session.h"

#include "platform/db/DbError.h"
#include "platform/db/FileLockManager.h"
#include "platform/db/PgLockManager.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt::db {

namespace {

const Dialect& sqliteDialect() {
    static const std::unique_ptr<Dialect> dialect = makeSqliteDialect();
    return *dialect;
}

const Dialect& postgresDialect() {
    static const std::unique_ptr<Dialect> dialect = makePostgresDialect();
    return *dialect;
}

QString nextSessionPrefix(const QString& name) {
    static QAtomicInteger<int> counter;
    return QStringLiteral("vnt-%1-%2").arg(name).arg(counter.fetchAndAddRelaxed(1) + 1);
}

quint64 nextConnectionId() {
    static QAtomicInteger<quint64> connections;
    return connections.fetchAndAddRelaxed(1) + 1;
}

// The client library's own view of a server connection, read without a round trip. The
// library is the one Qt's driver loaded; where it cannot be found, the server is asked.
struct ClientLibrary {
    int (*status)(const void*) = nullptr;            // 0: the connection is good
    int (*transactionStatus)(const void*) = nullptr; // 0: idle, 2: in a block, 3: failed block
    int (*socket)(const void*) = nullptr;

    static const ClientLibrary* get() {
        static const ClientLibrary* found = []() -> const ClientLibrary* {
            void* lib = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
            if (!lib)
                return nullptr;
            static ClientLibrary api;
            api.status = reinterpret_cast<int (*)(const void*)>(dlsym(lib, "PQstatus"));
            api.transactionStatus =
                reinterpret_cast<int (*)(const void*)>(dlsym(lib, "PQtransactionStatus"));
            api.socket = reinterpret_cast<int (*)(const void*)>(dlsym(lib, "PQsocket"));
            if (!api.status || !api.transactionStatus || !api.socket)
                return nullptr;
            return &api;
        }();
        return found;
    }

    static const void* handleOf(const QSqlDatabase& db) {
        if (!db.driver())
            return nullptr;
        const QVariant handle = db.driver()->handle();
        // The driver names the client library's connection by its struct.
        if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 &&
                                  qstrcmp(handle.typeName(), "pg_conn*") != 0))
            return nullptr;
        return *static_cast<void* const*>(handle.constData());
    }
};

enum class LinkState { Idle, InTransaction, Broken };

// Whether a statement or transaction is still open on the connection. The server is asked
// only without the client library: the first statement of a transaction starts it, so
// only inside a block begun earlier do the two times differ.
LinkState linkState(const QSqlDatabase& db) {
    const ClientLibrary* api = ClientLibrary::get();
    if (const void* conn = api ? ClientLibrary::handleOf(db) : nullptr) {
        if (api->status(conn) != 0)
            return LinkState::Broken;
        switch (api->transactionStatus(conn)) {
        case 0:
            return LinkState::Idle;
        case 2:
        case 3:
            return LinkState::InTransaction;
        case 1:
            // A result still being read: the statement below makes the driver finish it.
            break;
        default:
            return LinkState::Broken;
        }
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT transaction_timestamp() = statement_timestamp()")) ||
        !query.next())
        return LinkState::Broken;
    return query.value(0).toBool() ? LinkState::Idle : LinkState::InTransaction;
}

// Whether a connection that waited unused is still there. The server says it ended one (a
// restart, an administrator) by writing on it, so a connection with nothing to read and
// no open transaction is taken without a round trip; any other is asked.
bool stillThere(const QSqlDatabase& db) {
    if (!db.isOpen())
        return false;
    const ClientLibrary* api = ClientLibrary::get();
    if (const void* conn = api ? ClientLibrary::handleOf(db) : nullptr) {
        if (api->status(conn) != 0)
            return false;
        pollfd fd{api->socket(conn), POLLIN, 0};
        if (fd.fd >= 0 && ::poll(&fd, 1, 0) == 0 && api->transactionStatus(conn) == 0)
            return true;
    }
    QSqlQuery ping(db);
    return ping.exec(QStringLiteral("SELECT 1"));
}

// Why the server could not be used, from the client library's text (English, or the
// user's language for what the client itself says).
DbError serverRefusal(const RemoteSettings& server, const QString& database,
                      const QString& detail) {
    const auto says = [&](std::initializer_list<const char*> parts) {
        for (const char* part : parts)
            if (detail.contains(QLatin1String(part), Qt::CaseInsensitive))
                return true;
        return false;
    };
    if (says({"authentication failed", "no password supplied", "role \"", "authenticatie",
              "wachtwoord"}))
        return DbError(DbError::Code::Connection,
                       QStringLiteral("De databaseserver %1 weigert de gebruiker \"%2\": de "
                                      "gebruikersnaam of het wachtwoord klopt niet.")
                           .arg(server.host, server.user),
                       detail);
    if (says({"does not exist", "bestaat niet"}))
        return DbError(DbError::Code::Connection,
                       QStringLiteral("De database \"%1\" bestaat niet op de databaseserver %2.")
                           .arg(database, server.host),
                       detail);
    return DbError(DbError::Code::Connection, ServerUnreachableText(server.host, server.port),
                   detail);
}

// Every program writes in the data folder (lock files, the engine's journal), so one it may
// not write fails at once with where and why; otherwise the engine's reads fail later and
// look like missing tables, and a teacher would think the data gone.
void checkFolderWritable(const QString& folder, const QString& file) {
    const QByteArray native = QFile::encodeName(folder);
    if (::access(native.constData(), W_OK | X_OK) != 0)
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("In de databasemap \"%1\" kan niet geschreven worden; de "
                                     "gegevens zelf zijn er nog. Vraag de beheerder om "
                                     "schrijfrechten op deze map.")
                          .arg(folder),
                      QString::fromLocal8Bit(std::strerror(errno)));
    const QString path = QDir(folder).filePath(file);
    const QByteArray nativeFile = QFile::encodeName(path);
    if (::access(nativeFile.constData(), F_OK) == 0 && ::access(nativeFile.constData(), W_OK) != 0)
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("Het databasebestand \"%1\" kan niet beschreven worden; "
                                     "de gegevens zelf zijn er nog. Vraag de beheerder om "
                                     "schrijfrechten op dit bestand.")
                          .arg(path),
                      QString::fromLocal8Bit(std::strerror(errno)));
}

// The database and the files SQLite makes beside it (its write-ahead log, shared memory and
// journal) are opened by name and followed through a link. In a data folder other accounts
// can write, a link planted under one of those names would have the database write into the
// file it names: such a link is taken away before the database is opened, never followed.
void removePlantedLinks(const QString& folder, const QString& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const QString path = QDir(folder).filePath(file + QLatin1String(suffix));
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        if (::unlink(native.constData()) != 0 && errno != ENOENT)
            throw DbError(DbError::Code::Connection,
                          QStringLiteral("In de databasemap staat een verwijzing \"%1\" waar "
                                         "de database een eigen bestand maakt. Vraag de "
                                         "beheerder om die verwijzing weg te halen.")
                              .arg(path),
                          QString::fromLocal8Bit(std::strerror(errno)));
        qWarning().noquote() << "a link in the database folder was taken away:" << path;
    }
}

} // namespace

struct Database::Catalogue {
    QHash<QString, std::shared_ptr<const TableDef>> definitions;
    QHash<const TableDef*, std::shared_ptr<const FieldLayout>> layouts;
    // Raised when a table's columns change: statements prepared before are not reused.
    quint64 generation = 1;

    void forget() {
        definitions.clear();
        layouts.clear();
        ++generation;
    }
};

// A server connection of this process, for one database, account, session name and thread.
struct Database::ServerLink {
    QString key;
    QThread* thread = nullptr;
    QString qtName; // its name in Qt's list of connections, new for every open
    QSqlDatabase db;
    quint64 id = 0; // 0 while closed
    std::vector<Database*> users;
    std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
    // The kept statements of the last session that let go of it, for the next one.
    StatementCache spare;
    quint64 spareGeneration = 0;

    void open(const RemoteSettings& server, const QString& database, const Dialect& dialect) {
        static QAtomicInteger<quint64> opened;
        qtName = QStringLiteral("vnt-server-%1").arg(opened.fetchAndAddRelaxed(1) + 1);
        QSqlDatabase connection = QSqlDatabase::addDatabase(dialect.driverName(), qtName);
        connection.setHostName(server.host);
        connection.setPort(server.port);
        connection.setUserName(server.user);
        // Without a password the client library looks in the user's password file.
        connection.setPassword(server.password);
        connection.setDatabaseName(database);
        connection.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!connection.open()) {
            const QString detail = connection.lastError().text();
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(qtName);
            throw serverRefusal(server, database, detail);
        }
        dialect.configure(connection);
        db = connection;
        id = nextConnectionId();
    }

    // Ends the connection on the server: whatever it held there goes with it. The sessions
    // still on it drop their statements and open it again at their next use.
    void close() {
        if (!id)
            return;
        PgAdvisoryLockManager::connectionClosed(id);
        id = 0;
        spare.clear();
        for (Database* user : users)
            user->dropStatements();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(qtName);
    }
};

namespace {

// The server connections this process keeps, by database, account, session name and thread.
class ServerLinks {
public:
    using Link = Database::ServerLink;

    static ServerLinks& instance() {
        static ServerLinks links;
        return links;
    }

    std::shared_ptr<Link> linkFor(const QString& key) {
        QMutexLocker lock(&mutex_);
        std::shared_ptr<Link>& link = links_[key];
        if (!link) {
            link = std::make_shared<Link>();
            link->key = key;
            link->thread = QThread::currentThread();
        }
        return link;
    }

    // A connection no session uses stays open for the next only on the application's own
    // thread, whose end closes it while Qt's drivers are still there.
    static bool mayKeep(const Link& link) {
        QCoreApplication* app = QCoreApplication::instance();
        return app && link.thread == app->thread() && link.thread == QThread::currentThread();
    }

    void kept() {
        QMutexLocker lock(&mutex_);
        if (!closeAtExitRegistered_) {
            closeAtExitRegistered_ = true;
            qAddPostRoutine(closeKeptConnections);
        }
    }

    void remove(const std::shared_ptr<Link>& link) {
        QMutexLocker lock(&mutex_);
        const auto it = links_.find(link->key);
        if (it != links_.end() && *it == link)
            links_.erase(it);
    }

    void closeIdle() {
        std::vector<std::shared_ptr<Link>> idle;
        {
            QMutexLocker lock(&mutex_);
            closeAtExitRegistered_ = false;
            for (auto it = links_.begin(); it != links_.end();) {
                if ((*it)->users.empty() && (*it)->thread == QThread::currentThread()) {
                    idle.push_back(*it);
                    it = links_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const auto& link : idle)
            link->close();
    }

    int openCount() {
        QMutexLocker lock(&mutex_);
        return int(std::count_if(links_.cbegin(), links_.cend(),
                                 [](const std::shared_ptr<Link>& link) { return link->id != 0; }));
    }

private:
    QMutex mutex_;
    QHash<QString, std::shared_ptr<Link>> links_;
    bool closeAtExitRegistered_ = false;
};

} // namespace

void closeKeptConnections() {
    ServerLinks::instance().closeIdle();
}

int openServerConnections() {
    return ServerLinks::instance().openCount();
}

Database::Database(Session& session, const QString& alias)
    : session_(session), alias_(alias),
      connectionName_(session.connectionPrefix() + QLatin1Char('/') + alias) {
}

Database::~Database() {
    close();
}

void Database::setFolder(const QString& folder) {
    if (folder == folder_)
        return;
    close();
    folder_ = folder;
}

void Database::setReadOnly(bool readOnly) {
    if (readOnly == readOnly_)
        return;
    close();
    readOnly_ = readOnly;
}

void Database::setRemoteName(const QString& name) {
    if (name == remoteName_)
        return;
    close();
    remoteName_ = name;
}

QString Database::location() const {
    return session_.isRemote() ? remoteName_ : folder_;
}

bool Database::isConnected() const {
    if (server_)
        return server_->id != 0 && server_->id == connectionId_ && server_->db.isOpen();
    return db_.isValid() && db_.isOpen();
}

void Database::dropStatements() {
    statements_.clear();
}

void Database::close() {
    detachServer();
    if (db_.isValid()) {
        PgAdvisoryLockManager::connectionClosed(connectionId_);
        statements_.clear();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    statements_.clear();
    catalogue_.reset();
    connectionId_ = 0;
}

// The session lets go of its server connection: its locks end now, as they would with a
// connection of its own, and a transaction it left open is not handed on. What it read
// of the tables and the statements it prepared stay with the connection for the next.
void Database::detachServer() {
    if (!server_)
        return;
    ServerLink& link = *server_;
    bool clean = true;
    if (isConnected()) {
        clean = PgAdvisoryLockManager::sessionEnds(*this);
        switch (linkState(link.db)) {
        case LinkState::Idle:
            break;
        case LinkState::InTransaction:
            // Closing would end the locks of the other sessions on it as well; they are
            // left their connection, without the transaction.
            if (link.users.size() > 1 && clean)
                clean = link.db.rollback() && linkState(link.db) == LinkState::Idle;
            else
                clean = false;
            break;
        case LinkState::Broken:
            clean = false;
            break;
        }
        if (clean && link.spare.empty() && catalogue_ &&
            statementsGeneration_ == link.catalogue->generation) {
            link.spare = std::move(statements_);
            link.spareGeneration = statementsGeneration_;
        }
    }
    statements_.clear();
    std::erase(link.users, this);
    const std::shared_ptr<ServerLink> left = std::move(server_);
    catalogue_.reset();
    connectionId_ = 0;
    if (!clean)
        left->close();
    if (left->users.empty()) {
        if (left->id && ServerLinks::mayKeep(*left)) {
            ServerLinks::instance().kept();
        } else {
            left->close();
            ServerLinks::instance().remove(left);
        }
    }
}

const Dialect& Database::dialect() const {
    return session_.isRemote() ? postgresDialect() : sqliteDialect();
}

QSqlDatabase& Database::connection() {
    if (session_.isRemote()) {
        if (server_ && server_->id == connectionId_ && connectionId_ && server_->db.isOpen())
            return server_->db;
        return attachServer();
    }
    if (db_.isValid() && db_.isOpen())
        return db_;
    return openLocal();
}

// The session takes the process's connection to the database (opened when there is none),
// once it is seen to be still there: one the server ended meanwhile is replaced without a
// word to the user.
QSqlDatabase& Database::attachServer() {
    if (db_.isValid())
        close();
    const RemoteSettings& remote = session_.remoteSettings();
    if (remote.host.trimmed().isEmpty())
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("Het adres van de databaseserver is niet ingesteld "
                                     "(\"Server Address\" in dbsrvr.ini)."));
    const bool arriving = !server_;
    if (arriving) {
        const QString key = QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n%7")
                                .arg(reinterpret_cast<quintptr>(QThread::currentThread()))
                                .arg(session_.name(), remote.host)
                                .arg(remote.port)
                                .arg(remote.user, remote.password, remoteName_);
        server_ = ServerLinks::instance().linkFor(key);
        server_->users.push_back(this);
    }
    ServerLink& link = *server_;
    if (link.id && (arriving || !link.db.isOpen()) && !stillThere(link.db))
        link.close();
    if (!link.id) {
        try {
            link.open(remote, remoteName_, dialect());
        } catch (...) {
            detachServer();
            throw;
        }
    }
    if (connectionId_ != link.id) {
        statements_.clear();
        connectionId_ = link.id;
    }
    catalogue_ = link.catalogue;
    if (statements_.empty() && !link.spare.empty() &&
        link.spareGeneration == catalogue_->generation) {
        statements_ = std::move(link.spare);
        statementsGeneration_ = link.spareGeneration;
    }
    link.spare.clear();
    if (statements_.empty())
        statementsGeneration_ = catalogue_->generation;
    return link.db;
}

QSqlDatabase& Database::openLocal() {
    close();
    if (folder_.isEmpty() || !QFileInfo(folder_).isDir())
        throw DbError(readOnly_ ? DbError::Code::NoDatabase : DbError::Code::Connection,
                      QStringLiteral("De databasemap \"%1\" bestaat niet.").arg(folder_));
    if (readOnly_ && !QFileInfo(QDir(folder_).filePath(fileName())).isFile())
        throw DbError(DbError::Code::NoDatabase,
                      QStringLiteral("In de databasemap \"%1\" staat geen database.").arg(folder_));
    checkFolderWritable(folder_, fileName());
    removePlantedLinks(folder_, fileName());
    const Dialect& d = dialect();
    QSqlDatabase db = QSqlDatabase::addDatabase(d.driverName(), connectionName_);
    db.setDatabaseName(QDir(folder_).filePath(fileName()));
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (readOnly_)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        const QString detail = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("Kan de database \"%1\" niet openen.").arg(location()),
                      detail);
    }
    d.configure(db);
    db_ = db;
    connectionId_ = nextConnectionId();
    catalogue_ = std::make_shared<Catalogue>();
    statementsGeneration_ = catalogue_->generation;
    return db_;
}

void Database::createIfMissing() {
    if (!session_.isRemote()) {
        if (folder_.isEmpty() || !QDir().mkpath(folder_))
            throw DbError(
                DbError::Code::Connection,
                QStringLiteral("De databasemap \"%1\" kan niet gemaakt worden.").arg(folder_));
        return;
    }
    if (remoteName_.isEmpty())
        throw DbError(
            DbError::Code::Connection,
            QStringLiteral("De database \"%1\" heeft geen naam op de databaseserver.").arg(alias_));
    const RemoteSettings& remote = session_.remoteSettings();
    if (remote.host.trimmed().isEmpty())
        connection(); // reports the missing address
    // The server's own maintenance database is where databases are made.
    const QString name = connectionName_ + QStringLiteral("/create");
    QString refusal; // the server's text when it could not be reached
    QString failure; // the server's text when it refused the database
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(dialect().driverName(), name);
        admin.setHostName(remote.host);
        admin.setPort(remote.port);
        admin.setUserName(remote.user);
        admin.setPassword(remote.password);
        admin.setDatabaseName(QStringLiteral("postgres"));
        admin.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!admin.open()) {
            refusal = admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            query.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
            query.addBindValue(remoteName_);
            if (!query.exec() || (!query.next() && !query.exec(QStringLiteral("CREATE DATABASE ") +
                                                               dialect().quote(remoteName_))))
                failure = query.lastError().text();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!refusal.isEmpty())
        throw serverRefusal(remote, QStringLiteral("postgres"), refusal);
    if (!failure.isEmpty())
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("De database \"%1\" kan niet gemaakt worden op de "
                                     "databaseserver %2.")
                          .arg(remoteName_, remote.host),
                      failure);
}

QString Database::fileName() {
    return QStringLiteral("tables.sqlite");
}

QString Database::plainTableName(const QString& nameOrPath) {
    QString name = nameOrPath;
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    if (name.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        name.chop(4);
    return name.toLower();
}

qint64 Database::rowsRead(const QString& table) const {
    const auto it = rowsRead_.find(plainTableName(table));
    return it == rowsRead_.end() ? 0 : it->second;
}

void Database::resetRowsRead() {
    for (auto& [table, count] : rowsRead_)
        count = 0;
    for (auto& [table, count] : valuesRead_)
        count = 0;
}

qint64& Database::rowsReadCounter(const QString& table) {
    return rowsRead_[plainTableName(table)];
}

qint64 Database::valuesRead(const QString& table) const {
    const auto it = valuesRead_.find(plainTableName(table));
    return it == valuesRead_.end() ? 0 : it->second;
}

qint64& Database::valuesReadCounter(const QString& table) {
    return valuesRead_[plainTableName(table)];
}

QStringList Database::tableNames() {
    return dialect().tableNames(connection());
}

bool Database::tableExists(const QString& table) {
    TableDef def;
    const QString name = plainTableName(table);
    QSqlDatabase& db = connection();
    if (catalogue_->definitions.contains(name))
        return true;
    return dialect().readTable(db, name, def);
}

std::shared_ptr<const TableDef> Database::tableDef(const QString& table) {
    const QString name = plainTableName(table);
    QSqlDatabase& db = connection();
    if (auto found = catalogue_->definitions.value(name))
        return found;
    auto def = std::make_shared<TableDef>();
    if (!dialect().readTable(db, name, *def))
        throw DbError(DbError::Code::TableMissing,
                      QStringLiteral("De tabel \"%1\" bestaat niet in de database \"%2\".")
                          .arg(table, location()));
    catalogue_->definitions.insert(name, def);
    return def;
}

void Database::createTable(const TableDef& def, bool replace) {
    if (tableExists(def.name)) {
        if (!replace)
            throw DbError(DbError::Code::TableExists,
                          QStringLiteral("De tabel \"%1\" bestaat al in de database \"%2\".")
                              .arg(def.name, location()));
        dropTable(def.name);
    }
    forgetDefinitions();
    for (const QString& sql : dialect().createTableStatements(def))
        exec(sql);
}

void Database::dropTable(const QString& table) {
    forgetDefinitions();
    exec(QStringLiteral("DROP TABLE IF EXISTS ") +
         dialect().quote(Dialect::storedTableName(plainTableName(table))));
}

void Database::addField(const QString& table, const FieldDef& field) {
    forgetDefinitions();
    exec(dialect().addColumnStatement(plainTableName(table), field));
}

std::shared_ptr<const FieldLayout> Database::fieldLayout(const TableDef& def) {
    if (catalogue_)
        if (auto found = catalogue_->layouts.value(&def))
            return found;
    auto layout = std::make_shared<const FieldLayout>(makeFieldLayout(def, dialect()));
    // Only a definition this database keeps may be remembered by its address.
    if (catalogue_ && catalogue_->definitions.value(plainTableName(def.name)).get() == &def)
        catalogue_->layouts.insert(&def, layout);
    return layout;
}

void Database::forgetDefinitions() {
    connection();
    // For every session on the connection; statements prepared against the old columns
    // must not be reused.
    catalogue_->forget();
    statements_.clear();
    statementsGeneration_ = catalogue_->generation;
}

QSqlError Database::beginWriteTransaction() {
    QSqlDatabase& db = connection();
    if (session_.isRemote())
        return db.transaction() ? QSqlError() : db.lastError();
    QSqlQuery begin(db);
    return begin.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : begin.lastError();
}

QSqlQuery& Database::statement(const QString& sql) {
    QSqlDatabase& db = connection();
    if (statementsGeneration_ != catalogue_->generation) {
        statements_.clear();
        statementsGeneration_ = catalogue_->generation;
    }
    auto it = statements_.find(sql);
    if (it != statements_.end())
        return *it->second;
    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    if (!query->prepare(sql))
        fail(*query, {});
    return *statements_.emplace(sql, std::move(query)).first->second;
}

void Database::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery query(connection());
    if (values.isEmpty()) {
        // Statements of the schema cannot be prepared on every engine.
        if (!query.exec(sql))
            fail(query, {});
        return;
    }
    if (!query.prepare(sql))
        fail(query, {});
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        fail(query, {});
}

int Database::drawNumber(const QString& table, const QString& field) {
    return drawNumbers(table, field, 1);
}

int Database::drawNumbers(const QString& table, const QString& field, int count) {
    if (const std::optional<int> first = raiseCounter(table, field, count, {}, {}))
        return *first;
    // A counter without its record starts at 1.
    const auto def = tableDef(table);
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
             .arg(dialect().quote(def->name), dialect().quote(def->field(field)->name)),
         {qint64(count) + 1});
    return 1;
}

std::optional<int> Database::drawNumbersIf(const QString& table, const QString& field, int count,
                                           const QString& guard, const QVariantList& guardValues) {
    return raiseCounter(table, field, count, guard, guardValues);
}

std::optional<int> Database::raiseCounter(const QString& table, const QString& field, int count,
                                          const QString& guard, const QVariantList& guardValues) {
    if (count < 1)
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Er kunnen geen %1 nummers uitgedeeld worden.").arg(count));
    const auto def = tableDef(table);
    const FieldDef* counter = def->field(field);
    if (!counter)
        throw DbError(
            DbError::Code::UnknownField,
            QStringLiteral("De tabel \"%1\" heeft geen veld \"%2\".").arg(def->name, field));
    const Dialect& d = dialect();
    const QString quotedTable = d.quote(def->name);
    const QString no = d.quote(counter->name);
    const QString key = d.quote(QString::fromLatin1(Dialect::kRowKey));
    QString head, from, condition;
    if (!guard.isEmpty()) {
        head = QStringLiteral("WITH guard(ok) AS (SELECT %1) ").arg(guard);
        from = QStringLiteral(" FROM guard");
        condition = QStringLiteral("guard.ok AND ");
    }
    // Kept prepared: numbers are drawn often.
    QSqlQuery& raise = statement(
        head + QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %2 IS NULL OR %2 < 1 THEN ? + 1 "
                              "ELSE %2 + ? END%4 WHERE %5%3 = (SELECT MIN(%3) FROM %1) "
                              "RETURNING %2 - ?")
                   .arg(quotedTable, no, key, from, condition));
    for (const QVariant& v : guardValues)
        raise.addBindValue(v);
    for (int i = 0; i < 3; ++i)
        raise.addBindValue(count);
    if (!raise.exec())
        fail(raise, def->name);
    std::optional<int> number;
    if (raise.next())
        number = raise.value(0).toInt();
    // Handed out only once the raised counter is committed.
    finishWrite(raise, def->name);
    return number;
}

void Database::finishWrite(QSqlQuery& query, const QString& table) {
    while (query.next()) {
    }
    const QSqlError error = query.lastError();
    query.finish();
    if (error.type() != QSqlError::NoError)
        fail(error, table);
}

void Database::fail(const QSqlQuery& query, const QString& table) const {
    fail(query.lastError(), table);
}

void Database::fail(const QSqlError& error, const QString& table) const {
    const RemoteSettings& server = session_.remoteSettings();
    throw StatementError(error, {location(), table, session_.isRemote(), server.host, server.port});
}

Session::Session(const QString& name)
    : name_(name), prefix_(nextSessionPrefix(name)),
      fileLocks_(std::make_shared<FileLockManager>()),
      serverLocks_(std::make_shared<PgAdvisoryLockManager>()) {
}

Session::~Session() {
    databases_.clear();
}

void Session::setLocal() {
    if (remote_)
        closeAll();
    remote_ = false;
}

void Session::setRemote(const RemoteSettings& settings) {
    closeAll();
    remote_ = true;
    remoteSettings_ = settings;
}

Database* Session::findDatabase(const QString& alias) const {
    for (const auto& db : databases_)
        if (db->alias().compare(alias, Qt::CaseInsensitive) == 0)
            return db.get();
    return nullptr;
}

Database& Session::database(const QString& alias) {
    if (Database* found = findDatabase(alias))
        return *found;
    databases_.push_back(std::make_unique<Database>(*this, alias));
    return *databases_.back();
}

Database& Session::databaseForFolder(const QString& folder) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const auto& db : databases_)
        if (!remote_ && QDir::cleanPath(db->folder()) == clean)
            return *db;
    Database& db = database(QStringLiteral("folder:") + clean);
    db.setFolder(clean);
    return db;
}

void Session::setLockManager(std::shared_ptr<LockManager> manager) {
    lockManager_ = std::move(manager);
}

LockManager& Session::lockManager() const {
    if (lockManager_)
        return *lockManager_;
    return remote_ ? *serverLocks_ : *fileLocks_;
}

void Session::closeAll() {
    for (const auto& db : databases_)
        db->close();
}

} // namespace vnt::db
