#include "platform/os/MailLibrary.h"

#include <QFileInfo>
#include <QLibrary>

namespace vnt {

MailLibrary::MailLibrary() = default;

MailLibrary::~MailLibrary() {
    unload();
}

bool MailLibrary::load(const QString& path, int* errorCode, QString* detail) {
    unload();
    const auto fail = [&](ErrorCode code, const QString& why) {
        if (errorCode)
            *errorCode = code;
        if (detail)
            *detail = why;
        return false;
    };
    const QFileInfo file(path);
    if (!file.exists())
        return fail(FileNotFound, QStringLiteral("file not found"));
    if (!file.isReadable())
        return fail(NotReadable, QStringLiteral("file not readable"));
    library_ = std::make_unique<QLibrary>(path);
    if (!library_->load()) {
        const QString why = library_->errorString();
        library_.reset();
        return fail(NotLoadable, why);
    }
    mailThis_ = reinterpret_cast<MailThisFunction>(library_->resolve("_MailThis"));
    if (!mailThis_) {
        const QString why = library_->errorString();
        library_->unload();
        library_.reset();
        return fail(NoEntry, why);
    }
    return true;
}

void MailLibrary::mailThis(const QString& subject, const QString& body, const QString& recipient,
                           const QString& recipient2, int flags, const QString& mailIniPath) const {
    if (!mailThis_)
        return;
    mailThis_(subject.toUtf8().constData(), body.toUtf8().constData(),
              recipient.toUtf8().constData(), recipient2.toUtf8().constData(), flags,
              mailIniPath.toUtf8().constData());
}

void MailLibrary::unload() {
    mailThis_ = nullptr;
    if (library_) {
        library_->unload();
        library_.reset();
    }
}

} // namespace vnt
