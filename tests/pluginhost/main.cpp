// vnt_pluginhost: loads an exercise plug-in from this program's folder, as the pupil
// program does, and calls MakeForm. Without steps the window is left to the user; with
// steps it is worked by keys and clicks (see FormDriver). Run it from a copy inside an
// installation's program folder, so the plug-in finds the installation:
//
//   vnt_pluginhost exc_45.so <pupilNo> <exerciseNo> [step ...]
//
// Prints one line per driver event and "MakeForm returned". Exit codes: 0 done, 1 wrong
// arguments, 2 the library could not be loaded, 3 MakeForm failed, 4 the window had to be
// closed by force.
#include "pupil/core/PluginLibrary.h"
#include "tests/pluginhost/FormDriver.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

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
    for (const QString& line : driver.log())
        out << line << "\n";
    out << "MakeForm returned\n";
    out.flush();
    if (!called)
        return 3;
    return driver.forced() ? 4 : 0;
}
