#include "pupil/presentation/PupilWorksheet.h"

#include "common/sheets/presentation/SheetFile.h"
#include "common/sheets/presentation/SheetRules.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "foundation/practice/TempListFile.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "pupil/presentation/PupilTexts.h"

#include <QFile>
#include <QFileInfo>

namespace vnt::pupil {

namespace {

std::unique_ptr<db::Table> openOn(db::Session& session, const QString& alias, const QString& table,
                                  const QString& field, int value) {
    auto t =
        db::openTable(session, alias, table,
                      db::OpenOptions().forReading().byFields(field).inRange({value}, {value}));
    t->first();
    return t;
}

} // namespace

WorksheetPreparation PreparePupilWorksheet(db::Session& session, int pupilNo,
                                           const QString& sheetPath, const QString& tmpPath) {
    WorksheetPreparation prep;
    auto pupils = openOn(session, kCentralAlias, tables::pupils, fields::pupils::PupilNo, pupilNo);
    QString firstName;
    if (!pupils->eof()) {
        const db::Table& p = *pupils;
        firstName = p[fields::pupils::FirstName].asString();
        prep.fullName = FullName(firstName, p[fields::pupils::InBetween].asString(),
                                 p[fields::pupils::LastName].asString());
    }
    auto settings =
        openOn(session, kProductAlias, tables::psettings, fields::psettings::PupilNo, pupilNo);
    if (settings->recordCount() != 1) {
        prep.refusal = NoLevelText(firstName);
        return prep;
    }
    QFile::remove(sheetPath);
    const int mapNo = (*settings)[fields::psettings::ExerciseMapNo].asInteger();
    const int exerciseNo = (*settings)[fields::psettings::ExerciseNo].asInteger();
    auto maps = openOn(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo, mapNo);
    auto exer = openOn(session, kProductAlias, tables::exer, fields::exer::ExerciseNo, exerciseNo);
    if (maps->eof() || exer->eof()) {
        prep.refusal = kNoSumsText;
        return prep;
    }
    const db::Table& e = *exer;
    const int screen = e[fields::exer::ExercisePageNo].asInteger();
    if (!sheets::OffersWorksheet(screen)) {
        prep.refusal = kNoWorksheetText;
        return prep;
    }
    const int listNo = e[fields::exer::WordListNo].asInteger();
    auto lists = openOn(session, kProductAlias, tables::lists, fields::lists::WordListNo, listNo);
    QString sums = lists->eof() ? QString() : (*lists)[fields::lists::Lines].asString();
    sums.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList kept;
    const QFileInfo tmp(tmpPath);
    if (writeWin1252Lines(tmpPath, sums.split(u'\n')) &&
        CleanListFile(tmp.absolutePath(), tmp.fileName()) > 0)
        kept = readWin1252Lines(tmpPath);
    QFile::remove(tmpPath);
    if (kept.isEmpty()) {
        prep.refusal = kEmptySumListText;
        return prep;
    }
    const int level = e[fields::exer::Page].asInteger();
    if (!sheets::WriteSheetFile(sheetPath, screen, level,
                                sheets::WorksheetHeader((*maps)[fields::emaps::Name].asString(),
                                                        level, e[fields::exer::Name].asString(),
                                                        false),
                                kept)) {
        QFile::remove(sheetPath);
        prep.refusal = kSheetNotWrittenText;
    }
    return prep;
}

} // namespace vnt::pupil
