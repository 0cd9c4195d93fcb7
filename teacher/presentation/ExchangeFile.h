#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vnt::db {
class Database;
}

namespace vnt::teacher {

// The exchange file of an exercise map: schools pass whole maps with their sum lists to
// each other in it, so its layout is fixed by the installations already out there.
// Windows-1252, one line per row of exer of the map in OrderNo order (headings too), each
// field followed by "|", lines ended by CR LF, no header. Numbers are plain decimals, an
// empty field is a null. Fields: 0 Name, 1 "@"ExerciseNo"@", 2 ExercisePageNo, 3 OrderNo,
// 4 Page, 5 Tag, 6 Tag2, 7 "@"TerugZettenNaarNo"@", 8 TerugZettenNaarName,
// 9 NameEndExercise, 10 WillekeurigeVolgorde ("True"/"False"/empty); for an exercise whose
// sum list exists also 11 list Name, 12 list OrderNo, 13 list Tag, 14 list Lines with "##"
// for each line break.
inline constexpr const char* kExchangeExtension = ".vntz";

// One line of the file as read.
struct ExchangeRecord {
    QString name;
    int exerciseNo = 0;
    QVariant exercisePageNo, orderNo, page, tag, tag2; // null when empty
    QVariant terugZettenNaarNo; // null for an empty "@@", so a re-export writes it empty
    QString terugZettenNaarName;
    QString nameEndExercise;
    QVariant willekeurigeVolgorde; // bool, or null
    bool hasList = false;
    QString listName;
    QVariant listOrderNo, listTag;
    QString listLines; // CR LF between the sums
};

// The line as the format gives it; nothing when it does not convert. An "@" in a text is
// dropped (the format's marker; files written elsewhere may hold one).
std::optional<ExchangeRecord> ParseExchangeLine(const QString& line);

// What the export of a map gives: the lines, or why the map cannot be carried.
struct ExchangeExport {
    QStringList lines;
    QString refusal; // a Dutch message naming the exercise; empty when the lines are good
};
ExchangeExport BuildExchangeLines(db::Database& product, int exerciseMapNo);

// The map name made into a file name that stays inside the export folder: folder
// separators and characters Windows does not allow become "-", control characters go,
// ".." becomes ".", blanks and dots at the ends go; an empty result is "oefeningenmap".
QString SafeExportFileName(const QString& mapName);
// <mainDir>/export/<safe name>.vntz
QString ExchangeFilePath(const QString& mainDir, const QString& mapName);

// The whole export with its questions and messages. False when nothing was written.
bool ExportExerciseMap(db::Database& product, int exerciseMapNo, const QString& mainDir);

// An import in one transaction: a new exercise map and a new sum-list map, both named
// name, and one row per line. On a line that does not convert nothing stays and
// failedLine tells which line (1 for the first).
struct ExchangeImport {
    bool ok = false;
    int exerciseMapNo = 0;
    int wordListMapNo = 0;
    int exercises = 0;
    int failedLine = 0;
};
ExchangeImport ImportExchangeLines(db::Database& product, const QString& name,
                                   const QStringList& lines);
// The import of a file with its question and messages; the path as the open dialog gave
// it. Returns the new map's number, 0 when nothing was imported.
int ImportExchangeFile(db::Database& product, const QString& path);

} // namespace vnt::teacher
