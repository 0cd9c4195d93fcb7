#include "tests/teacher/support/TeacherInstallation.h"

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
    ::chmod(QFile::encodeName(root() + "/runtime").constData(), 0700);
    previousRuntime_ = qgetenv("VNT_RUNTIME_DIR");
    qputenv("VNT_RUNTIME_DIR", QFile::encodeName(root() + "/runtime"));
}

TeacherInstallation::~TeacherInstallation() {
    for (const QString& program : QDir(mainDir()).entryList({"vnt*"}, QDir::Files))
        endCopiesOf(mainDir() + "/" + program);
    qputenv("VNT_RUNTIME_DIR", previousRuntime_);
}

QString TeacherInstallation::installProgram(const QString& source, const QString& folder,
                                            const QString& name) {
    QDir().mkpath(root() + "/" + folder);
    const QString target =
        root() + "/" + folder + "/" + (name.isEmpty() ? QFileInfo(source).fileName() : name);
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

std::unique_ptr<QProcess>
TeacherInstallation::start(const QString& program, const QStringList& arguments,
                           const QList<QPair<QString, QString>>& environment) {
    auto process = std::make_unique<QProcess>();
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            if (value.isEmpty())
                env.remove(name);
            else
                env.insert(name, value);
        }
        process->setProcessEnvironment(env);
    }
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(QFileInfo(program).absolutePath());
    process->start(program, arguments);
    process->waitForStarted();
    return process;
}

QList<qint64> TeacherInstallation::runningCopiesOf(const QString& program) {
    QList<qint64> ids;
    const QString wanted = QFileInfo(program).canonicalFilePath();
    if (wanted.isEmpty())
        return ids;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString exe = QFile::symLinkTarget("/proc/" + entry + "/exe");
        if (exe == wanted)
            ids << pid;
    }
    return ids;
}

void TeacherInstallation::endCopiesOf(const QString& program) {
    for (qint64 pid : runningCopiesOf(program))
        ::kill(pid_t(pid), SIGKILL);
    waitFor([&] { return runningCopiesOf(program).isEmpty(); }, 5000);
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

} // namespace vnt::test
