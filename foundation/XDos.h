#pragma once

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// What the programs need of the operating system: the program folder, file tests and
// copies, file dates, the private temporary folder, starting programs and documents, and
// the binding of the mail library.
namespace vnt {

// Raised by SearchFiles; what() is the Dutch message for the user.
class XDosError : public std::runtime_error {
public:
    explicit XDosError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The folder of the running program without a trailing "/", as it is (paths are
// case-sensitive); inside a plug-in the host program's folder. Every file of an
// installation is found from here.
QString MainDir();
// Sets the program folder, e.g. to a throw-away installation tree in tests. An empty
// path returns to the running program's own folder.
void SetMainDir(const QString& path);
// A file of the central tool's folder beside a program folder: ../cdbzaxo/name, or, when
// the lower-cased folder holds "demo", ../demovntnet3_cdbzaxo/name, where a demo
// installation runs its central tool.
QString CentralToolFile(const QString& mainDir, const QString& name);

bool IsFile(const QString& fileName);
bool IsDir(const QString& folder);
QString GetComputerNameStr();
// The user's private temporary folder (0700) without a trailing "/".
QString GetTempDir();

// A plain message box.
void ShowStr(const QString& text);
void ShowInt(int value);

// Shows (1) or hides (any other value) the desktop icons; returns whether they were
// visible. Linux desktops offer no common switch for this, so the icons stay as they are
// and the answer is that they were visible.
bool ShowDesktopIcons(int show);

// The modification date and time; invalid for a missing file.
QDateTime GetFileDate(const QString& fileName);
// Gives target the modification date of source; false when that failed.
bool CopyFileDate(const QString& source, const QString& target);
// The sum of the Windows-1252 codes of all characters of all lines, modulo 256.
int GetListChecksum(const QStringList& lines);
// Waits without handling any events. Time is the installed clock's: under a clock that
// only a test moves, nothing can move it during the wait, so the wait ends at once.
void DelayAndWait(int ms);

// Copies source to target with its modification date and rights. The target is replaced
// only when the copy is complete; on any failure it is left as it was and false comes back.
bool CopyFileTo(const QString& source, const QString& target);
// Appends source to target (created when missing). A failed write shows "Diskfout" and
// stops; false when the source is missing or anything failed.
bool AppendFile(const QString& target, const QString& source);
// Appends text as Windows-1252 to a text file (created when missing). Mode 0: the text
// alone, 1: a line break before it, 2: after it, 3: both. False when the write failed.
bool WriteStrToFile(const QString& text, const QString& fileName, int mode);

enum class TExecState { estNormal, estMinimized, estMaximized, estHidden };
// Starts a program with its parameters, or opens a document with the desktop's default
// application (the parameters are then not used). The window state is left to the
// desktop. False when nothing could be started.
bool ExecuteFile(const QString& fileName, const QString& params, const QString& folder,
                 TExecState state = TExecState::estNormal);
bool ExecuteFileFromForm(const QString& fileName, const QString& params, const QString& folder,
                         int showCommand = 1);

// The Dutch short date every printout and title shows: "17-12-2026", "5-1-2027".
QString ShortDateStr(const QDate& date);

int ExtractDay(const QDate& date);
int ExtractMonth(const QDate& date);
int ExtractYear(const QDate& date);
// Dates of birth from old files: years below 100 lie in the 1900s, and 2050 to 2099 are
// read as 1950 to 1999.
QDate CorrectCentury(const QDate& date);

// Decides whether an entry is taken (kind 1) or a folder is entered (kind 0); setting stop
// ends the whole search.
using SearchInclude = std::function<bool(const QFileInfo& entry, int kind, bool& stop)>;
// Adds the full path of every entry of startFolder (folders included) that include accepts,
// descending into sub-folders when recursive. Raises XDosError("Ik kan de startdirectory
// niet vinden") when startFolder does not exist.
void SearchFiles(const QString& startFolder, QStringList& list, bool recursive,
                 const SearchInclude& include = {});

// Binds the mail library in the program folder; shows "DLL fout: ..." when it cannot be
// loaded. True when bound.
bool LoadMailDLL();
// Calls the mail library when it is bound; does nothing otherwise.
void MailThis(const QString& subject, const QString& body, const QString& recipient,
              const QString& recipient2, int flags, const QString& mailIniPath);
void FreeMailDLL();
bool MailDLLBound();

} // namespace vnt
