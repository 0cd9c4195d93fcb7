/*
 * Binds the entries of the mail library at run time and passes calls on to them. load() starts
 * from the unbound state and leaves mailThis_ set only when it succeeds, so send() and mailThis()
 * take that pointer as the sign that they may call. unload() drops both pointers along with the
 * library, and the destructor runs it too.
 */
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
        // The text is copied first, because it belongs to the QLibrary object that the next line
        // destroys.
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
    // This entry is optional: when it is missing the load still succeeds, and send() then gives a
    // reason such as "code 1".
    lastError_ = reinterpret_cast<MailLastErrorFunction>(library_->resolve("_MailLastError"));
    return true;
}

int MailLibrary::send(const QString& subject, const QString& body, const QString& recipient,
                      const QString& recipient2, int flags, const QString& mailIniPath,
                      QString* reason) const {
    if (!mailThis_)
        return -1;
    // The temporary byte arrays live until the end of this full expression, so the pointers hold
    // during the call but not after it.
    const int result = mailThis_(subject.toUtf8().constData(), body.toUtf8().constData(),
                                 recipient.toUtf8().constData(), recipient2.toUtf8().constData(),
                                 flags, mailIniPath.toUtf8().constData());
    if (result != 0 && reason) {
        const char* why = lastError_ ? lastError_() : nullptr;
        *reason = why && *why ? QString::fromUtf8(why) : QStringLiteral("code %1").arg(result);
    }
    return result;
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
    lastError_ = nullptr;
    // Destroying a QLibrary does not unload it, hence the explicit unload() before reset().
    if (library_) {
        library_->unload();
        library_.reset();
    }
}

} // namespace vnt
