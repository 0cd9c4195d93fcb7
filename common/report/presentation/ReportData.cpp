#include "common/report/presentation/ReportData.h"

#include "foundation/Misc.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

#include <QFileInfo>

#include <memory>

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

QList<PupilItem> ReadGroupPupils(db::Session& session, int pupilMapNo) {
    auto settings =
        openTable(session, kProductAlias, tables::psettings, fields::psettings::PupilNo);
    auto pupils = openGroupPupils(session, pupilMapNo);
    QList<PupilItem> list;
    for (; !pupils->eof(); pupils->next()) {
        const int pupilNo = (*pupils)[fields::pupils::PupilNo].asInteger();
        if (!settings->findKey({pupilNo}))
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
    snapshot.wholeGroup = pupilNo == 0;
    snapshot.adaptThinkingTime = DoAdaptThinkingTime;
    snapshot.minSpeedCorrect = MinSpeedCorrect;

    auto settings =
        openTable(session, kProductAlias, tables::psettings, fields::psettings::PupilNo);
    auto results = openTable(session, kProductAlias, tables::results,
                             FieldOrder({fields::results::PupilNo, fields::results::ExerciseMapNo,
                                         fields::results::ResultNo}));
    auto maps = openTable(session, kProductAlias, tables::emaps, fields::emaps::ExerciseMapNo);
    auto exer = openTable(session, kProductAlias, tables::exer,
                          FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}));
    auto exerByNo = openTable(session, kProductAlias, tables::exer, fields::exer::ExerciseNo);
    auto pupils = openGroupPupils(session, group.pupilMapNo);

    for (; !pupils->eof(); pupils->next()) {
        ReportPupil p;
        p.pupilNo = (*pupils)[fields::pupils::PupilNo].asInteger();
        if (pupilNo > 0 && p.pupilNo != pupilNo)
            continue;
        // Each pupil's own settings rows only, not every pupil's keys.
        if (!findInRange(*settings, p.pupilNo))
            continue; // only pupils with a settings record are listed
        p.firstName = (*pupils)[fields::pupils::FirstName].asString();
        p.locked = pupils->isRecordLocked();
        p.settingsRecords = 1;
        ReportSettings& s = p.settings;
        db::Table& st = *settings;
        s.exerciseMapNo = st[fields::psettings::ExerciseMapNo].asInteger();
        s.exerciseNo = st[fields::psettings::ExerciseNo].asInteger();
        s.tag = st[fields::psettings::Tag].asInteger();
        s.status = st[fields::psettings::Status].asString();
        s.testLevelCount = st[fields::psettings::TestLevelCount].asInteger();
        s.orgExerciseNo = st[fields::psettings::OrgExerciseNo].asInteger();
        s.deltaThinkingTime = st[fields::psettings::DeltaThinkingTime].asInteger();
        s.teruggezet = st[fields::psettings::Teruggezet].asInteger();
        s.teruggezet1VanExerciseNo = st[TeruggezetVanField(1)].asInteger();
        s.personalSums = st[fields::psettings::PersonalSums].asString();
        for (const automation::ModuleFacts& m : automation::AllModuleFacts()) {
            s.passed.append(st.hasField(m.passedField) && st[m.passedField].asBoolean());
            p.statusFileExists.append(
                QFileInfo::exists(automation::StatusListPath(mainDir, m, p.pupilNo)));
        }
        if (maps->findKey({s.exerciseMapNo}))
            p.mapName = (*maps)[fields::emaps::Name].asString();

        results->close();
        results->setRange({p.pupilNo, s.exerciseMapNo}, {p.pupilNo, s.exerciseMapNo});
        results->open();
        // The settings fields above are those of the pupil's first record; a pupil with
        // more than one gets no section of its own, so they are counted.
        for (settings->next();
             !settings->eof() && (*settings)[fields::psettings::PupilNo].asInteger() == p.pupilNo;
             settings->next())
            ++p.settingsRecords;
        // Only the newest turns are read; the others are counted by their keys.
        p.turnCount = results->recordCount();
        results->last();
        for (int n = 0; n < kReportTurns && p.turnCount > 0; ++n) {
            db::Table& r = *results;
            p.results.prepend(
                {r[fields::results::Status].asString(), r[fields::results::ResultsOK].asBoolean(),
                 r[fields::results::ExercisePageNo].asInteger(),
                 r[fields::results::ItemCount].asInteger(), r[fields::results::BT].asInteger(),
                 r[fields::results::Afgebroken].asInteger(),
                 r[fields::results::ExerciseName].asString(), r[fields::results::Date].asDate()});
            results->prior();
            if (results->bof())
                break;
        }
        rangeOn(*exer, s.exerciseMapNo);
        for (; !exer->eof(); exer->next())
            p.exercises.append(exerciseOf(*exer));
        for (int number : {s.orgExerciseNo, s.teruggezet1VanExerciseNo})
            if (number > 0 && findInRange(*exerByNo, number))
                p.otherExercises.append(exerciseOf(*exerByNo));
        snapshot.pupils.append(p);
    }
    return snapshot;
}

} // namespace vnt::report
