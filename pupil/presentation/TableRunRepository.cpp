#include "pupil/presentation/TableRunRepository.h"

#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "pupil/presentation/StartScreenModel.h"

namespace vnt::pupil {

namespace {

ExerciseRow readExercise(db::Table& t) {
    ExerciseRow row;
    row.ExerciseNo = t["ExerciseNo"].asInteger();
    row.ExerciseMapNo = t["ExerciseMapNo"].asInteger();
    row.OrderNo = t["OrderNo"].asInteger();
    row.Page = t["Page"].asInteger();
    row.Tag = t["Tag"].asInteger();
    row.TerugZettenNaarNo = t["TerugZettenNaarNo"].asInteger();
    return row;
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

PupilSettings TableRunRepository::settings() {
    db::Table& t = model_.tbPupilSettings();
    PupilSettings s;
    s.Status = t["Status"].asString();
    s.ExerciseMapNo = t["ExerciseMapNo"].asInteger();
    s.ExerciseNo = t["ExerciseNo"].asInteger();
    s.EndExerciseNo = t["EndExerciseNo"].asInteger();
    s.OrgExerciseMapNo = t["OrgExerciseMapNo"].asInteger();
    s.OrgExerciseNo = t["OrgExerciseNo"].asInteger();
    s.Teruggezet = t["Teruggezet"].asInteger();
    for (int n = 1; n <= MaxSetBackDepth; ++n)
        s.TeruggezetVanExerciseNo(n) =
            t[QStringLiteral("Teruggezet%1VanExerciseNo").arg(n)].asInteger();
    s.LevelsCorrectCount = t["LevelsCorrectCount"].asInteger();
    s.TestLevelCount = t["TestLevelCount"].asInteger();
    s.DeltaThinkingTime = t["DeltaThinkingTime"].asInteger();
    s.Tag = t["Tag"].asInteger();
    return s;
}

void TableRunRepository::writeSettings(const PupilSettings& before, const PupilSettings& after) {
    if (before == after)
        return;
    db::Table& t = model_.tbPupilSettings();
    t.edit();
    auto setInt = [&t](const QString& name, int old, int now) {
        if (old != now)
            t[name].setInteger(now);
    };
    if (before.Status != after.Status)
        t["Status"].setString(after.Status);
    setInt("ExerciseMapNo", before.ExerciseMapNo, after.ExerciseMapNo);
    setInt("ExerciseNo", before.ExerciseNo, after.ExerciseNo);
    setInt("EndExerciseNo", before.EndExerciseNo, after.EndExerciseNo);
    setInt("OrgExerciseMapNo", before.OrgExerciseMapNo, after.OrgExerciseMapNo);
    setInt("OrgExerciseNo", before.OrgExerciseNo, after.OrgExerciseNo);
    setInt("Teruggezet", before.Teruggezet, after.Teruggezet);
    for (int n = 1; n <= MaxSetBackDepth; ++n)
        setInt(QStringLiteral("Teruggezet%1VanExerciseNo").arg(n),
               before.TeruggezetVanExerciseNo(n), after.TeruggezetVanExerciseNo(n));
    setInt("LevelsCorrectCount", before.LevelsCorrectCount, after.LevelsCorrectCount);
    setInt("TestLevelCount", before.TestLevelCount, after.TestLevelCount);
    setInt("DeltaThinkingTime", before.DeltaThinkingTime, after.DeltaThinkingTime);
    setInt("Tag", before.Tag, after.Tag);
    t.post();
}

PupilChoices TableRunRepository::choices() {
    db::Table& t = model_.tbPupilSettings();
    return {t["ChoiceCount"].asInteger(), t["LastChoice"].asInteger()};
}

void TableRunRepository::countChoice(int exerciseNo) {
    db::Table& t = model_.tbPupilSettings();
    t.edit();
    t["ChoiceCount"].setInteger(t["ChoiceCount"].asInteger() + 1);
    t["LastChoice"].setInteger(exerciseNo);
    t.post();
}

std::optional<RunMap> TableRunRepository::locateMap(int exerciseMapNo) {
    db::Table& maps = model_.tbExerciseMaps();
    if (!maps.locate("ExerciseMapNo", {exerciseMapNo}))
        return std::nullopt;
    return RunMap{maps["UserChoice"].asBoolean(), maps["MaxChoices"].asInteger(),
                  maps["Name"].asString()};
}

QList<ExerciseChoice> TableRunRepository::choicesOfMap() {
    return db::readRecords<ExerciseChoice>(model_.tbExercises(), [](db::Table& t) {
        return ExerciseChoice{t["ExerciseNo"].asInteger(), t["Page"].asInteger(),
                              t["Name"].asString(), t["Tag"].asInteger()};
    });
}

QList<ExerciseRow> TableRunRepository::exercisesOfMap() {
    return db::readRecords<ExerciseRow>(model_.tbExercises(), readExercise);
}

std::optional<RunExercise> TableRunRepository::exerciseFrom(int exerciseNo) {
    db::Table& exercises = model_.tbExercises();
    if (!exercises.locate("ExerciseNo", {exerciseNo}))
        return std::nullopt;
    // A heading is no exercise: the run starts at the next exercise of the map.
    while (!exercises.eof() && exercises["Tag"].asInteger() > 0)
        exercises.next();
    if (exercises.eof() || exercises["Tag"].asInteger() > 0)
        return std::nullopt;
    RunExercise found;
    found.row = readExercise(exercises);
    found.ExercisePageNo = exercises["ExercisePageNo"].asInteger();
    found.WordListNo = exercises["WordListNo"].asInteger();
    found.Name = exercises["Name"].asString();
    return found;
}

QString TableRunRepository::sumListText(int wordListNo) {
    db::Table lists(model_.tbResults().database(), QStringLiteral("lists"));
    lists.setReadOnly(true);
    lists.open();
    QString text;
    if (lists.locate("WordListNo", {wordListNo}))
        text = lists["Lines"].asString().trimmed();
    lists.close();
    return text;
}

void TableRunRepository::addPageVisit(const PageVisit& visit) {
    db::Table results(model_.tbResults().database(), QStringLiteral("results"));
    results.open();
    results.append();
    results["ResultsOK"].setBoolean(true);
    results["ExerciseNo"].setInteger(visit.ExerciseNo);
    results["PupilNo"].setInteger(visit.PupilNo);
    results["ExerciseName"].setString(visit.ExerciseName);
    results["ExerciseMapNo"].setInteger(visit.ExerciseMapNo);
    results["WorkedTime"].setTime(QTime(0, 0));
    results["Date"].setDate(visit.Date);
    results["ExercisePageNo"].setInteger(visit.ExercisePageNo);
    results.post();
    results.close();
}

QList<ResultRow> TableRunRepository::results() {
    db::Table& results = model_.tbResults();
    QList<ResultRow> rows;
    for (results.first(); !results.eof(); results.next()) {
        ResultRow row;
        row.ResultNo = results["ResultNo"].asInteger();
        row.ExerciseNo = results["ExerciseNo"].asInteger();
        row.ResultsOK = results["ResultsOK"].asBoolean();
        row.Status = results["Status"].asString();
        row.TerugGezet = results["TerugGezet"].asString();
        rows.append(row);
    }
    return rows;
}

void TableRunRepository::setTerugGezet(int resultNo, const QString& value) {
    db::Table& results = model_.tbResults();
    if (!results.locate("ResultNo", {resultNo}))
        return;
    results.edit();
    results["TerugGezet"].setString(value);
    results.post();
}

void TableRunRepository::reread() {
    model_.tbPupils().refresh();
    model_.tbPupilSettings().refresh();
    model_.tbResults().refresh();
    model_.tbExercises().refresh();
}

void TableRunRepository::postPending() {
    for (db::Table* table : {&model_.tbResults(), &model_.tbPupilSettings()})
        if (table->isEditing())
            table->post();
}

} // namespace vnt::pupil
