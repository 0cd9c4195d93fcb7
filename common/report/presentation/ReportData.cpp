/*
 * Reads what the report windows and the written report need from two databases: groups and their
 * pupils come from the central one, while settings, turns, maps and exercises come from the
 * product one. ReadReportSnapshot walks the group's pupils twice: once to collect their numbers,
 * so that all settings can be read in one statement, and once to build a ReportPupil from those
 * settings, the newest turns and the exercises. The listing functions and SettingsRecordProbe use
 * the same idea of collecting numbers first and asking for the settings of all of them together.
 */
#include "common/report/presentation/ReportData.h"

#include "foundation/Misc.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QFileInfo>

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace vnt::report {

namespace {

// Opens a whole table in the given order. The pupils and exercises need a range as well, so their
// readers call db::openTable themselves.
std::unique_ptr<db::Table> openTable(db::Session& session, const QString& alias,
                                     const QString& name, const QString& order) {
    return db::openTable(session, alias, name, db::OpenOptions().forReading().byFields(order));
}

// The pupils of a group by first name, opened on the group's range.
std::unique_ptr<db::Table> openGroupPupils(db::Session& session, int pupilMapNo) {
    // Both ends of the range are the same group number, which is the first field of the order, so
    // the walk sees just this group. PupilNo comes last to give pupils with the same first name a
    // fixed order.
    auto pupils = db::openTable(
        session, kCentralAlias, tables::pupils,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder(
                {fields::pupils::PupilMapNo, fields::pupils::FirstName, fields::pupils::PupilNo}))
            .inRange({pupilMapNo}, {pupilMapNo}));
    // Callers may start their first walk at once, without first(); a second walk has to call
    // first() itself.
    pupils->first();
    return pupils;
}

// Copies the current record of the table. Mind the two page fields: level is filled from Page,
// pageNo from ExercisePageNo.
ReportExercise exerciseOf(const db::Table& exer) {
    ReportExercise e;
    e.exerciseNo = exer[fields::exer::ExerciseNo].asInteger();
    e.orderNo = exer[fields::exer::OrderNo].asInteger();
    e.tag = exer[fields::exer::Tag].asInteger();
    e.level = exer[fields::exer::Page].asInteger();
    e.pageNo = exer[fields::exer::ExercisePageNo].asInteger();
    e.name = exer[fields::exer::Name].asString();
    return e;
}

// The exercises of a map, in the map's order.
QList<ReportExercise> readMapExercises(db::Session& session, int exerciseMapNo) {
    // The range holds one map by giving its number as both lower and upper end; within it OrderNo
    // decides the order.
    auto exer = db::openTable(
        session, kProductAlias, tables::exer,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
            .inRange({exerciseMapNo}, {exerciseMapNo}));
    QList<ReportExercise> list;
    for (exer->first(); !exer->eof(); exer->next())
        list.append(exerciseOf(*exer));
    return list;
}

// The settings of the listed pupils, read in one statement with only the fields the report
// uses: each pupil's first record, and how many records each has.
struct GroupSettings {
    // Only the first row met for a pupil is kept here, while records counts that row and the later
    // ones. A pupil without settings is in neither hash.
    QHash<int, ReportSettings> first;
    QHash<int, int> records;
};

GroupSettings readGroupSettings(db::Database& product, const QVariantList& pupilNos) {
    namespace ps = fields::psettings;
    // Values are looked up by field name in this selection, so a field that is read into
    // ReportSettings below has to be listed here too.
    QStringList wanted{
        ps::PupilNo,    ps::ExerciseMapNo,     ps::ExerciseNo,    ps::Tag,
        ps::Status,     ps::TestLevelCount,    ps::OrgExerciseNo, ps::DeltaThinkingTime,
        ps::Teruggezet, TeruggezetVanField(1), ps::PersonalSums};
    // A module's passed field an older table lacks reads as not passed.
    const auto settingsDef = product.tableDef(tables::psettings);
    for (const automation::ModuleFacts& m : automation::AllModuleFacts())
        if (settingsDef->field(m.passedField))
            wanted << m.passedField;
    const db::FieldSelect select = db::FieldSelect(tables::psettings, wanted)
                                       .whereOneOf(ps::PupilNo, pupilNos)
                                       .orderBy({ps::PupilNo});
    GroupSettings group;
    for (const db::Row& row : db::selectFields(product, select)) {
        const auto field = [&](const QString& name) { return select.value(row, name); };
        const int number = field(ps::PupilNo).toInt();
        // The hash starts a new pupil at 0, and the count goes up after the test. With three rows
        // for pupil 12, the first sees 0 and is stored, the next two see 1 and 2 and are only
        // counted, and records ends at 3.
        if (group.records[number]++ > 0)
            continue;
        ReportSettings s;
        s.exerciseMapNo = field(ps::ExerciseMapNo).toInt();
        s.exerciseNo = field(ps::ExerciseNo).toInt();
        s.tag = field(ps::Tag).toInt();
        s.status = field(ps::Status).toString();
        s.testLevelCount = field(ps::TestLevelCount).toInt();
        s.orgExerciseNo = field(ps::OrgExerciseNo).toInt();
        s.deltaThinkingTime = field(ps::DeltaThinkingTime).toInt();
        s.teruggezet = field(ps::Teruggezet).toInt();
        s.teruggezet1VanExerciseNo = field(TeruggezetVanField(1)).toInt();
        s.personalSums = field(ps::PersonalSums).toString();
        // One entry is appended for each module, also for a field the table lacks, so that the
        // index in passed stays equal to the index in AllModuleFacts. The test on the table comes
        // first, because a lacking field was not selected either.
        for (const automation::ModuleFacts& m : automation::AllModuleFacts())
            s.passed.append(settingsDef->field(m.passedField) && field(m.passedField).toBool());
        group.first.insert(number, s);
    }
    return group;
}

// Only the newest turns of the pupil in the map are read, with the fields the report
// writes, oldest first; the others are counted. Returns how many turns the map holds.
int readNewestTurns(db::Database& product, int pupilNo, int exerciseMapNo,
                    QList<ReportResult>& newest) {
    namespace rs = fields::results;
    // This one selection serves twice: it is counted as it stands, and a copy of it is narrowed to
    // the newest turns.
    const db::FieldSelect turnsInMap =
        db::FieldSelect(tables::results,
                        {rs::Status, rs::ResultsOK, rs::ExercisePageNo, rs::ItemCount, rs::BT,
                         rs::Afgebroken, rs::ExerciseName, rs::Date})
            .where(rs::PupilNo, pupilNo)
            .where(rs::ExerciseMapNo, exerciseMapNo)
            .orderBy({rs::ResultNo});
    // Counted before the limit is set; on the narrowed selection the count could not show more
    // than kReportTurns.
    const int count = db::countRows(product, turnsInMap);
    if (count == 0)
        return 0;
    // The selection is copied, turned round to begin with the highest ResultNo and cut off at
    // kReportTurns rows.
    const db::FieldSelect last = db::FieldSelect(turnsInMap).lastFirst(kReportTurns);
    for (const db::Row& row : db::selectFields(product, last)) {
        const auto field = [&](const QString& name) { return last.value(row, name); };
        ReportResult r;
        r.status = field(rs::Status).toString();
        r.resultsOk = field(rs::ResultsOK).toBool();
        r.exercisePageNo = field(rs::ExercisePageNo).toInt();
        r.itemCount = field(rs::ItemCount).toInt();
        r.bt = field(rs::BT).toInt();
        r.afgebroken = field(rs::Afgebroken).toInt();
        r.exerciseName = field(rs::ExerciseName).toString();
        r.date = field(rs::Date).toDate();
        // The rows arrive newest first, so putting each in front restores the order of play. With
        // turns 1 to 20, rows 20 down to 13 come in, the list ends as 13 to 20 and the function
        // returns 20.
        newest.prepend(r);
    }
    return count;
}

} // namespace

