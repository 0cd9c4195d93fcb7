/*
 * Builds a temporary installation on disk that tests can fill with programs, scripts and table
 * rows, and tears it down again. The constructor points process-wide state (main folder, presence
 * folder, environment) at the temporary folder before it opens the session and creates the tables,
 * and the destructor undoes this after ending the programs still running. Processes are recognised
 * by the file they run, read from /proc, so the code depends on Linux. Polling goes through
 * waitFor, which keeps Qt events flowing meanwhile.
 */
#include "tests/teacher/TeacherInstallation.h"

#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/presence/Presence.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <sys/stat.h>

namespace vnt::test {

TeacherInstallation::TeacherInstallation() {
    QDir().mkpath(mainDir() + "/data");
    QDir().mkpath(root() + "/cdbzaxo/data");
    QDir().mkpath(root() + "/runtime");
    ::chmod(QFile::encodeName(root() + "/runtime").constData(), 0700);
    Presence::setRuntimeFolderForTests(root() + "/runtime");
    // The programs a test starts meet this test's presence registry.
    previousRuntime_ = qgetenv("VNT_RUNTIME_DIR");
    // QProcess hands on the test's own environment, so this must be set before a program is
    // started; the call above covers just this process.
    qputenv("VNT_RUNTIME_DIR", QFile::encodeName(root() + "/runtime"));
    SetMainDir(mainDir());

    session_ = std::make_unique<db::Session>(QStringLiteral("TeacherTest"));
    // The aliases must be bound to the temporary folders before the tables are created through
    // them.
    ApplyDbLocation(*session_, ReadDbLocation(mainDir(), DbLocationVariant::Vntadmin()));
    for (const db::TableDef& def : ProductTables())
        session_->database(kProductAlias).createTable(def);
    for (const db::TableDef& def : CentralTables())
        session_->database(kCentralAlias).createTable(def);
}

TeacherInstallation::~TeacherInstallation() {
    // Programs go first, while their files still exist to be matched; dir_ is removed after this
    // body, when the members are destroyed.
    for (const QString& program : QDir(mainDir()).entryList({"vnt*"}, QDir::Files))
        endCopiesOf(mainDir() + "/" + program);
    session_.reset();
    qputenv("VNT_RUNTIME_DIR", previousRuntime_);
    Presence::setRuntimeFolderForTests({});
    SetMainDir({});
}

QString TeacherInstallation::installProgram(const QString& source, const QString& folder,
                                            const QString& name) {
    QDir().mkpath(root() + "/" + folder);
    const QString target =
        root() + "/" + folder + "/" + (name.isEmpty() ? QFileInfo(source).fileName() : name);
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    QFile::copy(source, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
}

QString TeacherInstallation::installScript(const QString& folder, const QString& name) {
    QDir().mkpath(root() + "/" + folder);
    const QString target = root() + "/" + folder + "/" + name;
    QFile script(target);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
}

std::unique_ptr<QProcess> TeacherInstallation::start(const QString& program,
                                                     const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(QFileInfo(program).absolutePath());
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

QList<qint64> TeacherInstallation::runningCopiesOf(const QString& program) {
    QList<qint64> ids;
    // The exe links in /proc hold resolved paths, so the wanted path is resolved too. A file that
    // does not exist gives an empty path and so no matches.
    const QString wanted = QFileInfo(program).canonicalFilePath();
    if (wanted.isEmpty())
        return ids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        // An unreadable link gives an empty target, which cannot equal the non-empty wanted path.
        const QString exe = QFile::symLinkTarget("/proc/" + entry + "/exe");
        if (exe == wanted)
            ids << pid;
    }
    return ids;
}

void TeacherInstallation::endCopiesOf(const QString& program) {
    for (qint64 pid : runningCopiesOf(program))
        ::kill(pid_t(pid), SIGKILL);
    // kill() returns before the process is gone, so wait up to five seconds for it to vanish.
    waitFor([&] { return runningCopiesOf(program).isEmpty(); }, 5000);
}

void TeacherInstallation::add(const QString& table, const QVariantMap& fields) {
    // The table name picks the database, ignoring case: "Pupils" goes to the central one, "gp" to
    // the product one.
    const bool central = table.compare("pmaps", Qt::CaseInsensitive) == 0 ||
                         table.compare("pupils", Qt::CaseInsensitive) == 0;
    db::Table t(*session_, central ? kCentralAlias : kProductAlias, table);
    t.open();
    t.append();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        t[it.key()].setValue(it.value());
    t.post();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0, and it gets a last look after the final sleep.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

} // namespace vnt::test
