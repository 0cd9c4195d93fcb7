#include "platform/db/Session.h"

#include "platform/db/DbError.h"
#include "platform/db/FileLockManager.h"
#include "platform/db/PgLockManager.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <cerrno>
#include <cstring>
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
    // Every plug-in links its own copy of this layer but shares the host's list of Qt
    // connections, so the counter's address tells the copies apart: two modules that
    // both name their session "Default" never take each other's connections.
    return QStringLiteral("vnt-%1-%2-%3")
        .arg(name)
        .arg(reinterpret_cast<quintptr>(&counter), 0, 16)
        .arg(counter.fetchAndAddRelaxed(1) + 1);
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

} // namespace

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
    return db_.isValid() && db_.isOpen();
}

void Database::close() {
    if (connectionId_)
        PgAdvisoryLockManager::connectionClosed(connectionId_);
    statements_.clear();
    definitions_.clear();
    layouts_.clear();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

const Dialect& Database::dialect() const {
    return session_.isRemote() ? postgresDialect() : sqliteDialect();
}

QSqlDatabase& Database::connection() {
    if (db_.isValid() && db_.isOpen())
        return db_;
    close();
    if (!session_.isRemote() && (folder_.isEmpty() || !QFileInfo(folder_).isDir()))
        throw DbError(readOnly_ ? DbError::Code::NoDatabase : DbError::Code::Connection,
                      QStringLiteral("De databasemap \"%1\" bestaat niet.").arg(folder_));
    if (!session_.isRemote() && readOnly_ &&
        !QFileInfo(QDir(folder_).filePath(fileName())).isFile())
        throw DbError(DbError::Code::NoDatabase,
                      QStringLiteral("In de databasemap \"%1\" staat geen database.").arg(folder_));
    if (!session_.isRemote())
        checkFolderWritable(folder_, fileName());
    if (session_.isRemote() && session_.remoteSettings().host.trimmed().isEmpty())
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("Het adres van de databaseserver is niet ingesteld "
                                     "(\"Server Address\" in dbsrvr.ini)."));
    const Dialect& d = dialect();
    QSqlDatabase db = QSqlDatabase::addDatabase(d.driverName(), connectionName_);
    if (session_.isRemote()) {
        const RemoteSettings& remote = session_.remoteSettings();
        db.setHostName(remote.host);
        db.setPort(remote.port);
        db.setUserName(remote.user);
        // Without a password the client library looks in the user's password file.
        db.setPassword(remote.password);
        db.setDatabaseName(remoteName_);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        db.setDatabaseName(QDir(folder_).filePath(fileName()));
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
        if (readOnly_)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
    }
    if (!db.open()) {
        const QString detail = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        if (session_.isRemote())
            throw serverRefusal(session_.remoteSettings(), remoteName_, detail);
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("Kan de database \"%1\" niet openen.").arg(location()),
                      detail);
    }
    d.configure(db);
    db_ = db;
    static QAtomicInteger<quint64> connections;
    connectionId_ = connections.fetchAndAddRelaxed(1) + 1;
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
    if (definitions_.contains(name))
        return true;
    return dialect().readTable(connection(), name, def);
}

std::shared_ptr<const TableDef> Database::tableDef(const QString& table) {
    const QString name = plainTableName(table);
    if (auto found = definitions_.value(name))
        return found;
    auto def = std::make_shared<TableDef>();
    if (!dialect().readTable(connection(), name, *def))
        throw DbError(DbError::Code::TableMissing,
                      QStringLiteral("De tabel \"%1\" bestaat niet in de database \"%2\".")
                          .arg(table, location()));
    definitions_.insert(name, def);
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
    if (auto found = layouts_.value(&def))
        return found;
    auto layout = std::make_shared<const FieldLayout>(makeFieldLayout(def, dialect()));
    // Only a definition this database keeps may be remembered by its address.
    if (definitions_.value(plainTableName(def.name)).get() == &def)
        layouts_.insert(&def, layout);
    return layout;
}

void Database::forgetDefinitions() {
    definitions_.clear();
    layouts_.clear();
    // Statements prepared against the old columns must not be reused.
    statements_.clear();
}

QSqlError Database::beginWriteTransaction() {
    QSqlDatabase& db = connection();
    if (session_.isRemote())
        return db.transaction() ? QSqlError() : db.lastError();
    QSqlQuery begin(db);
    return begin.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : begin.lastError();
}

QSqlQuery& Database::statement(const QString& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end())
        return *it->second;
    auto query = std::make_unique<QSqlQuery>(connection());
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

Session& defaultSession() {
    static Session session;
    return session;
}

} // namespace vnt::db
