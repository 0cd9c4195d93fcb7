// vnt_screenpictures: a picture of every exercise screen whose plug-in is in a program
// folder, drawn by the plug-in itself, so the teacher's pickers show what a child will see.
//
//   vnt_screenpictures PROGRAMFOLDER
//
// The plug-ins run on a throw-away demo installation (never on the school's data), each
// under vnt_pluginhost, which must lie beside this program; each picture is saved as
// PROGRAMFOLDER/schermen/<screen>.png, where vntsetup takes it when it seeds the screens.
// When PROGRAMFOLDER is an installation already, the pictures are stored with its screens
// too. A new plug-in gets its picture by the same run: every screen of the seed content
// whose plug-in file is there is drawn.
#include "foundation/ScreenPlugin.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"
#include "setup/lib/SeedContent.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

using namespace vnt;

namespace {

struct Sitting {
    int pupilNo = 0;
    int exerciseNo = 0;
};

// A demo pupil and an exercise of the screen in the throw-away installation.
std::optional<Sitting> sittingFor(db::Session& session, int screen) {
    db::Table exercises(session, kProductAlias, QStringLiteral("exer"));
    exercises.open();
    Sitting sitting;
    for (exercises.first(); !exercises.eof(); exercises.next())
        if (exercises[QStringLiteral("ExercisePageNo")].asInteger() == screen &&
            exercises[QStringLiteral("Tag")].asInteger() == 0) {
            sitting.exerciseNo = exercises[QStringLiteral("ExerciseNo")].asInteger();
            break;
        }
    db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
    settings.open();
    if (sitting.exerciseNo == 0 || settings.isEmpty())
        return std::nullopt;
    sitting.pupilNo = settings[QStringLiteral("PupilNo")].asInteger();
    return sitting;
}

bool drawScreen(const QString& folder, int screen, const Sitting& sitting, const QString& png) {
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(folder + QStringLiteral("/vnt_pluginhost"),
               {PluginFileName(screen), QString::number(sitting.pupilNo),
                QString::number(sitting.exerciseNo), QStringLiteral("wait:1500"),
                QStringLiteral("shot:") + png, QStringLiteral("close")});
    return host.waitForFinished(60000) && QFileInfo(png).size() > 0;
}

// Stores the pictures with the screens of the installation around the program folder.
int storePictures(const QString& programFolder) {
    db::Session session(QStringLiteral("screenpictures"));
    ApplyDbLocation(session, ReadDbLocation(programFolder, DbLocationVariant::Vntadmin()));
    db::Table pages(session, kProductAlias, QStringLiteral("EXERPAGE"));
    pages.open();
    int stored = 0;
    for (pages.first(); !pages.eof(); pages.next()) {
        QFile file(
            ScreenPicturePath(programFolder, pages[QStringLiteral("ExercisePageNo")].asInteger()));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        pages.edit();
        pages[QStringLiteral("Picture")].setValue(file.readAll());
        pages.post();
        ++stored;
    }
    return stored;
}

} // namespace

int main(int argc, char** argv) {
    // The installation it makes draws its seed pictures with text: a GUI application's fonts,
    // off-screen without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1) {
        out << "usage: vnt_screenpictures PROGRAMFOLDER\n";
        return 1;
    }
    const QString target = QFileInfo(args.first()).absoluteFilePath();
    const QString self = QCoreApplication::applicationDirPath();
    if (!QFileInfo(self + QStringLiteral("/vnt_pluginhost")).isExecutable()) {
        out << "vnt_pluginhost is not beside this program\n";
        return 1;
    }

    // A throw-away demo installation with the plug-ins of the program folder.
    QTemporaryDir scratch;
    setup::InstallOptions options;
    options.root = scratch.path();
    options.demo = true;
    QStringList plugins;
    for (const QFileInfo& file :
         QDir(target).entryInfoList({QStringLiteral("exc_*.so")}, QDir::Files))
        plugins << file.fileName();
    options.plugins = plugins;
    const QString folder = setup::ProgramFolder(options);
    try {
        db::Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    } catch (const db::DbError& error) {
        out << error.message() << "\n";
        return 2;
    }
    for (const QString& file : plugins + QStringList{QStringLiteral("vnt_pluginhost")})
        QFile::copy((file == QLatin1String("vnt_pluginhost") ? self : target) + u'/' + file,
                    folder + u'/' + file);
    // The plug-ins find the libraries they share (the dataset layer) beside themselves.
    for (const QFileInfo& library :
         QDir(target).entryInfoList({QStringLiteral("lib*.so*")}, QDir::Files))
        QFile::copy(library.absoluteFilePath(), folder + u'/' + library.fileName());

    QDir().mkpath(target + QStringLiteral("/schermen"));
    db::Session session(QStringLiteral("screens"));
    SetMainDir(folder);
    ApplyDbLocation(session, ReadDbLocation(folder, DbLocationVariant::Vntadmin()));
    int drawn = 0;
    for (const setup::Screen& screen : setup::screens()) {
        if (!plugins.contains(PluginFileName(screen.number)))
            continue;
        const std::optional<Sitting> sitting = sittingFor(session, screen.number);
        const QString png = ScreenPicturePath(target, screen.number);
        if (sitting && drawScreen(folder, screen.number, *sitting, png)) {
            out << png << "\n";
            ++drawn;
        } else {
            out << "screen " << screen.number << ": no picture\n";
        }
    }
    session.closeAll();
    out << drawn << " pictures\n";

    // An installation there already gets them at once.
    if (QFileInfo::exists(target + QStringLiteral("/data")) ||
        QFileInfo::exists(target + QStringLiteral("/database.ini"))) {
        try {
            out << storePictures(target) << " stored with the screens\n";
        } catch (const db::DbError& error) {
            out << error.message() << "\n";
            return 2;
        }
    }
    return drawn > 0 ? 0 : 3;
}
