#include "platform/os/MailLibrary.h"

#include <QLibrary>

namespace vnt {

MailLibrary::MailLibrary() = default;

MailLibrary::~MailLibrary() {
    unload();
}

bool MailLibrary::load(const QString& path, QString* error) {
    unload();
    library_ = std::make_unique<QLibrary>(path);
    if (!library_->load()) {
        if (error)
            *error = library_->errorString();
        library_.reset();
        return false;
    }
    mailThis_ = reinterpret_cast<MailThisFunction>(library_->resolve("_MailThis"));
    if (!mailThis_) {
        if (error)
            *error = library_->errorString();
        library_->unload();
        library_.reset();
        return false;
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
