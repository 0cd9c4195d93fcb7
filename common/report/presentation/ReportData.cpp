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

std::unique_ptr<db::Table> openTable(db::Session& session, const QString& alias,
                                     const QString& name, const QString& order) {
    return db::openTable(session, alias, name, db::OpenOptions().forReading().byFields(order));
}

// Reads the rows whose first order field equals value.
void rangeOn(db::Table& table, int value) {
    table.close();
    table.setRange({value}, {value});
    table.open();
    table.first();
}

// Reads the rows of one key value; false when there are none.
bool findInRange(db::Table& table, int value) {
    rangeOn(table, value);
    return !table.eof();
}

// The pupils of a group by first name, opened on the group's range.
std::unique_ptr<db::Table> openGroupPupils(db::Session& session, int pupilMapNo) {
    auto pupils = db::openTable(
        session, kCentralAlias, tables::pupils,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder(
                {fields::pupils::PupilMapNo, fields::pupils::FirstName, fields::pupils::PupilNo}))
            .inRange({pupilMapNo}, {pupilMapNo}));
    pupils->first();
    return pupils;
}

ReportExercise exerciseOf(db::Table& exer) {
    ReportExercise e;
    e.exerciseNo = exer[fields::exer::ExerciseNo].asInteger();
    e.orderNo = exer[fields::exer::OrderNo].asInteger();
    e.tag = exer[fields::exer::Tag].asInteger();
    e.level = exer[fields::exer::Page].asInteger();
    e.pageNo = exer[fields::exer::ExercisePageNo].asInteger();
    e.name = exer[fields::exer::Name].asString();
    return e;
}

} // namespace

QString FullNameOf(const QString& first, const QString& inBetween, const QString& last) {
    if (inBetween.isEmpty())
        return first + QLatin1Char(' ') + last;
    return first + QLatin1Char(' ') + inBetween + QLatin1Char(' ') + last;
}

QList<GroupItem> ReadGroups(db::Session& session) {
    auto maps = openTable(session, kCentralAlias, tables::pmaps, fields::pmaps::OrderNo);
    QList<GroupItem> groups;
    for (maps->first(); !maps->eof(); maps->next())
        groups.append({(*maps)[fields::pmaps::PupilMapNo].asInteger(),
                       (*maps)[fields::pmaps::Name].asString()});
    return groups;
}

QList<int> GroupPupilNos(db::Session& session, int pupilMapNo) {
    QList<int> numbers;
    for (const db::Row& row :
         db::selectFields(session.database(kCentralAlias),
                          db::FieldSelect(tables::pupils, {fields::pupils::PupilNo})
                              .where(fields::pupils::PupilMapNo, pupilMapNo)))
        numbers << row[0].toInt();
    return numbers;
}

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

void SettingsRecordProbe::readGroup(int pupilMapNo) {
    withSettings_ = PupilsWithSettings(session_, GroupPupilNos(session_, pupilMapNo));
    group_ = pupilMapNo;
}

