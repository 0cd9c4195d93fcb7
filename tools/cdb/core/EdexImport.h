#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::db {
class Database;
}

namespace vnt::cdb {

// The two fixed-column export files of a school administration: edexgr.txt (groups) and
// edexll.txt (pupils), in one folder. Columns are counted from 1; every field is trimmed.
inline const QString kEdexGroupsFile = QStringLiteral("edexgr.txt");
inline const QString kEdexPupilsFile = QStringLiteral("edexll.txt");

// The longest pupil line the columns describe; what stands after it is not read.
constexpr int kEdexPupilLineLength = 188;
// A pupil line needs its group code (columns 86-90) to belong anywhere.
constexpr int kEdexGroupCodeStart = 86;

struct EdexGroupLine {
    QString name; // columns 1-30
    QString code; // columns 32-36
};
EdexGroupLine ParseEdexGroupLine(const QString& line);

struct EdexPupil {
    int lineNo = 0;    // in edexll.txt, from 1
    QString lastName;  // 1-40
    QString inBetween; // 41-50
    QString firstName; // 51-70
    QString birthDate; // 71-78, as it stands
    QString groupCode; // 86-90
    QString street;    // 91-130
    QString houseNo;   // 131-140
    QString postCode;  // 141-147
    QString city;      // 148-188

    // First name, in-between words and last name with single blanks, as the list shows it.
    QString shownName() const;
    // Street, a blank and the house number; the street alone without a number.
    QString address() const;
};
EdexPupil ParseEdexPupilLine(const QString& line, int lineNo = 0);

// Reads the eight birth-date columns: "/" counts as the date separator "-"; eight digits
// are day, month and four-digit year; otherwise day-month-year, a two-digit year in this
// century and then corrected (50 and later: the 1900s). Only separators or blanks: no
// date.
enum class BirthDate { Empty, Valid, NotADate };
BirthDate ParseEdexBirthDate(const QString& columns, QDate& date);

// A text file as handed in: Windows-1252 unless it says or shows otherwise (a byte order
// mark, or valid UTF-8 with letters beyond ASCII).
struct EdexTextFile {
    bool opened = false;
    bool text = true;  // false: the file holds bytes no text file has (NUL)
    QString encoding;  // "Windows-1252", "UTF-8", "UTF-16"
    QStringList lines; // without trailing empty lines
};
EdexTextFile ReadEdexTextFile(const QString& path);
EdexTextFile DecodeEdexText(const QByteArray& bytes);

// The export of one folder as the import dialog shows it: the groups by name (sorted,
// duplicate lines once), the pupils of the chosen group, and a report of every line that
// could not be taken as it stands.
class EdexExport {
public:
    // Reads both files of the folder. Returns the Dutch messages of files that could not
    // be opened (the dialog shows them); the report lists what was skipped and why.
    QStringList load(const QString& folder);
    // The same from the two files' contents (a file not opened counts as missing).
    void read(const EdexTextFile& pupils, const EdexTextFile& groups);

    QString folder() const { return folder_; }
    QStringList groupNames() const;
    // The pupils of a group by its shown name (exact, case-sensitive), in file order.
    QList<EdexPupil> pupilsOf(const QString& groupName) const;
    QStringList report() const { return report_; }
    // The report lines about the pupils of one group (for the import's summary).
    QStringList reportFor(const QString& groupName) const;

private:
    QString codeOf(const QString& groupName) const;

    QString folder_;
    QList<EdexGroupLine> groups_;
    QList<EdexPupil> pupils_;
    QStringList report_;
    QList<QPair<QString, QString>> pupilReport_; // group code, line
};

struct EdexImportResult {
    int pupilMapNo = 0;
    int imported = 0;
};

// Adds one group with its pupils to the central database in one transaction: the group
// draws its numbers, each pupil its number and the group's; an unreadable birth date is
// left empty. On any failure nothing is kept and the DbError reaches the caller.
EdexImportResult ImportEdexGroup(db::Database& central, const QString& groupName,
                                 const QList<EdexPupil>& pupils);

} // namespace vnt::cdb
