#pragma once

#include "common/homework/presentation/HuiswerkRec.h"

#include <QString>
#include <QStringList>

namespace vnt {
class RandomSource;
}

namespace vnt::homework {

class StickRoute;

// Where the writer tells what it does: the progress window, or a recorder in tests.
class StickProgress {
public:
    virtual ~StickProgress() = default;
    virtual void showActivity(const QString& text) = 0;
    virtual void showProgress(int position) = 0; // 0 to 100
};

struct StickWriteResult {
    int written = 0; // list files on the stick
    int skipped = 0; // exercises the home program cannot play
    // The program folder lacks the home program or its help file: the home program is not
    // installed on this computer, so the stick has not all of it.
    bool homeProgramMissing = false;
};

// Where the progress window stands at each step of the writer; a step of -1 shows nothing.
// The teacher program's steps are the defaults; the pupil program's are PupilStickSteps().
struct StickProgressSteps {
    int start = 10;
    int recordCleared = 20;
    int oldFilesRemoved = 30;
    int listsStart = 40;
    int eachList = -1; // after each list file written
    int listsWritten = 60;
    int homeProgram = 70;
    int beforePupilDat = 80;
    int afterPupilDat = 85;
    int beforeHelp = 90;
    int end = 100;
};
StickProgressSteps PupilStickSteps();

// Writes the stick of one pupil on the drive mounted at mount: the old lists and results
// removed, up to ten list files from the route, the home program when a list was written,
// pupil.dat (rec with its checksums and list count), the identity file and the help file.
// The names in rec are cut to what pupil.dat holds, and the lists name the map as it does.
// Files of the program folder mainDir are copied; the identity is written as
// OwnIdentityFile() when the program folder has none. Raises StickError when anything the
// stick needs could not be written; every file is then its old self or the new one.
StickWriteResult MakeHomeworkDisk(const QString& mount, const QString& mainDir, THuiswerkRec rec,
                                  StickRoute& route, StickProgress& progress, RandomSource& random,
                                  const StickProgressSteps& steps = {});

// Whether a stick with this identity may be written: one of this system, or one without
// identity. A stick of another product is left as it is.
bool MayWriteStick(const QString& identity);

// The closing message: "De huiswerk usb-stick is klaar. ", the skipped sentence when rows
// were skipped and the count on the stick. Nothing of the home program's files: a child
// is told nothing about them.
QString StickReadyText(const StickWriteResult& result);
// What the teacher is told, once, after the closing message when the home program is
// missing.
inline const QString kHomeProgramNotInstalledText =
    QStringLiteral("Let op: het oefenprogramma voor thuis is niet op deze computer "
                   "geïnstalleerd en staat dus niet op de usb-stick.");
// The message of a failed write.
QString StickFailedText(const QString& reason);

} // namespace vnt::homework