QString FullNameOf(const QString& first, const QString& inBetween, const QString& last) {
    // Without this case an empty in-between would leave two blanks between first and last name.
    if (inBetween.isEmpty())
        return first + QLatin1Char(' ') + last;
    return first + QLatin1Char(' ') + inBetween + QLatin1Char(' ') + last;
}

// Lists the groups in the order of their OrderNo. A group without pupils is listed as well, as no
// pupil is looked at here.
QList<GroupItem> ReadGroups(db::Session& session) {
    auto maps = openTable(session, kCentralAlias, tables::pmaps, fields::pmaps::OrderNo);
    QList<GroupItem> groups;
    for (maps->first(); !maps->eof(); maps->next())
        groups.append({(*maps)[fields::pmaps::PupilMapNo].asInteger(),
                       (*maps)[fields::pmaps::Name].asString()});
    return groups;
}

// No order is asked for, so callers must not count on one; ReadGroupPupils goes through the
// ordered table instead.
QList<int> GroupPupilNos(db::Session& session, int pupilMapNo) {
    QList<int> numbers;
    for (const db::Row& row :
         db::selectFields(session.database(kCentralAlias),
                          db::FieldSelect(tables::pupils, {fields::pupils::PupilNo})
                              .where(fields::pupils::PupilMapNo, pupilMapNo)))
        numbers << row[0].toInt();
    return numbers;
}

