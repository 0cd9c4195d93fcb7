#include "common/report/presentation/ReportData.h"

#include "foundation/Misc.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"

#include <QFileInfo>

#include <memory>

namespace vnt::report {

namespace {

std::unique_ptr<db::Table> openTable(db::Session& session, const QString& alias,
                                     const QString& name, const QString& order) {
    auto table = std::make_unique<db::Table>(session, alias, name);
    table->setReadOnly(true);
    if (!order.isEmpty())
        table->setIndexFieldNames(order);
    return table;
}

// Reads the rows whose first order field equals value.
void rangeOn(db::Table& table, int value) {
    table.close();
    table.setRange({value}, {value});
    table.open();
    table.first();
}

ReportExercise exerciseOf(db::Table& exer) {
    ReportExercise e;
    e.exerciseNo = exer[QStringLiteral("ExerciseNo")].asInteger();
    e.orderNo = exer[QStringLiteral("OrderNo")].asInteger();
    e.tag = exer[QStringLiteral("Tag")].asInteger();
    e.level = exer[QStringLiteral("Page")].asInteger();
    e.pageNo = exer[QStringLiteral("ExercisePageNo")].asInteger();
    e.name = exer[QStringLiteral("Name")].asString();
    return e;
}

} // namespace

QString FullNameOf(const QString& first, const QString& inBetween, const QString& last) {
    if (inBetween.isEmpty())
        return first + QLatin1Char(' ') + last;
    return first + QLatin1Char(' ') + inBetween + QLatin1Char(' ') + last;
}

QList<GroupItem> ReadGroups(db::Session& session) {
    auto maps =
        openTable(session, kCentralAlias, QStringLiteral("pmaps"), QStringLiteral("OrderNo"));
    maps->open();
    QList<GroupItem> groups;
    for (maps->first(); !maps->eof(); maps->next())
        groups.append({(*maps)[QStringLiteral("PupilMapNo")].asInteger(),
                       (*maps)[QStringLiteral("Name")].asString()});
    return groups;
}

QList<PupilItem> ReadGroupPupils(db::Session& session, int pupilMapNo) {
    auto pupils = openTable(session, kCentralAlias, QStringLiteral("pupils"),
                            QStringLiteral("PupilMapNo;FirstName;PupilNo"));
    auto settings =
        openTable(session, kProductAlias, QStringLiteral("psettings"), QStringLiteral("PupilNo"));
    settings->open();
    rangeOn(*pupils, pupilMapNo);
    QList<PupilItem> list;
    for (; !pupils->eof(); pupils->next()) {
        const int pupilNo = (*pupils)[QStringLiteral("PupilNo")].asInteger();
        if (!settings->findKey({pupilNo}))
            continue;
        const QString first = (*pupils)[QStringLiteral("FirstName")].asString();
        list.append({pupilNo, first,
                     FullNameOf(first, (*pupils)[QStringLiteral("InBetween")].asString(),
                                (*pupils)[QStringLiteral("LastName")].asString())});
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

    auto pupils = openTable(session, kCentralAlias, QStringLiteral("pupils"),
                            QStringLiteral("PupilMapNo;FirstName;PupilNo"));
    auto settings =
        openTable(session, kProductAlias, QStringLiteral("psettings"), QStringLiteral("PupilNo"));
    auto results = openTable(session, kProductAlias, QStringLiteral("results"),
                             QStringLiteral("PupilNo;ExerciseMapNo;ResultNo"));
    auto maps =
        openTable(session, kProductAlias, QStringLiteral("emaps"), QStringLiteral("ExerciseMapNo"));
    auto exer = openTable(session, kProductAlias, QStringLiteral("exer"),
                          QStringLiteral("ExerciseMapNo;OrderNo"));
    auto exerByNo =
        openTable(session, kProductAlias, QStringLiteral("exer"), QStringLiteral("ExerciseNo"));
    settings->open();
    maps->open();
    exerByNo->open();
    rangeOn(*pupils, group.pupilMapNo);

    for (; !pupils->eof(); pupils->next()) {
        ReportPupil p;
        p.pupilNo = (*pupils)[QStringLiteral("PupilNo")].asInteger();
        if (pupilNo > 0 && p.pupilNo != pupilNo)
            continue;
        if (!settings->findKey({p.pupilNo}))
            continue; // only pupils with a settings record are listed
        p.firstName = (*pupils)[QStringLiteral("FirstName")].asString();
        p.locked = pupils->isRecordLocked();
        p.settingsRecords = 1;
        ReportSettings& s = p.settings;
        db::Table& st = *settings;
        s.exerciseMapNo = st[QStringLiteral("ExerciseMapNo")].asInteger();
        s.exerciseNo = st[QStringLiteral("ExerciseNo")].asInteger();
        s.tag = st[QStringLiteral("Tag")].asInteger();
        s.status = st[QStringLiteral("Status")].asString();
        s.testLevelCount = st[QStringLiteral("TestLevelCount")].asInteger();
        s.orgExerciseNo = st[QStringLiteral("OrgExerciseNo")].asInteger();
        s.deltaThinkingTime = st[QStringLiteral("DeltaThinkingTime")].asInteger();
        s.teruggezet = st[QStringLiteral("Teruggezet")].asInteger();
        s.teruggezet1VanExerciseNo = st[QStringLiteral("Teruggezet1VanExerciseNo")].asInteger();
        s.personalSums = st[QStringLiteral("PersonalSums")].asString();
        for (const automation::ModuleFacts& m : automation::AllModuleFacts()) {
            s.passed.append(st.hasField(m.passedField) && st[m.passedField].asBoolean());
            p.statusFileExists.append(
                QFileInfo::exists(automation::StatusListPath(mainDir, m, p.pupilNo)));
        }
        if (maps->findKey({s.exerciseMapNo}))
            p.mapName = (*maps)[QStringLiteral("Name")].asString();

        results->close();
        results->setRange({p.pupilNo, s.exerciseMapNo}, {p.pupilNo, s.exerciseMapNo});
        results->open();
        for (results->first(); !results->eof(); results->next()) {
            db::Table& r = *results;
            p.results.append(
                {r[QStringLiteral("Status")].asString(), r[QStringLiteral("ResultsOK")].asBoolean(),
                 r[QStringLiteral("ExercisePageNo")].asInteger(),
                 r[QStringLiteral("ItemCount")].asInteger(), r[QStringLiteral("BT")].asInteger(),
                 r[QStringLiteral("Afgebroken")].asInteger(),
                 r[QStringLiteral("ExerciseName")].asString(), r[QStringLiteral("Date")].asDate()});
        }
        rangeOn(*exer, s.exerciseMapNo);
        for (; !exer->eof(); exer->next())
            p.exercises.append(exerciseOf(*exer));
        for (int number : {s.orgExerciseNo, s.teruggezet1VanExerciseNo})
            if (number > 0 && exerByNo->findKey({number}))
                p.otherExercises.append(exerciseOf(*exerByNo));
        snapshot.pupils.append(p);
    }
    return snapshot;
}

} // namespace vnt::report
