/*
 * Fills a homework stick in one pass. MakeHomeworkDisk() clears the counters of its own copy of
 * the record, removes the old lists and results, and lets WalkStickRoute() turn the route into
 * lists. It then writes those lists, the home program, pupil.dat, the identity file and the help
 * file. The record gathers checksums and the list count on the way, so pupil.dat can only follow
 * the lists. Progress goes out through step(), and the result feeds the closing text.
 */
#include "common/homework/presentation/StickWriter.h"

#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickLists.h"
#include "foundation/XDos.h"

#include <QFileInfo>

namespace vnt::homework {

namespace {

// File systems of sticks keep modification times to two seconds.
constexpr qint64 kDateToleranceMs = 2000;

// A date that can't be read counts as different, so the caller copies again rather than trusting
// an unknown file. Times 1500 ms apart are the same, 2500 ms apart are not, whichever file is
// newer.
bool sameDate(const QString& a, const QString& b) {
    const QDateTime da = GetFileDate(a);
    const QDateTime db = GetFileDate(b);
    return da.isValid() && db.isValid() && qAbs(da.msecsTo(db)) <= kDateToleranceMs;
}

void step(StickProgress& progress, int position) {
    if (position >= 0)
        progress.showProgress(position);
}

// A program missing from mainDir is reported through the result and doesn't stop the stick. An
// older or a newer copy on the stick is replaced alike, since only the difference in date counts.
void copyHomeProgram(const QString& mount, const QString& mainDir, StickProgress& progress,
                     StickWriteResult& result, int position) {
    const QString source = mainDir + QLatin1Char('/') + kHomeProgramName;
    const QString onStick = StickFile(mount, kHomeProgramName);
    step(progress, position);
    if (!QFileInfo(source).isFile()) {
        result.homeProgramMissing = true;
        return;
    }
    if (!StickFileExists(mount, kHomeProgramName) || !sameDate(source, onStick)) {
        progress.showActivity(QStringLiteral("Ik kopieer het oefenprogramma"));
        CopyToStick(source, mount, kHomeProgramName);
    }
}

} // namespace

// Fields not set here keep the defaults of the struct, so the window shows 10, 25, 65 after each
// list, 75, 80, 85, 95 and 100. Without any list written, 65 and 75 are not shown.
StickProgressSteps PupilStickSteps() {
    StickProgressSteps steps;
    steps.recordCleared = -1;
    steps.oldFilesRemoved = 25;
    steps.listsStart = -1;
    steps.eachList = 65;
    steps.listsWritten = -1;
    steps.homeProgram = 75;
    steps.beforeHelp = 95;
    return steps;
}

StickWriteResult MakeHomeworkDisk(const QString& mount, const QString& mainDir, THuiswerkRec rec,
                                  StickRoute& route, StickProgress& progress, RandomSource& random,
                                  const StickProgressSteps& steps) {
    StickWriteResult result;
    step(progress, steps.start);
    // The record holds at most 50 characters of a name; the lists name the map as the
    // record does, and their checksums follow what is written.
    rec.FirstName = rec.FirstName.left(kHuiswerkNameMax);
    // Must come before the walk below, which puts this same name in the lists.
    rec.ExerciseMapName = rec.ExerciseMapName.left(kHuiswerkNameMax);
    rec.ListChecksums.fill(0);
    rec.ListCount = 0;
    rec.AllDone = 0;
    rec.DoneCount = 0;
    step(progress, steps.recordCleared);

    MakeStickFolder(mount);
    progress.showActivity(QStringLiteral("Ik verwijder de oude sommenlijsten"));
    // Goes through every possible list name, because a shorter new set would otherwise leave old
    // lists behind it.
    for (int i = 0; i < kMaxStickLists; ++i)
        RemoveStickFile(mount, ListFileName(i));
    RemoveStickFile(mount, kResultsName);
    step(progress, steps.oldFilesRemoved);

    progress.showActivity(QStringLiteral("Ik schrijf de sommenlijsten"));
    step(progress, steps.listsStart);
    const StickWalk walk =
        WalkStickRoute(route, rec.ExerciseMapName, rec.WillekeurigeVolgorde, random);
    // The index ties a list's file name to its checksum slot, so both must use the same i. The
    // cast keeps the low byte only: a checksum of 300 is stored as 44.
    for (int i = 0; i < walk.lists.size(); ++i) {
        WriteStickFile(mount, ListFileName(i), EncodeListFile(walk.lists[i].lines));
        rec.ListChecksums[size_t(i)] = static_cast<std::uint8_t>(walk.lists[i].checksum);
        step(progress, steps.eachList);
    }
    result.written = int(walk.lists.size());
    result.skipped = walk.skipped;
    step(progress, steps.listsWritten);

    if (result.written > 0)
        copyHomeProgram(mount, mainDir, progress, result, steps.homeProgram);
    step(progress, steps.beforePupilDat);

    // Set only now, with the checksums complete, so that pupil.dat describes the lists just
    // written.
    rec.ListCount = result.written;
    WritePupilDat(mount, rec);
    step(progress, steps.afterPupilDat);

    progress.showActivity(QStringLiteral("Ik schrijf de informatie"));
    const QString info = mainDir + QLatin1Char('/') + kInfoIniName;
    if (QFileInfo(info).isFile())
        CopyToStick(info, mount, kInfoIniName);
    else
        WriteStickFile(mount, kInfoIniName, OwnIdentityFile());
    step(progress, steps.beforeHelp);

    progress.showActivity(QStringLiteral("Ik schrijf het helpbestand"));
    // A help file already on the stick stays, without the date comparison the home program gets.
    // This step also runs when no list was written, so the missing flag can be set even then.
    if (!StickFileExists(mount, kHomeHelpName)) {
        const QString help = mainDir + QLatin1Char('/') + kHomeHelpName;
        if (QFileInfo(help).isFile())
            CopyToStick(help, mount, kHomeHelpName);
        else
            result.homeProgramMissing = true;
    }
    step(progress, steps.end);
    return result;
}

bool MayWriteStick(const QString& identity) {
    return identity.isEmpty() || identity == kOwnIdentity;
}

QString StickReadyText(const StickWriteResult& result) {
    QString text = QStringLiteral("De huiswerk usb-stick is klaar. ");
    if (result.skipped > 0)
        text += QStringLiteral("Ik heb %1 oefeningen overgeslagen die niet als huiswerk op de "
                               "huiswerk usb-stick. kunnen worden gezet. Oefeningen met "
                               "bijvoorbeeld de klok of geld kunnen niet op de huiswerk "
                               "usb-stick. ")
                    .arg(result.skipped);
    text += QStringLiteral("Er staan nu %1 oefeningen op de usb-stick.").arg(result.written);
    return text;
}

QString StickFailedText(const QString& reason) {
    return reason + QStringLiteral(" De huiswerk usb-stick is niet klaar.");
}

} // namespace vnt::homework
