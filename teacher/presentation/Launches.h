#pragma once

#include <QList>
#include <QString>

namespace vnt::teacher {

// The other programs the dashboard starts. Each start closes the teacher program; the
// program itself is started once the teacher program has written its settings and let
// go of gp and of its presence.
enum class Launch { Pupil, CentralTool, CareOverview, Assistant };

struct LaunchCommand {
    QString program;    // full path
    QString parameters; // one command-line text; parts in double quotes stay together
    QString folder;     // working folder; empty keeps the current one
    // Said instead of closing when the program is not there.
    QString notInstalledText;
};

// The command line of a launch from the program folder mainDir; ownProgram is the full
// path of the running teacher program. The demo installation (mainDir holds "demo" in
// any case) has its own folders for the central tool and the care overview.
LaunchCommand LaunchCommandFor(Launch launch, const QString& mainDir, const QString& ownProgram);

// The program file exists and may be run.
bool IsInstalled(const LaunchCommand& command);

// Starts the programs the teacher program leaves behind when it ends, in order; a
// program that cannot be started is said. Call it once gp and the presence are let go.
void StartAfterClose(const QList<LaunchCommand>& commands);

} // namespace vnt::teacher
