#include "tools/assistant/presentation/AssistantSession.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tools/assistant/presentation/AssistantTexts.h"

#include "platform/db/LockManager.h"
#include "tools/assistant/presentation/Salvage.h"

#include <QDebug>
#include <QDir>

namespace vnt::assistant {

namespace {
QString iniFile(const QString& mainDir) {
    return mainDir + QStringLiteral("/vnt.ini");
}
} // namespace

AssistantSession::AssistantSession(db::Session& session, const QString& mainDir)
    : session_(session), mainDir_(mainDir) {
}

AssistantSession::~AssistantSession() {
    close();
}

QString AssistantSession::open() {
    // Read before anything can fail, so that closing writes back what was there.
    settings_ = ReadAssistantSettings(iniFile(mainDir_));
    try {
        location_ = ReadDbLocation(mainDir_, DbLocationVariant::Vntassistent());
        ApplyDbLocation(session_, location_);
        gp_ = std::make_unique<db::Table>(session_, kProductAlias, QString(tables::gp));
        gp_->setExclusive(true);
        try {
            gp_->open();
        } catch (const db::DbError& error) {
            // A file the engine cannot read its tables from is what the run repairs: gp is
            // then held by its lock alone, which keeps every other program out just the same.
            db::Database& product = session_.database(kProductAlias);
            if (session_.isRemote() || error.code() == db::DbError::Code::TableInUse ||
                !SqliteFileDamaged(QDir(product.folder()).filePath(db::Database::fileName())))
                throw;
            gpLock_ = session_.lockManager().openTable(product, QString(tables::gp),
                                                       db::OpenMode::Exclusive);
        }
        // gp's hold is its lock file's; a run may have to put a remade file in the place
        // of a damaged one, and no connection of this program may stay on the old file.
        if (!session_.isRemote())
            session_.database(kProductAlias).close();
        WholeNumber(settings_.keepText);
    } catch (...) {
        return StartUpMessage(std::current_exception());
    }
    open_ = true;
    return {};
}

RunOptions AssistantSession::prepareRun(const AssistantSettings& shown, const QDateTime& now,
                                        QString& refusal) const {
    RunOptions options;
    options.trimResults = shown.trimResults;
    options.backupFolder = backupFolder();
    options.startedAt = now;
    try {
        const int typed = WholeNumber(shown.keepText);
        options.keep = ResultsToKeep(typed);
        refusal = options.trimResults && options.keep == 0 ? kKeepAtLeastOne : QString();
    } catch (const ConversionError& error) {
        refusal = error.message();
    }
    return options;
}

void AssistantSession::bindRunSession(db::Session& runSession) const {
    ApplyDbLocation(runSession, location_);
}

QString AssistantSession::backupFolder() const {
    return mainDir_ + QStringLiteral("/backup");
}

void AssistantSession::close() {
    if (closed_)
        return;
    closed_ = true;
    if (gp_)
        gp_->close();
    gpLock_.reset();
    if (!WriteAssistantSettings(iniFile(mainDir_), settings_))
        qWarning().noquote() << "the settings could not be written to" << iniFile(mainDir_);
}

QString StartUpMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        if (e.code() == db::DbError::Code::TableInUse)
            return kOtherUsers;
        return kEngineErrorPrefix + QString::number(e.number());
    } catch (const std::exception& e) {
        return kUnknownErrorPrefix + QString::fromUtf8(e.what());
    } catch (...) {
        return kUnknownErrorPrefix;
    }
}

void ReportRunError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        db::reportDbError(e);
    } catch (const std::exception& e) {
        messageDlg(kUnknownErrorPrefix + QString::fromUtf8(e.what()), MessageKind::Error,
                   Button::Ok);
    }
}

} // namespace vnt::assistant
