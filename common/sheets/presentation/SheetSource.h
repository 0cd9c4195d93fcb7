#pragma once

#include "common/sheets/presentation/SheetFile.h"

#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
} // namespace vnt::db

// What a worksheet of one exercise needs from the product database, read by the exercise's
// key and its sum list's key only.
namespace vnt::sheets {

struct ExerciseSheet {
    bool exerciseFound = false;
    bool mapFound = false;
    int screenNo = 0; // ExercisePageNo
    int level = 0;    // Page
    int tag = 0;      // 0 an exercise, 1 and 2 headings
    QString mapName;
    QString exerciseName;
    QStringList items; // the sum list cleaned: no empty lines, no lines with "{"
};

// The exercise, its map (exerciseMapNo 0: the exercise's own) and its sum list, the list
// cleaned through "sheet.tmp" in the hand-over's folder as every caller does.
ExerciseSheet ReadExerciseSheet(db::Session& session, int exerciseMapNo, int exerciseNo,
                                const SheetHandOver& handOver);

// A sum list's lines saved to "sheet.tmp" and cleaned there (no empty lines, no lines with
// "{"); the lines that are left.
QStringList CleanedSumLines(const QString& lines, const SheetHandOver& handOver);

} // namespace vnt::sheets
