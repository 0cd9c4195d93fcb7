/*
 * Makes one dated copy of a database and then thins out the older ones. backupDatabase() builds
 * the file name, makes the folder and lets either copySqlite() or dumpServer() write the file,
 * depending on where the session's data lives. Both report failure by exception, which is where a
 * partial file is deleted. Pruning comes last, so a failed copy never costs an older one.
 */
#include "platform/db/Backup.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlQuery>

namespace vnt::db {

namespace {

// How long pg_dump waits for a lock on a table before it gives up.
constexpr int kDumpLockWaitMs = 5000;

DbError backupFailed(const QString& file, const QString& reason) {
    return DbError(DbError::Code::Other,
                   QStringLiteral("De reservekopie \"%1\" kon niet gemaakt worden.").arg(file),
                   reason);
}

void copySqlite(Database& database, const QString& file) {
    // VACUUM INTO refuses a target that already has content and cannot run inside an open
    // transaction; backupDatabase() removes a file of the same name beforehand.
    QSqlQuery query(database.connection());
    // The file name is bound, never pasted into the statement.
    if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
        database.fail(query, {});
    query.addBindValue(file);
    if (!query.exec())
        database.fail(query, {});
}

void dumpServer(Database& database, const QString& file) {
    const RemoteSettings& server = database.session().remoteSettings();
    QProcess dump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a password here pg_dump can still find one in the inherited environment or the
    // user's password file.
    if (!server.password.isEmpty())
        environment.insert(QStringLiteral("PGPASSWORD"), server.password);
    dump.setProcessEnvironment(environment);
    dump.setProcessChannelMode(QProcess::SeparateChannels);
    // The arguments go as a list without a shell, so blanks in a path need no quoting.
    // --no-password makes pg_dump fail rather than wait for typing that nobody can do.
    dump.start(QStringLiteral("pg_dump"),
               {QStringLiteral("--host=") + server.host,
                QStringLiteral("--port=") + QString::number(server.port),
                QStringLiteral("--username=") + server.user, QStringLiteral("--no-password"),
                QStringLiteral("--format=custom"),
                QStringLiteral("--lock-wait-timeout=%1").arg(kDumpLockWaitMs),
                QStringLiteral("--file=") + file,
                QStringLiteral("--dbname=") + database.remoteName()});
    if (!dump.waitForStarted())
        throw backupFailed(file, QStringLiteral("pg_dump kon niet gestart worden: ") +
                                     dump.errorString());
    // No time limit, as a large database may take long; the calling thread blocks until pg_dump
    // ends.
    dump.waitForFinished(-1);
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        throw backupFailed(file, QString::fromLocal8Bit(dump.readAllStandardError()).trimmed());
}

// Removes the older copies of this database, so that the newest `keep` stay. The names
// carry the date and time, so their order is their age.
void pruneCopies(const QString& folder, const QString& prefix, const QString& suffix, int keep) {
    QDir dir(folder);
    QStringList copies = dir.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files,
                                       QDir::Name | QDir::Reversed);
    // The list runs from newest to oldest: with 5 copies and keep 3, entries 3 and 4 go. A keep of
    // 0 or less counts as 1.
    for (int i = std::max(keep, 1); i < copies.size(); ++i)
        dir.remove(copies[i]);
}

} // namespace

QString backupDatabase(Database& database, const QString& folder, const QDateTime& when, int keep) {
    const bool server = database.session().isRemote();
    const QString prefix = database.alias().toLower() + QLatin1Char('-');
    const QString suffix = server ? QStringLiteral(".dump") : QStringLiteral(".sqlite");
    const QString file =
        QDir(folder).filePath(prefix + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + suffix);
    if (!QDir().mkpath(folder))
        throw backupFailed(file,
                           QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(folder));
    // A copy made earlier in the same second is replaced, not kept beside a half one.
    QFile::remove(file);
    try {
        if (server)
            dumpServer(database, file);
        else
            copySqlite(database, file);
    } catch (const DbError& error) {
        QFile::remove(file);
        if (server)
            throw;
        // The SQLite error speaks of the database in general, so it is wrapped in one that names
        // the backup file. Errors from dumpServer() already do, and pass on unchanged.
        throw backupFailed(file, error.detail().isEmpty() ? error.message() : error.detail());
    }
    pruneCopies(folder, prefix, suffix, keep);
    return file;
}

} // namespace vnt::db
