/*
 * Opens the shared table gp at the start of a run, keeps it as the sign that a teacher works, and
 * gives it up at the end. open() has to come first, since it reads the settings and binds the
 * databases before it creates tbGP_; until then CheckSingleUser answers false. CheckSingleUser
 * swaps the shared opening for an exclusive one and back, and a failed way back sets
 * sentinelLost_. close() writes the settings and lets go of gp, and the destructor calls it too.
 */
#include "teacher/presentation/TeacherSession.h"

#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/os/UserRegistry.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <QDeadlineTimer>
#include <QThread>

namespace vnt::teacher {

const QString TeacherSession::kSentinelLostText =
    QStringLiteral("Ik kan de tabel gp niet meer openen. Vennolt 3 wordt afgesloten.");

TeacherSession::TeacherSession(db::Session& session) : session_(session) {
}

TeacherSession::~TeacherSession() {
    close();
}

void TeacherSession::open(const QStringList& arguments) {
    keptArgument_ = arguments.value(0);
    ReadCFG();
    ApplyDbLocation(session_, ReadDbLocation(MainDir(), DbLocationVariant::Vntadmin()));
    // Another teacher program holds gp to itself for a moment while it checks that nobody
    // else works; a start in that moment tries again for two seconds before it gives up.
    const QDeadlineTimer deadline(2000);
    // Only TableInUse gets another try; other errors go straight to the caller. The deadline is
    // looked at after a failed try, so gp is tried at least once and, with 50 ms between tries,
    // about 40 times at most.
    for (;;) {
        try {
            tbGP_ = db::openTable(session_, kProductAlias, tables::gp, db::OpenOptions());
            return;
        } catch (const db::DbError& error) {
            if (error.code() != db::DbError::Code::TableInUse || deadline.hasExpired())
                throw;
        }
        QThread::msleep(50);
    }
}

bool TeacherSession::isSentinelOpen() const {
    return tbGP_ && tbGP_->isActive();
}

bool TeacherSession::CheckSingleUser() {
    if (!tbGP_)
        return false;
    bool nobodyElse = true;
    // Any DbError here counts as somebody else working, not just a table in use, so a doubtful
    // case gives the careful answer.
    try {
        tbGP_->close();
        db::openWith(*tbGP_, db::OpenOptions().toItself());
    } catch (const db::DbError&) {
        nobodyElse = false;
    }
    // Runs after either answer: an exclusive opening must not stay, as it would keep others out,
    // and a failed one leaves gp without its shared opening.
    try {
        tbGP_->close();
        db::openWith(*tbGP_, db::OpenOptions());
    } catch (const db::DbError& error) {
        // Without gp nobody can tell that a teacher works; the program must not go on.
        qWarning().noquote() << "gp could not be opened again:" << error.message();
        sentinelLost_ = true;
        if (onSentinelLost)
            onSentinelLost();
        return false;
    }
    return nobodyElse;
}

void TeacherSession::closeSentinel() {
    if (tbGP_)
        tbGP_->close();
}

void TeacherSession::close() {
    if (closed_)
        return;
    // Set before the writing, so that the destructor after an explicit close() does not write the
    // settings a second time.
    closed_ = true;
    // The settings are written on every way out, also when gp is closed already.
    try {
        WriteCFG();
    } catch (const RegistryError& error) {
        qWarning().noquote() << "the settings could not be written:" << error.what();
    }
    closeSentinel();
}

QString TeacherSession::programToRestart() const {
    if (keptArgument_.isEmpty())
        return {};
    if (IsProgramOfInstallation(keptArgument_, MainDir()))
        return QFileInfo(keptArgument_).absoluteFilePath();
    qWarning().noquote() << "not started again, not a program of this installation:"
                         << keptArgument_;
    return {};
}

QString TeacherSession::remoteDatabaseName() const {
    if (!session_.isRemote())
        return {};
    const db::Database* product = session_.findDatabase(kProductAlias);
    return product ? product->remoteName() : QString();
}

bool IsProgramOfInstallation(const QString& path, const QString& mainDir) {
    const QFileInfo program(path);
    if (path.isEmpty() || !program.isFile() || !program.isExecutable())
        return false;
    // Links are resolved on both sides before comparing, so a link inside a program folder that
    // points elsewhere is judged by where its target lies.
    const QString folder = QFileInfo(program.canonicalFilePath()).absolutePath();
    const QStringList programFolders = {
        QString(), QStringLiteral("/../cdbzaxo"), QStringLiteral("/../orvek"),
        QStringLiteral("/../demovntnet3_cdbzaxo"), QStringLiteral("/../demovntnet3_orvek")};
    for (const QString& tail : programFolders) {
        const QString candidate = QFileInfo(mainDir + tail).canonicalFilePath();
        // canonicalFilePath gives an empty string for a folder that does not exist, so program
        // folders that are not installed never match.
        if (!candidate.isEmpty() && candidate == folder)
            return true;
    }
    return false;
}

bool UsesDatabaseServer(const QString& mainDir) {
    return ReadFromIni(mainDir + QStringLiteral("/../dbsrvr/dbsrvr.ini"), QStringLiteral("setup"),
                       QStringLiteral("database"),
                       QStringLiteral("local")) == QStringLiteral("remote");
}

} // namespace vnt::teacher
