/*
 * Reads the stored data of one pupil into plain snapshot structures, one function for each
 * product, so that the report writers need no database or folder. The Scintor and Dralvenik
 * readers first count the pupil's settings records and go on only when there is exactly one, since
 * the current map number comes from that record. The arithmetic reader combines the group report's
 * data with status list files on disk, and the texts reader only lists a folder. Database errors
 * are not caught here but passed to the caller.
 */
#include "tools/overview/presentation/SectionReaders.h"

#include "common/report/presentation/ReportData.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/XStringList.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "tools/overview/presentation/SiblingSchemas.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace vnt::overview {

namespace {

// How many records the range holds, reading no more than two.
int countUpToTwo(db::Table& table) {
    // Two is enough to tell none, one and several apart: a range of five records gives 2.
    int count = 0;
    for (table.first(); !table.eof() && count < 2; table.next())
        ++count;
    // Counting has moved the table on. Back at the first record, the caller can read its fields
    // directly.
    table.first();
    return count;
}

} // namespace

ArithmeticSnapshot ReadArithmeticSnapshot(db::Session& session, const QString& productFolder,
                                          const OverviewPupil& pupil, const QDate& today) {
    ArithmeticSnapshot snapshot;
    snapshot.today = today;
    const report::ReportSnapshot group = report::ReadReportSnapshot(
        session, productFolder, {pupil.pupilMapNo, pupil.groupName}, today, pupil.pupilNo);
    // No pupil in the result is reported as zero settings records, with the number and name filled
    // in from the argument and no levels.
    if (group.pupils.isEmpty()) {
        snapshot.pupil.pupilNo = pupil.pupilNo;
        snapshot.pupil.firstName = pupil.firstName;
        snapshot.pupil.settingsRecords = 0;
        return snapshot;
    }
    snapshot.pupil = group.pupils.first();
    // Either source can report the lock: the group report or the check the caller made beforehand.
    snapshot.pupil.locked = snapshot.pupil.locked || pupil.locked;

    auto settings = db::readRecord(session, kProductAlias, tables::psettings,
                                   fields::psettings::PupilNo, {pupil.pupilNo});
    // Each module gives one level, also without settings or a status list; what could not be read
    // keeps the default value of AutomationLevel.
    for (const automation::ModuleFacts& module : automation::AllModuleFacts()) {
        AutomationLevel level;
        level.page = module.page;
        if (settings) {
            level.norm = (*settings)[module.sumCorrectNormField].asInteger();
            level.goal = (*settings)[module.percCorrectField].asInteger();
        }
        // The file depends on both the module and the pupil, and it is looked up in the folder the
        // caller passed in.
        const QString path = automation::StatusListPath(productFolder, module, pupil.pupilNo);
        level.fileExists = QFileInfo::exists(path);
        if (level.fileExists) {
            TXStringList list(automation::StatusListSchema);
            // The norm is an input to the count, so it has to be read from the settings before
            // this. A file that exists but does not load keeps fileExists true and leaves mastered
            // at its default.
            if (list.LoadFromFile(path))
                level.mastered = automation::MasteredCount(list, level.norm);
        }
        snapshot.levels.append(level);
    }
    return snapshot;
}