// The set makes a pupil with several settings records count once. It has no order, so it serves
// for testing numbers and not for listing them.
QSet<int> PupilsWithSettings(db::Session& session, const QList<int>& pupilNos) {
    QVariantList wanted;
    for (int pupilNo : pupilNos)
        wanted << pupilNo;
    QSet<int> found;
    for (const db::Row& row :
         db::selectFields(session.database(kProductAlias),
                          db::FieldSelect(tables::psettings, {fields::psettings::PupilNo})
                              .whereOneOf(fields::psettings::PupilNo, wanted)))
        found.insert(row[0].toInt());
    return found;
}

// group_ changes only after both reads have succeeded. If one throws, the earlier group's number
// and its answers still belong together. Settings records made after this call are not noticed
// until the group is read again.
void SettingsRecordProbe::readGroup(int pupilMapNo) {
    withSettings_ = PupilsWithSettings(session_, GroupPupilNos(session_, pupilMapNo));
    group_ = pupilMapNo;
}

// For the group read last the answer comes from memory. For another group each call runs a
// statement of its own, limited to one row because only the existence of a record matters.
bool SettingsRecordProbe::has(int pupilMapNo, int pupilNo) {
    if (pupilMapNo == group_)
        return withSettings_.contains(pupilNo);
    return !db::selectFields(session_.database(kProductAlias),
                             db::FieldSelect(tables::psettings, {fields::psettings::PupilNo})
                                 .where(fields::psettings::PupilNo, pupilNo)
                                 .limitTo(1))
                .isEmpty();
}

// The settings are asked for between the two walks, once for the whole group, instead of once for
// each pupil. The second walk keeps the order by first name and drops the pupils without settings.
QList<PupilItem> ReadGroupPupils(db::Session& session, int pupilMapNo) {
    auto pupils = openGroupPupils(session, pupilMapNo);
    QList<int> numbers;
    for (; !pupils->eof(); pupils->next())
        numbers << (*pupils)[fields::pupils::PupilNo].asInteger();
    const QSet<int> withSettings = PupilsWithSettings(session, numbers);
    QList<PupilItem> list;
    for (pupils->first(); !pupils->eof(); pupils->next()) {
        const int pupilNo = (*pupils)[fields::pupils::PupilNo].asInteger();
        if (!withSettings.contains(pupilNo))
            continue;
        const QString first = (*pupils)[fields::pupils::FirstName].asString();
        list.append({pupilNo, first,
                     FullNameOf(first, (*pupils)[fields::pupils::InBetween].asString(),
                                (*pupils)[fields::pupils::LastName].asString())});
    }
    return list;
}

