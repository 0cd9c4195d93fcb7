// vnt_pluginhost: loads an exercise plug-in from this program's folder, as the pupil
// program does, and calls MakeForm. Without steps the window is left to the user; with
// steps it is worked by keys and clicks (see FormDriver). Run it from a copy inside an
// installation's program folder, so the plug-in finds the installation:
//
//   vnt_pluginhost exc_45.so <pupilNo> <exerciseNo> [--twice] [step ...]
//
// Prints one line per driver event and "MakeForm returned". Exit codes: 0 done, 1 wrong
// arguments, 2 the library could not be loaded, 3 MakeForm failed, 4 the window had to be
// closed by force.
#include "pupil/core/PluginLibrary.h"
#include "tests/devtools/pluginhost/FormDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
// Whether the library file is still in this process's memory map.
bool isMapped(const QString& file) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QFile::encodeName(QFileInfo(file).canonicalFilePath()));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    QTextStream out(stdout);
    if (args.size() < 3) {
        out << "usage: vnt_pluginhost <plugin file> <pupilNo> <exerciseNo> [step ...]\n";
        return 1;
    }
    const QString file = QDir(QApplication::applicationDirPath()).filePath(args.takeFirst());
    const int pupilNo = args.takeFirst().toInt();
    const int exerciseNo = args.takeFirst().toInt();

    // "--twice" first: the same call again after the library was unloaded, as the pupil
    // program does turn after turn.
    const bool twice = !args.isEmpty() && args.first() == QLatin1String("--twice");
    if (twice)
        args.removeFirst();

    bool forced = false;
    for (int call = 0; call < (twice ? 2 : 1); ++call) {
        vnt::PluginLibrary library(file);
        if (!library.load()) {
            out << library.error().message() << "\n";
            return 2;
        }
        vnt::test::FormDriver driver(args);
        if (!args.isEmpty())
            driver.start();
        const bool called = library.makeForm(pupilNo, exerciseNo);
        library.unload();
        // Whatever the plug-in left for the event loop would now run without its code.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        for (const QString& line : driver.log())
            out << line << "\n";
        out << "MakeForm returned\n";
        out << "top-level widgets left: " << QApplication::topLevelWidgets().size() << "\n";
        out << "still mapped: " << (isMapped(file) ? "yes" : "no") << "\n";
        out.flush();
        if (!called)
            return 3;
        forced = forced || driver.forced();
    }
    return forced ? 4 : 0;
}