ScintorSnapshot ReadScintorSnapshot(db::Session& session, const OverviewPupil& pupil) {
    using namespace scintor;
    ScintorSnapshot s;
    s.firstName = pupil.firstName;
    s.locked = pupil.locked;
    auto settings = db::openTable(session, kAlias, tables::psettings,
                                  db::OpenOptions()
                                      .forReading()
                                      .byFields(fields::PupilNo)
                                      .inRange({pupil.pupilNo}, {pupil.pupilNo}));
    s.settingsRecords = countUpToTwo(*settings);
    // With no settings record, or more than one, there is no single current map or list to report.
    // The snapshot then holds just the name, the lock state and the count, and the writer has to
    // look at settingsRecords first.
    if (s.settingsRecords != 1)
        return s;
    // countUpToTwo left the table on its first record, which is the one read here.
    const db::Table& st = *settings;
    const int mapNo = st[fields::WordListMapNo].asInteger();
    const int listNo = st[fields::WordListNo].asInteger();
    s.flashDuration = st[fields::ScintorDuurOplezen].asFloat();
    s.pauseDuration = st[fields::PauzeDuurOplezen].asFloat();
    // This duration is stored as text made by DecimalText, unlike the two above, which stay
    // numbers.
    s.typingDuration = DecimalText(st[fields::ScintorDuurNaTypen].asFloat());
    s.normReading = st[fields::NormOplezen].asInteger();
    s.normTyping = st[fields::NormNatypen].asInteger();
    s.displayMode = st[fields::ToonWijze].asInteger();
    s.sticky = st[fields::Sticky].asInteger();
    s.typeCorrectNorm = st[fields::TypeCorrectNorm].asInteger();

    // A map number without a record is no error: the name keeps its default.
    if (auto map = db::readRecord(session, kAlias, tables::LMAPS, fields::WordListMapNo, {mapNo}))
        s.mapName = (*map)[fields::Name].asString();

    // The range fixes the pupil and the current map, so turns on other maps are left out. Within
    // it the order is by ResultNo, and the choice of the earlier turn below relies on this: the
    // last element is the newest.
    auto results = db::openTable(
        session, kAlias, tables::RESULTS,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder({fields::PupilNo, fields::WordListMapNo, fields::ResultNo}))
            .inRange({pupil.pupilNo, mapNo}, {pupil.pupilNo, mapNo}));
    for (results->first(); !results->eof(); results->next())
        s.turns.append({(*results)[fields::WordListNo].asInteger(),
                        (*results)[fields::TypeOver].asBoolean(),
                        (*results)[fields::StandardList].asInteger()});

    // This is the list from the settings, which need not be the list of the newest turn.
    if (auto list = db::readRecord(session, kAlias, tables::LISTS, fields::WordListNo, {listNo})) {
        s.currentListName = (*list)[fields::Name].asString();
        s.currentListPage = (*list)[fields::Page].asInteger();
        s.currentListLines = (*list)[fields::Lines].asString();
    }
    if (!s.turns.isEmpty()) {
        // The turn eight places before the newest, or the oldest.
        const qsizetype earlier = std::max<qsizetype>(0, s.turns.size() - 1 - kTurnsInReport);
        // With eight turns in the report, 12 turns give index 12 - 1 - 8 = 3, and 5 turns give -4,
        // which is raised to 0. The signed type matters, since an unsigned subtraction would wrap
        // round to a huge index. The list is not empty here, so index 0 exists.
        if (auto list = db::readRecord(session, kAlias, tables::LISTS, fields::WordListNo,
                                       {s.turns[earlier].wordListNo}))
            s.earlierListPage = (*list)[fields::Page].asInteger();
    }

    // Only the pupil limits this range, so typed words are taken whatever the current map is. They
    // come by word and then by number, which puts records of the same word next to each other.
    auto typed =
        db::openTable(session, kAlias, tables::TYPELIST,
                      db::OpenOptions()
                          .forReading()
                          .byFields(FieldOrder({fields::PupilNo, fields::WordStr, fields::WordNo}))
                          .inRange({pupil.pupilNo}, {pupil.pupilNo}));
    for (typed->first(); !typed->eof(); typed->next())
        s.typeList.append({(*typed)[fields::WordStr].asString(),
                           (*typed)[fields::CTypedCorrect].asInteger(),
                           (*typed)[fields::CTotalTyped].asInteger()});
    return s;
}

DralvenikSnapshot ReadDralvenikSnapshot(db::Session& session, const OverviewPupil& pupil,
                                        const QDate& today) {
    using namespace dralvenik;
    DralvenikSnapshot s;
    s.today = today;
    s.firstName = pupil.firstName;
    s.locked = pupil.locked;
    auto settings = db::openTable(session, kAlias, tables::PSettings,
                                  db::OpenOptions()
                                      .forReading()
                                      .byFields(fields::PupilNo)
                                      .inRange({pupil.pupilNo}, {pupil.pupilNo}));
    s.settingsRecords = countUpToTwo(*settings);
    // The same rule as for Scintor: without exactly one settings record the exercise map is
    // unknown, and the turns are not read.
    if (s.settingsRecords != 1)
        return s;
    const int mapNo = (*settings)[fields::ExerciseMapNo].asInteger();
    s.personalWords = (*settings)[fields::PersonalWords].asString();
    s.dictationNorm = (*settings)[fields::Ex8PercCorrect].asInteger();

    if (auto map = db::readRecord(session, kAlias, tables::EMAPS, fields::ExerciseMapNo, {mapNo}))
        s.mapName = (*map)[fields::Name].asString();

    // Limited to the pupil and the current exercise map, in rising ResultNo, so s.turns runs from
    // the lowest result number to the highest.
    auto results = db::openTable(
        session, kAlias, tables::Results,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder({fields::PupilNo, fields::ExerciseMapNo, fields::ResultNo}))
            .inRange({pupil.pupilNo, mapNo}, {pupil.pupilNo, mapNo}));
    for (results->first(); !results->eof(); results->next())
        s.turns.append({(*results)[fields::ExerciseName].asString(),
                        (*results)[fields::ItemCount].asInteger(),
                        (*results)[fields::CorrectCount].asInteger(),
                        (*results)[fields::ResultsOK].asBoolean()});
    return s;
}

TextsSnapshot ReadTextsSnapshot(const QString& folder, const QString& firstName) {
    TextsSnapshot s;
    s.firstName = firstName;
    const QDir dir(folder);
    // Kept apart from the file list, so that a missing folder can be told from an empty one; both
    // have no files.
    s.folderExists = dir.exists();
    if (!s.folderExists)
        return s;
    // Subfolders and hidden entries are listed too, without "." and "..", sorted by name. Each is
    // stored as a cleaned absolute path, and the session later offers these same strings as the
    // texts that can be opened.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        s.files.append(QDir::cleanPath(dir.absoluteFilePath(name)));
    return s;
}

} // namespace vnt::overview
