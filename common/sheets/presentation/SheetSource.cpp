/*
 * Reads one exercise with its map and sum list from the product database and gathers them in an
 * ExerciseSheet. The exercise record comes first, since it holds the keys of the other two. The
 * list's text then passes through a temporary file, where the cleaning is done, before it becomes
 * the sheet's items.
 */
#include "common/sheets/presentation/SheetSource.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "foundation/practice/TempListFile.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"

#include <QRegularExpression>

namespace vnt::sheets {

QStringList CleanedSumLines(const QString& lines, const SheetHandOver& handOver) {
    // "\r\n" stands first in the pattern, so a Windows line end splits once and not into two with
    // an empty line between.
    const QStringList raw = lines.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!writeWin1252Lines(handOver.TmpPath(), raw))
        return {};
    // The cleaning works on the file itself, so it must come between writing and reading back. A
    // failed write, or a result of 0 or less, gives an empty list, and the caller cannot tell
    // these apart.
    if (CleanListFile(handOver.Folder(), kSheetTmpName) <= 0)
        return {};
    return readWin1252Lines(handOver.TmpPath());
}

ExerciseSheet ReadExerciseSheet(db::Session& session, int exerciseMapNo, int exerciseNo,
                                const SheetHandOver& handOver) {
    ExerciseSheet sheet;
    auto exercise = db::readRecord(session, kProductAlias, tables::exer, fields::exer::ExerciseNo,
                                   {exerciseNo});
    if (!exercise)
        return sheet;
    const ExerRow row = ReadExerRow(*exercise);
    // An exercise that belongs to another map is reported just like one that does not exist:
    // exerciseFound stays false and nothing is filled in.
    if (exerciseMapNo != 0 && row.exerciseMapNo != exerciseMapNo)
        return sheet;
    sheet.exerciseFound = true;
    sheet.screenNo = row.exercisePageNo;
    sheet.level = row.page;
    sheet.tag = row.tag;
    sheet.exerciseName = row.name;
    // A missing map only leaves mapFound false and the name empty; the exercise's own fields and
    // its items are still returned.
    if (auto map = db::readRecord(session, kProductAlias, tables::emaps,
                                  fields::emaps::ExerciseMapNo, {row.exerciseMapNo})) {
        sheet.mapFound = true;
        sheet.mapName = (*map)[fields::emaps::Name].asString();
    }
    // A list that is not there counts as an empty list.
    if (auto list = db::readRecord(session, kProductAlias, tables::lists, fields::lists::WordListNo,
                                   {row.wordListNo}))
        sheet.items = CleanedSumLines((*list)[fields::lists::Lines].asMemo(), handOver);
    return sheet;
}

} // namespace vnt::sheets
