/*
 * Gives the programs their file, date, launch, search and mail functions on top of Qt and the
 * platform layer. The program folder override and the mail library are process-wide state in
 * function-local statics, and a mutex guards the override. The mail library is looked for in the
 * program folder at the moment it is bound, so an override must be set before LoadMailDLL. Copying
 * and appending report failure as false, while a search throws when its start folder is missing.
 */
#include "foundation/XDos.h"

#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/os/MailLibrary.h"
#include "platform/os/PrivateTemp.h"
#include "platform/os/ProgramFolder.h"
#include "platform/os/Shell.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>
#include <QtDebug>

namespace vnt {

namespace {

QMutex& mainDirMutex() {
    static QMutex mutex;
    return mutex;
}

// Empty means that no override is set. Hold mainDirMutex while using the reference.
QString& mainDirOverride() {
    static QString dir;
    return dir;
}

MailLibrary& mailLibrary() {
    static MailLibrary library;
    return library;
}

QString withoutTrailingSlash(QString path) {
    // The size test keeps the root folder "/" from becoming an empty path.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

// Returns a copy made under the lock, so a later SetMainDir cannot change a path the caller
// already holds.
QString MainDir() {
    QMutexLocker lock(&mainDirMutex());
    if (!mainDirOverride().isEmpty())
        return mainDirOverride();
    return programFolder();
}

QString CentralToolFile(const QString& mainDir, const QString& name) {
    const bool demo = mainDir.toLower().contains(QLatin1String("demo"));
    return mainDir +
           (demo ? QStringLiteral("/../demovntnet3_cdbzaxo/") : QStringLiteral("/../cdbzaxo/")) +
           name;
}

void SetMainDir(const QString& path) {
    QMutexLocker lock(&mainDirMutex());
    mainDirOverride() = path.isEmpty() ? QString() : withoutTrailingSlash(QDir::cleanPath(path));
}

bool IsFile(const QString& fileName) {
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

bool IsDir(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString GetComputerNameStr() {
    return QSysInfo::machineHostName();
}

QString GetTempDir() {
    return privateTempFolder();
}

void ShowStr(const QString& text) {
    showMessage(text);
}

void ShowInt(int value) {
    showMessage(QString::number(value));
}

bool ShowDesktopIcons(int) {
    return true;
}

QDateTime GetFileDate(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() ? info.lastModified() : QDateTime();
}

bool CopyFileDate(const QString& source, const QString& target) {
    const QFileInfo info(source);
    if (!info.exists())
        return false;
    QFile file(target);
    // ReadWrite opens the target without emptying it; WriteOnly alone would truncate the file
    // whose date is being set.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
}

// Line breaks are not counted, so the same characters divided differently over lines give the same
// sum: "AB" and "C" give 65 + 66 + 67 = 198, just as "ABC" does.
int GetListChecksum(const QStringList& lines) {
    unsigned sum = 0;
    for (const QString& line : lines)
        for (char c : encodeWin1252(line))
            sum += static_cast<unsigned char>(c);
    return int(sum % 256);
}

void DelayAndWait(int ms) {
    // The loop below ends only when the clock advances by itself, so any clock other than the
    // system clock must return here.
    if (ms <= 0 || !dynamic_cast<SystemClock*>(&currentClock()))
        return;
    const qint64 start = currentClock().tickMs();
    // The rest is worked out from the start time on each round, so a sleep that ends early is made
    // up and small deviations do not add up.
    for (qint64 left = ms; left > 0; left = ms - (currentClock().tickMs() - start))
        QThread::msleep(static_cast<unsigned long>(left));
}

bool CopyFileTo(const QString& source, const QString& target) {
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return false;
    // Copying a file onto itself would empty it.
    const QFileInfo targetInfo(target);
    // Canonical paths also recognise the source when the target is a link to it.
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it in the place of the target at commit. After
    // cancelWriting the commit fails, so both error paths in the loop end in the false return
    // below.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char block[4096];
    for (;;) {
        const qint64 n = in.read(block, sizeof block);
        if (n < 0) {
            out.cancelWriting();
            break;
        }
        if (n == 0)
            break;
        if (out.write(block, n) != n) {
            out.cancelWriting();
            break;
        }
    }
    if (!out.commit())
        return false;
    // A stick's file system may refuse rights or dates; the copy itself is complete.
    QFile::setPermissions(target, sourceInfo.permissions());
    CopyFileDate(source, target);
    protectTempFile(target);
    return true;
}

bool AppendFile(const QString& target, const QString& source) {
    // The source is opened before the target, so a missing source creates no empty target.
    QFile in(source);
    if (!in.exists() || !in.open(QIODevice::ReadOnly))
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) {
        showMessage(QStringLiteral("Diskfout"));
        return false;
    }
    protectTempFile(target);
    QByteArray block;
    while (!(block = in.read(10000)).isEmpty()) {
        if (out.write(block) != block.size()) {
            showMessage(QStringLiteral("Diskfout"));
            return false;
        }
    }
    // read returns an empty block both at the end and on an error, so only the error state tells a
    // complete append from a broken one. Blocks already written stay in the target.
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        showMessage(QStringLiteral("Diskfout"));
        return false;
    }
    return true;
}

bool WriteStrToFile(const QString& text, const QString& fileName, int mode) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    protectTempFile(fileName);
    // The file is opened without text translation, so the line breaks land on disk as the two
    // bytes CR LF: "abc" in mode 3 adds 7 bytes.
    QString out = text;
    if (mode == 1 || mode == 3)
        out.prepend(QStringLiteral("\r\n"));
    if (mode == 2 || mode == 3)
        out.append(QStringLiteral("\r\n"));
    const QByteArray bytes = encodeWin1252(out);
    return file.write(bytes) == bytes.size() && file.flush();
}

bool ExecuteFile(const QString& fileName, const QString& params, const QString& folder,
                 TExecState) {
    // The executable right decides, not the file extension. Anything else, including a name that
    // is no local file, goes to the desktop as given.
    const QFileInfo info(fileName);
    if (info.isFile() && info.isExecutable())
        return startProgram(info.absoluteFilePath(), params, folder);
    return openWithDesktop(fileName);
}

bool ExecuteFileFromForm(const QString& fileName, const QString& params, const QString& folder,
                         int) {
    return ExecuteFile(fileName, params, folder);
}

QString ShortDateStr(const QDate& date) {
    return date.toString(QStringLiteral("d-M-yyyy"));
}

int ExtractDay(const QDate& date) {
    return date.day();
}

int ExtractMonth(const QDate& date) {
    return date.month();
}

int ExtractYear(const QDate& date) {
    return date.year();
}

// For example 63 and 2063 both become 1963, while 2049 stays 2049. Day and month are kept, and an
// invalid date comes back unchanged.
QDate CorrectCentury(const QDate& date) {
    if (!date.isValid())
        return date;
    int year = date.year();
    if (year > 0 && year < 100)
        year += 1900;
    else if (year > 2000 && year % 100 >= 50)
        year -= 100;
    else
        return date;
    const QDate corrected(year, date.month(), date.day());
    return corrected.isValid() ? corrected : date;
}

namespace {

// Lists all entries of one folder by name before going into its sub-folders. A folder is therefore
// offered to include twice in a recursive search: as kind 1 to be listed and later as kind 0 to be
// entered, and the two answers are independent. Without include everything is taken.
void searchStep(const QString& folder, QStringList& list, bool recursive,
                const SearchInclude& include, bool& stop) {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // stop is tested after the append, so an entry that is accepted while include sets stop
        // still ends up in the list.
        if (!include || include(entry, 1, stop))
            list.append(folder + QLatin1Char('/') + entry.fileName());
        if (stop)
            return;
    }
    if (!recursive)
        return;
    for (const QFileInfo& entry : entries) {
        // Links to folders are not followed, so a link to a parent cannot loop.
        if (!entry.isDir() || entry.isSymLink())
            continue;
        if (!include || include(entry, 0, stop)) {
            if (stop)
                return;
            searchStep(folder + QLatin1Char('/') + entry.fileName(), list, recursive, include,
                       stop);
        }
        if (stop)
            return;
    }
}

} // namespace

void SearchFiles(const QString& startFolder, QStringList& list, bool recursive,
                 const SearchInclude& include) {
    if (!IsDir(startFolder))
        throw XDosError(QStringLiteral("Ik kan de startdirectory niet vinden"));
    // One flag is passed by reference through all levels of the recursion, so setting it deep down
    // ends the outer loops too. Results are added to list, which is not cleared first.
    bool stop = false;
    searchStep(withoutTrailingSlash(startFolder), list, recursive, include, stop);
}

bool LoadMailDLL() {
    MailLibrary& library = mailLibrary();
    // Calling this again while the library is bound does no work and keeps the loaded one, even if
    // the program folder has changed since.
    if (library.isBound())
        return true;
    const QString path = MainDir() + QLatin1Char('/') + QLatin1String(kMailLibraryFileName);
    int code = 0;
    QString detail;
    if (!library.load(path, &code, &detail)) {
        // The detailed reason goes to the log only; the user sees the path and the code.
        qWarning().noquote() << "mail library" << path << detail;
        showMessage(QStringLiteral("DLL fout: %1 (%2)").arg(path).arg(code));
        return false;
    }
    return true;
}

void MailThis(const QString& subject, const QString& body, const QString& recipient,
              const QString& recipient2, int flags, const QString& mailIniPath) {
    mailLibrary().mailThis(subject, body, recipient, recipient2, flags, mailIniPath);
}

void FreeMailDLL() {
    mailLibrary().unload();
}

bool MailDLLBound() {
    return mailLibrary().isBound();
}

} // namespace vnt