ReportSnapshot ReadReportSnapshot(db::Session& session, const QString& mainDir,
                                  const GroupItem& group, const QDate& today, int pupilNo) {
    ReportSnapshot snapshot;
    snapshot.groupName = group.name;
    snapshot.today = today;
    // Pupil number 0 stands for the whole group, here and in the choice of numbers below.
    snapshot.wholeGroup = pupilNo == 0;
    snapshot.adaptThinkingTime = DoAdaptThinkingTime;
    snapshot.minSpeedCorrect = MinSpeedCorrect;

    db::Database& product = session.database(kProductAlias);
    auto pupils = openGroupPupils(session, group.pupilMapNo);
    QVariantList numbers;
    for (; !pupils->eof(); pupils->next()) {
        const int number = (*pupils)[fields::pupils::PupilNo].asInteger();
        // This also decides who gets into the snapshot: a pupil left out here has no entry in
        // settings and is skipped by the second walk. If the chosen pupil is not in the group, the
        // snapshot has no pupils.
        if (pupilNo == 0 || number == pupilNo)
            numbers << number;
    }
    const GroupSettings settings = readGroupSettings(product, numbers);

    auto maps = openTable(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo);
    // Most pupils of a group share a map: each map and exercise is read once.
    QHash<int, QList<ReportExercise>> exercisesOfMap;
    // An empty optional remembers that a number has no exercise record, so it is not looked up
    // again for the next pupil.
    QHash<int, std::optional<ReportExercise>> exerciseByNo;
    // Kept in a variable so that it lives until the function returns, across the results read for
    // each pupil in the loop.
    const auto resultsHeld = db::holdShared(product, tables::results);

    // The first walk ended at eof, so the table has to be put back at its first record.
    for (pupils->first(); !pupils->eof(); pupils->next()) {
        ReportPupil p;
        p.pupilNo = (*pupils)[fields::pupils::PupilNo].asInteger();
        const auto found = settings.first.constFind(p.pupilNo);
        if (found == settings.first.constEnd())
            continue; // only pupils with a settings record are listed (and the chosen one)
        p.firstName = (*pupils)[fields::pupils::FirstName].asString();
        p.locked = pupils->isRecordLocked();
        // The settings fields are those of the pupil's first record; a pupil with more
        // than one gets no section of its own, so they are counted.
        p.settingsRecords = settings.records.value(p.pupilNo);
        p.settings = found.value();
        const ReportSettings& s = p.settings;
        // Filled in the order of AllModuleFacts, as passed is, so that one index finds both values
        // of a module.
        for (const automation::ModuleFacts& m : automation::AllModuleFacts())
            p.statusFileExists.append(
                QFileInfo::exists(automation::StatusListPath(mainDir, m, p.pupilNo)));
        // When the map is not found, mapName stays without a value, which differs from a map with
        // an empty name.
        if (maps->findKey({s.exerciseMapNo}))
            p.mapName = (*maps)[fields::emaps::Name].asString();
        // The turns go into p.results and the total is returned: a pupil with 20 turns gets 8
        // results and a turnCount of 20.
        p.turnCount = readNewestTurns(product, p.pupilNo, s.exerciseMapNo, p.results);

        // The first pupil with this map has its exercises read; for later ones the stored list is
        // used. QList shares its data, so handing it to each pupil does not copy the exercises
        // until a list is changed.
        auto mapExercises = exercisesOfMap.find(s.exerciseMapNo);
        if (mapExercises == exercisesOfMap.end())
            mapExercises =
                exercisesOfMap.insert(s.exerciseMapNo, readMapExercises(session, s.exerciseMapNo));
        p.exercises = mapExercises.value();
        // These two exercises can lie outside the current map, so they are read by number and kept
        // apart from p.exercises. Zero or a negative number is skipped as no exercise.
        for (int number : {s.orgExerciseNo, s.teruggezet1VanExerciseNo}) {
            if (number <= 0)
                continue;
            if (!exerciseByNo.contains(number)) {
                const auto exer = db::readRecord(session, kProductAlias, tables::exer,
                                                 fields::exer::ExerciseNo, {number});
                exerciseByNo.insert(number, exer ? std::optional(exerciseOf(*exer)) : std::nullopt);
            }
            if (const std::optional<ReportExercise>& e = exerciseByNo[number])
                p.otherExercises.append(*e);
        }
        snapshot.pupils.append(p);
    }
    return snapshot;
}

} // namespace vnt::report
