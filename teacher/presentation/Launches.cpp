/*
 * Composes the command for each companion program from the main folder, tells whether its file can
 * be run, and starts a list of commands. Composing does not look at the disk; the text for a
 * missing program travels along in the command.
 */
#include "teacher/presentation/Launches.h"

#include "platform/core/Prompter.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace vnt::teacher {

namespace {
// Resolves ".." in the text of the path: with main folder /opt/vnt, /opt/vnt/../orvek/orvek
// becomes /opt/orvek/orvek. A relative path is taken from the current folder.
QString fullPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The quotes keep a path with spaces together as one parameter.
QString quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}
} // namespace

LaunchCommand LaunchCommandFor(Launch launch, const QString& mainDir, const QString& ownProgram) {
    // Looks at the whole path regardless of case, so a parent folder named "Demo" also selects the
    // demo folders.
    const bool demo = mainDir.toLower().contains(QStringLiteral("demo"));
    LaunchCommand command;
    switch (launch) {
    case Launch::Pupil:
        command.program = fullPath(mainDir + QStringLiteral("/vntpupil"));
        command.notInstalledText =
            QStringLiteral("De leerlingmodule is niet geïnstalleerd op deze computer.");
        break;
    case Launch::CentralTool:
        command.program = fullPath(
            mainDir +
            (demo ? QStringLiteral("/../demovntnet3_cdbzaxo") : QStringLiteral("/../cdbzaxo")) +
            QStringLiteral("/cdbzaxo"));
        command.parameters = quoted(ownProgram);
        command.notInstalledText = QStringLiteral(
            "De Centrale Leerlingendatabase is niet geïnstalleerd op deze computer.");
        break;
    case Launch::CareOverview:
        command.program = fullPath(
            mainDir +
            (demo ? QStringLiteral("/../demovntnet3_orvek") : QStringLiteral("/../orvek")) +
            QStringLiteral("/orvek"));
        // The demo's care overview is started plain: it has no teacher program to return to.
        if (!demo)
            command.parameters = quoted(ownProgram);
        command.notInstalledText = QStringLiteral("Orvek is niet geïnstalleerd op deze computer.");
        break;
    case Launch::Assistant:
        command.program = fullPath(mainDir + QStringLiteral("/vntassistent"));
        command.folder = mainDir;
        command.notInstalledText =
            QStringLiteral("De database-assistent is niet geïnstalleerd op deze computer.");
        break;
    }
    return command;
}

// isFile is needed besides isExecutable, because a folder can carry the execute permission too.
bool IsInstalled(const LaunchCommand& command) {
    const QFileInfo program(command.program);
    return program.isFile() && program.isExecutable();
}

// A program that fails to start gives a message with its bare file name, and the remaining
// commands are still tried.
void StartAfterClose(const QList<LaunchCommand>& commands) {
    for (const LaunchCommand& command : commands)
        if (!startProgram(command.program, command.parameters, command.folder))
            messageDlg(QStringLiteral("Het programma %1 kon niet worden gestart.")
                           .arg(QFileInfo(command.program).fileName()),
                       MessageKind::Error, Button::Ok);
}

} // namespace vnt::teacher
