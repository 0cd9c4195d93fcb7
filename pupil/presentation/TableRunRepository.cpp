#include "pupil/presentation/TableRunRepository.h"

#include "foundation/db/FieldNames.h"
#include "foundation/db/HeadingRows.h"
#include "foundation/db/Rows.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "pupil/core/PlanGuard.h"
#include "pupil/presentation/StartScreenModel.h"

namespace vnt::pupil {

namespace {

namespace ex = fields::exer;
namespace rs = fields::results;
namespace ls = fields::lists;

// The run's view of an exercise record: the fields the level rules need.
ExerciseRow toRunRow(const ExerRow& r) {
    return {r.exerciseNo, r.exerciseMapNo, r.orderNo, r.page, r.tag, r.terugZettenNaarNo};
}

ExerciseRow readExercise(db::Table& t) {
    return toRunRow(ReadExerRow(t));
}

} // namespace

TableRunRepository::TableRunRepository(StartScreenModel& model) : model_(model) {
}

int TableRunRepository::currentPupilNo() {
    return model_.currentPupilNo();
}

bool TableRunRepository::hasOneSettingsRecord() {
    return model_.tbPupilSettings().recordCount() == 1;
}

QString TableRunRepository::productFolder() {
    return model_.tbPupilSettings().database().folder();
}

bool TableRunRepository::isPupilRecordLocked() {
    db::Table& pupils = model_.tbPupils();
    return !pupils.isEmpty() && pupils.isRecordLocked();
}

PupilSettingsRow TableRunRepository::settings() {
    return ReadPupilSettingsRow(model_.tbPupilSettings());
}

void TableRunRepository::writeSettings(const PupilSettingsRow& before,
                                       const PupilSettingsRow& after) {
    if (before == after)
        return;
    db::Table& t = model_.tbPupilSettings();
    t.edit();
    // The edit read the record under its lock: a plan another program made since before
    // was read stands, and none of these changes is made on it.
    if (!SamePlan(ReadPupilSettingsRow(t), before)) {
        t.cancel();
        return;
    }
    WritePupilSettingsChanges(t, before, after);
    t.post();
}

std::optional<RunMap> TableRunRepository::locateMap(int exerciseMapNo) {
    db::Table& maps = model_.tbExerciseMaps();
    if (!maps.locate(fields::emaps::ExerciseMapNo, {exerciseMapNo}))
        return std::nullopt;
    return RunMap{maps[fields::emaps::UserChoice].asBoolean(),
                  maps[fields::emaps::MaxChoices].asInteger(),
                  maps[fields::emaps::Name].asString()};
}

QList<ExerciseChoice> TableRunRepository::choicesOfMap() {
    return db::readRecords<ExerciseChoice>(model_.tbExercises(), [](db::Table& t) {
        return ExerciseChoice{t[ex::ExerciseNo].asInteger(), t[ex::Page].asInteger(),
                              t[ex::Name].asString(), t[ex::Tag].asInteger()};
    });
}

QList<ExerciseRow> TableRunRepository::exercisesOfMap() {
    return db::readRecords<ExerciseRow>(model_.tbExercises(), readExercise);
}

std::optional<RunExercise> TableRunRepository::exerciseFrom(int exerciseNo) {
    db::Table& exercises = model_.tbExercises();
    if (!exercises.locate(ex::ExerciseNo, {exerciseNo}))
        return std::nullopt;
    // A heading is no exercise: the run starts at the next exercise of the map.
    if (!StepPastHeading(exercises))
        return std::nullopt;
    RunExercise found;
    const ExerRow row = ReadExerRow(exercises);
    found.row = toRunRow(row);
    found.ExercisePageNo = row.exercisePageNo;
    found.WordListNo = row.wordListNo;
    found.Name = row.name;
    return found;
}

QString TableRunRepository::sumListText(int wordListNo) {
    db::Table lists(model_.tbResults().database(), tables::lists);
    lists.setReadOnly(true);
    lists.open();
    QString text;
    if (lists.locate(ls::WordListNo, {wordListNo}))
        text = lists[ls::Lines].asString().trimmed();
    lists.close();
    return text;
}

void TableRunRepository::addPageVisit(const PageVisit& visit) {
    db::Table results(model_.tbResults().database(), tables::results);
    results.open();
    results.append();
    results[rs::ResultsOK].setBoolean(true);
    results[rs::ExerciseNo].setInteger(visit.ExerciseNo);
    results[rs::PupilNo].setInteger(visit.PupilNo);
    results[rs::ExerciseName].setString(visit.ExerciseName);
    results[rs::ExerciseMapNo].setInteger(visit.ExerciseMapNo);
    results[rs::WorkedTime].setTime(QTime(0, 0));
    results[rs::Date].setDate(visit.Date);
    results[rs::ExercisePageNo].setInteger(visit.ExercisePageNo);
    results.post();
    results.close();
}

QList<ResultRow> TableRunRepository::results() {
    db::Table& results = model_.tbResults();
    QList<ResultRow> rows;
    for (results.first(); !results.eof(); results.next()) {
        ResultRow row;
        row.ResultNo = results[rs::ResultNo].asInteger();
        row.ExerciseNo = results[rs::ExerciseNo].asInteger();
        row.ResultsOK = results[rs::ResultsOK].asBoolean();
        row.Status = results[rs::Status].asString();
        row.TerugGezet = results[rs::TerugGezet].asString();
        rows.append(row);
    }
    return rows;
}

// Only the newest rows, with the fields the level rules read, in one statement: a pupil
// with hundreds of turns costs no more than one with three.
QList<ResultRow> TableRunRepository::newestResults(int count) {
    const int pupilNo = currentPupilNo();
    if (pupilNo == 0)
        return {};
    const QList<db::Row> newestFirst = db::selectFields(
        model_.tbResults().database(),
        db::FieldSelect(tables::results,
                        {rs::ResultNo, rs::ExerciseNo, rs::ResultsOK, rs::Status, rs::TerugGezet})
            .where(rs::PupilNo, pupilNo)
            .orderBy({rs::ResultNo})
            .lastFirst(count));
    QList<ResultRow> rows;
    for (const db::Row& r : newestFirst)
        rows.prepend({r[0].toInt(), r[1].toInt(), r[2].toBool(), r[3].toString(), r[4].toString()});
    return rows;
}

// The one row, opened by its key on the pupil's range, so the pupil's other turns are
// not read for it.
void TableRunRepository::setTerugGezet(int resultNo, const QString& value) {
    db::Table results(model_.tbResults().database(), tables::results);
    db::openWith(results, db::OpenOptions()
                              .byIndex(indexes::results::ByPupilNo_ResultNo)
                              .inRange({currentPupilNo(), resultNo}, {currentPupilNo(), resultNo}));
    if (results.isEmpty())
        return;
    results.edit();
    results[rs::TerugGezet].setString(value);
    results.post();
}

void TableRunRepository::reread() {
    model_.tbPupils().refresh();
    model_.tbPupilSettings().refresh();
    // The pupil's turns are read again only when something reads them: the run reads its
    // newest rows by themselves.
    db::Table& results = model_.tbResults();
    results.close();
    results.open();
    model_.tbExercises().refresh();
}

void TableRunRepository::postPending() {
    for (db::Table* table : {&model_.tbResults(), &model_.tbPupilSettings()})
        if (table->isEditing())
            table->post();
}

} // namespace vnt::pupil
