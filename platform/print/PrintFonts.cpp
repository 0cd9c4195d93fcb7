#include "platform/print/PrintFonts.h"

#include <QFont>
#include <QStringList>
#include <mutex>

namespace vnt::print {

void InstallPrintFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Heap texts, not literals: the substitution table is process-wide and outlives a
        // plug-in that installs it.
        const auto text = [](const char* name) { return QString::fromLatin1(name); };
        const QString sans = text("Liberation Sans");
        const QString fallback = text("DejaVu Sans");
        // "MS Sans Serif" has no metric twin; Liberation Sans (Arial's) is the nearest.
        for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"})
            QFont::insertSubstitutions(QString::fromLatin1(name), {sans, fallback});
        QFont::insertSubstitutions(text("Times New Roman"),
                                   {text("Liberation Serif"), text("DejaVu Serif")});
        QFont::insertSubstitutions(text("Courier New"),
                                   {text("Liberation Mono"), text("DejaVu Sans Mono")});
        // The exercise screens' own faces, by look rather than metrics.
        QFont::insertSubstitutions(text("Verdana"), {fallback});
        QFont::insertSubstitutions(text("Comic Sans MS"), {text("Comic Neue"), fallback});
        QFont::insertSubstitutions(text("Century Gothic"), {text("URW Gothic"), fallback});
    });
}

} // namespace vnt::print