bool SettingsRecordProbe::has(int pupilMapNo, int pupilNo) {
    if (pupilMapNo == group_)
        return withSettings_.contains(pupilNo);
    return !db::selectFields(session_.database(kProductAlias),
                             db::FieldSelect(tables::psettings, {fields::psettings::PupilNo})
                                 .where(fields::psettings::PupilNo, pupilNo)
                                 .limitTo(1))
                .isEmpty();
}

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
    namespace ps = fields::psettings;
    namespace rs = fields::results;
    ReportSnapshot snapshot;
    snapshot.groupName = group.name;
    snapshot.today = today;
    snapshot.wholeGroup = pupilNo == 0;
    snapshot.adaptThinkingTime = DoAdaptThinkingTime;
    snapshot.minSpeedCorrect = MinSpeedCorrect;

    db::Database& product = session.database(kProductAlias);
    auto pupils = openGroupPupils(session, group.pupilMapNo);
    QVariantList numbers;
    for (; !pupils->eof(); pupils->next()) {
        const int number = (*pupils)[fields::pupils::PupilNo].asInteger();
        if (pupilNo == 0 || number == pupilNo)
            numbers << number;
    }

    // The settings rows of the listed pupils in one statement, with only the fields the
    // report uses; a module's passed field an older table lacks reads as not passed.
    QStringList wanted{
        ps::PupilNo,    ps::ExerciseMapNo,     ps::ExerciseNo,    ps::Tag,
        ps::Status,     ps::TestLevelCount,    ps::OrgExerciseNo, ps::DeltaThinkingTime,
        ps::Teruggezet, TeruggezetVanField(1), ps::PersonalSums};
    const auto settingsDef = product.tableDef(tables::psettings);
    QList<int> passedColumns;
    for (const automation::ModuleFacts& m : automation::AllModuleFacts()) {
        passedColumns << (settingsDef->field(m.passedField) ? int(wanted.size()) : -1);
        if (passedColumns.last() >= 0)
            wanted << m.passedField;
    }
    QHash<int, db::Row> firstSettings;
    QHash<int, int> settingsRecords;
    for (const db::Row& row : db::selectFields(product, db::FieldSelect(tables::psettings, wanted)
                                                            .whereOneOf(ps::PupilNo, numbers)
                                                            .orderBy({ps::PupilNo}))) {
        const int number = row[0].toInt();
        if (!firstSettings.contains(number))
            firstSettings.insert(number, row);
        ++settingsRecords[number];
    }

    auto maps = openTable(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo);
    auto exer = openTable(session, kProductAlias, tables::exer,
                          FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}));
    auto exerByNo = openTable(session, kProductAlias, tables::exer, fields::exer::ExerciseNo);
    // Most pupils of a group share a map: each map and exercise is read once.
    QHash<int, QList<ReportExercise>> exercisesOfMap;
    QHash<int, std::optional<ReportExercise>> exerciseByNo;
    const auto resultsHeld = db::holdShared(product, tables::results);

    for (pupils->first(); !pupils->eof(); pupils->next()) {
        ReportPupil p;
        p.pupilNo = (*pupils)[fields::pupils::PupilNo].asInteger();
        const auto found = firstSettings.constFind(p.pupilNo);
        if (found == firstSettings.constEnd())
            continue; // only pupils with a settings record are listed (and the chosen one)
        const db::Row& st = found.value();
        p.firstName = (*pupils)[fields::pupils::FirstName].asString();
        p.locked = pupils->isRecordLocked();
        // The settings fields are those of the pupil's first record; a pupil with more
        // than one gets no section of its own, so they are counted.
        p.settingsRecords = settingsRecords.value(p.pupilNo);
        ReportSettings& s = p.settings;
        s.exerciseMapNo = st[1].toInt();
        s.exerciseNo = st[2].toInt();
        s.tag = st[3].toInt();
        s.status = st[4].toString();
        s.testLevelCount = st[5].toInt();
        s.orgExerciseNo = st[6].toInt();
        s.deltaThinkingTime = st[7].toInt();
        s.teruggezet = st[8].toInt();
        s.teruggezet1VanExerciseNo = st[9].toInt();
        s.personalSums = st[10].toString();
        int module = 0;
        for (const automation::ModuleFacts& m : automation::AllModuleFacts()) {
            const int column = passedColumns[module++];
            s.passed.append(column >= 0 && st[column].toBool());
            p.statusFileExists.append(
                QFileInfo::exists(automation::StatusListPath(mainDir, m, p.pupilNo)));
        }
        if (maps->findKey({s.exerciseMapNo}))
            p.mapName = (*maps)[fields::emaps::Name].asString();

        // Only the newest turns are read, with the fields the report writes; the others
        // are counted.
        const db::FieldSelect turnsInMap =
            db::FieldSelect(tables::results,
                            {rs::Status, rs::ResultsOK, rs::ExercisePageNo, rs::ItemCount, rs::BT,
                             rs::Afgebroken, rs::ExerciseName, rs::Date})
                .where(rs::PupilNo, p.pupilNo)
                .where(rs::ExerciseMapNo, s.exerciseMapNo)
                .orderBy({rs::ResultNo});
        p.turnCount = db::countRows(product, turnsInMap);
        if (p.turnCount > 0)
            for (const db::Row& r :
                 db::selectFields(product, db::FieldSelect(turnsInMap).lastFirst(kReportTurns)))
                p.results.prepend({r[0].toString(), r[1].toBool(), r[2].toInt(), r[3].toInt(),
                                   r[4].toInt(), r[5].toInt(), r[6].toString(), r[7].toDate()});

        auto mapExercises = exercisesOfMap.find(s.exerciseMapNo);
        if (mapExercises == exercisesOfMap.end()) {
            QList<ReportExercise> list;
            for (rangeOn(*exer, s.exerciseMapNo); !exer->eof(); exer->next())
                list.append(exerciseOf(*exer));
            mapExercises = exercisesOfMap.insert(s.exerciseMapNo, list);
        }
        p.exercises = mapExercises.value();
        for (int number : {s.orgExerciseNo, s.teruggezet1VanExerciseNo}) {
            if (number <= 0)
                continue;
            if (!exerciseByNo.contains(number))
                exerciseByNo.insert(number, findInRange(*exerByNo, number)
                                                ? std::optional(exerciseOf(*exerByNo))
                                                : std::nullopt);
            if (const std::optional<ReportExercise>& e = exerciseByNo[number])
                p.otherExercises.append(*e);
        }
        snapshot.pupils.append(p);
    }
    return snapshot;
}

} // namespace vnt::report
