#include "pupil/core/PluginLibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <dlfcn.h>
#include <exception>

namespace vnt {

QString PluginError::message() const {
    return QStringLiteral("DLL fout: %1 %2").arg(static_cast<int>(code)).arg(fileName);
}

PluginLibrary::PluginLibrary(const QString& filePath)
    : filePath_(QFileInfo(filePath).absoluteFilePath()) {
    error_.fileName = filePath_;
}

PluginLibrary::~PluginLibrary() {
    unload();
}

bool PluginLibrary::fail(PluginErrorCode code, const QString& detail) {
    error_.code = code;
    error_.detail = detail;
    qWarning().noquote() << error_.message() << detail;
    return false;
}

bool PluginLibrary::load() {
    unload();
    const QFileInfo file(filePath_);
    if (!file.exists())
        return fail(PluginErrorCode::FileNotFound, QStringLiteral("file not found"));
    if (!file.isReadable())
        return fail(PluginErrorCode::NotReadable, QStringLiteral("file not readable"));

    // Every symbol is bound now, so a library that needs a missing one fails here
    // rather than in the middle of an exercise.
    dlerror();
    handle_ = dlopen(QFile::encodeName(filePath_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_)
        return fail(PluginErrorCode::NotLoadable, QString::fromLocal8Bit(dlerror()));

    dlerror();
    makeForm_ = reinterpret_cast<MakeFormProc>(dlsym(handle_, MakeFormSymbol));
    if (!makeForm_) {
        // The loader's text lives in its own buffer, which the unload may free: copy it first.
        const char* error = dlerror();
        const QString why =
            error ? QString::fromLocal8Bit(error) : QStringLiteral("MakeForm is null");
        unload();
        return fail(PluginErrorCode::NoMakeForm, why);
    }
    return true;
}

bool PluginLibrary::makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    callFailure_.clear();
    if (!makeForm_)
        return false;
    try {
        makeForm_(aPupilNo, aExerciseNo);
        return true;
    } catch (const std::exception& e) {
        callFailure_ = QString::fromLocal8Bit(e.what());
    } catch (...) {
        callFailure_ = QStringLiteral("unknown exception");
    }
    qWarning().noquote() << "MakeForm of" << filePath_ << "failed:" << callFailure_;
    return false;
}

void PluginLibrary::unload() {
    makeForm_ = nullptr;
    if (!handle_)
        return;
    // Objects the plug-in handed to deleteLater must go while their code is still
    // mapped; deleted after the unload they would run code that is no longer there.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (dlclose(handle_) != 0)
        qWarning().noquote() << "unloading" << filePath_ << "failed:" << dlerror();
    handle_ = nullptr;
}

} // namespace vnt
