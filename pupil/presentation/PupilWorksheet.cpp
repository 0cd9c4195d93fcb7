/*
 * Turns the pupil's current exercise into a hand-over file for the worksheet form. The path runs
 * from the pupil to its settings, from there to the map and the exercise, and from the exercise to
 * its sum list, which is cleaned by way of a temporary file. The first step that fails sets the
 * refusal text and ends the work; a result without refusal means the sheet was written.
 */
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

WorksheetPreparation PreparePupilWorksheet(db::Session& session, int pupilNo,
                                           const QString& sheetPath, const QString& tmpPath) {
    WorksheetPreparation prep;
    QString firstName;
    // A pupil number without a record is not refused here: both names stay empty and the settings
    // decide what follows.
    if (auto pupils = db::readRecord(session, kCentralAlias, tables::pupils,
                                     fields::pupils::PupilNo, {pupilNo})) {
        const db::Table& p = *pupils;
        firstName = p[fields::pupils::FirstName].asString();
        prep.fullName = FullName(firstName, p[fields::pupils::InBetween].asString(),
                                 p[fields::pupils::LastName].asString());
    }
    // The pupil's settings records, counted: only a pupil with exactly one gets a sheet.
    auto settings = db::openTable(session, kProductAlias, tables::psettings,
                                  db::OpenOptions()
                                      .forReading()
                                      .byFields(fields::psettings::PupilNo)
                                      .inRange({pupilNo}, {pupilNo}));
    if (settings->recordCount() != 1) {
        prep.refusal = NoLevelText(firstName);
        return prep;
    }
    // An earlier sheet goes before the remaining checks, so a refusal further down cannot leave
    // the previous exercise's sums for the form to pick up.
    QFile::remove(sheetPath);
    const int mapNo = (*settings)[fields::psettings::ExerciseMapNo].asInteger();
    const int exerciseNo = (*settings)[fields::psettings::ExerciseNo].asInteger();
    auto maps = db::readRecord(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo,
                               {mapNo});
    auto exer = db::readRecord(session, kProductAlias, tables::exer, fields::exer::ExerciseNo,
                               {exerciseNo});
    // Both records are needed: the map gives the header its name, the exercise gives the screen,
    // level and list.
    if (!maps || !exer) {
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
    auto lists =
        db::readRecord(session, kProductAlias, tables::lists, fields::lists::WordListNo, {listNo});
    QString sums = lists ? (*lists)[fields::lists::Lines].asString() : QString();
    // Splitting happens at the line feed alone, so a carriage return would stay behind in each
    // sum: "3+4\r\n5+6" has to become "3+4" and "5+6".
    sums.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList kept;
    const QFileInfo tmp(tmpPath);
    // The order matters: the cleaning works on the file just written, and it is read back only
    // when the cleaning returns more than zero. A failed write, a failed cleaning or an empty list
    // all leave kept empty and end in the same refusal.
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
        // A failed write may leave part of a sheet behind, which the form must not find.
        QFile::remove(sheetPath);
        prep.refusal = kSheetNotWrittenText;
    }
    return prep;
}

} // namespace vnt::pupil
