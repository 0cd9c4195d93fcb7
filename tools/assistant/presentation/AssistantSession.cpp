#include "tools/assistant/presentation/AssistantSession.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tools/assistant/presentation/AssistantTexts.h"

#include <QDebug>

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
        gp_->open();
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
    const db::Database* product = session_.findDatabase(kProductAlias);
    if (session_.isRemote() || !product)
        return mainDir_ + QStringLiteral("/backup");
    return product->folder() + QStringLiteral("/backup");
}

void AssistantSession::close() {
    if (closed_)
        return;
    closed_ = true;
    if (gp_)
        gp_->close();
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
