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

namespace {

std::unique_ptr<db::Table> OpenOne(db::Session& session, const QString& table,
                                   QLatin1StringView key, int value) {
    auto t = db::openTable(session, kProductAlias, table,
                           db::OpenOptions().forReading().byFields(key).inRange({value}, {value}));
    t->first();
    return t;
}

} // namespace

QStringList CleanedSumLines(const QString& lines, const SheetHandOver& handOver) {
    const QStringList raw = lines.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (!writeWin1252Lines(handOver.TmpPath(), raw))
        return {};
    if (CleanListFile(handOver.Folder(), kSheetTmpName) <= 0)
        return {};
    return readWin1252Lines(handOver.TmpPath());
}

ExerciseSheet ReadExerciseSheet(db::Session& session, int exerciseMapNo, int exerciseNo,
                                const SheetHandOver& handOver) {
    ExerciseSheet sheet;
    auto exercise = OpenOne(session, tables::exer, fields::exer::ExerciseNo, exerciseNo);
    if (exercise->isEmpty())
        return sheet;
    const ExerRow row = ReadExerRow(*exercise);
    if (exerciseMapNo != 0 && row.exerciseMapNo != exerciseMapNo)
        return sheet;
    sheet.exerciseFound = true;
    sheet.screenNo = row.exercisePageNo;
    sheet.level = row.page;
    sheet.tag = row.tag;
    sheet.exerciseName = row.name;
    auto map = OpenOne(session, tables::emaps, fields::emaps::ExerciseMapNo, row.exerciseMapNo);
    if (!map->isEmpty()) {
        sheet.mapFound = true;
        sheet.mapName = (*map)[fields::emaps::Name].asString();
    }
    auto list = OpenOne(session, tables::lists, fields::lists::WordListNo, row.wordListNo);
    // A list that is not there counts as an empty list.
    if (!list->isEmpty())
        sheet.items = CleanedSumLines((*list)[fields::lists::Lines].asMemo(), handOver);
    return sheet;
}

} // namespace vnt::sheets
