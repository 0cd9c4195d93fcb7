/*
 * Loads the Dutch qtbase texts and installs them for the application. The static pointer records
 * success only, so a call that failed or came before the application existed can be repeated.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vnt {

bool InstallDutchQtTranslations() {
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(application);
    if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Qt does not take ownership here; the application, as parent, keeps the translator alive.
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace vnt
