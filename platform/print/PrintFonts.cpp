#include "platform/print/PrintFonts.h"

#include <QFont>
#include <QStringList>
#include <mutex>

namespace vnt::print {

void InstallPrintFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString sans = QStringLiteral("Liberation Sans");
        const QString fallback = QStringLiteral("DejaVu Sans");
        // "MS Sans Serif" has no metric twin; Liberation Sans (Arial's) is the nearest.
        for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"})
            QFont::insertSubstitutions(QString::fromLatin1(name), {sans, fallback});
        QFont::insertSubstitutions(
            QStringLiteral("Times New Roman"),
            {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        QFont::insertSubstitutions(
            QStringLiteral("Courier New"),
            {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    });
}

} // namespace vnt::print
