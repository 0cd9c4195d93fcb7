// The pupil's turns, the levels of the charts and the action log, read from real tables
// on both engines.
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DataSetExport.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/presentation/ActionLogModel.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/ResultsModel.h"
#include "tests/db/DbTestEnv.h"
#include "tests/print_widgets/PdfProbe.h"
#include "tests/support/ScriptedPrompter.h"

#include <QFile>
#include <QTime>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

using Values = QList<QPair<QString, QVariant>>;

// Every test starts from the same small school, and the expected counts, levels and texts follow
// from its rows. Map 7 has three exercises and a heading; pupil 1 has three turns there and one in
// map 8, pupil 2 has one turn, and pupils 3 and 4 have none. A row added here shifts numbers in
// several tests.
class ResultsDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // has to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // The product tables go into the database the base class made; the central tables need a
        // second one, bound to its own alias on the same session.
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);

        add("emaps", {{"ExerciseMapNo", 7}, {"OrderNo", 1}, {"Name", "Tafels"}});
        add("emaps", {{"ExerciseMapNo", 8}, {"OrderNo", 2}, {"Name", "Klok"}});
        add("exer", {{"ExerciseMapNo", 7},
                     {"ExerciseNo", 70},
                     {"OrderNo", 1},
                     {"Page", 1},
                     {"Name", "Tafel van 2"}});
        // The heading is marked by Tag 1 and sits between two exercises on purpose of the count:
        // exercises 70, 71 and 73 have order numbers 1, 3 and 4 but are levels 1, 2 and 3.
        add("exer", {{"ExerciseMapNo", 7},
                     {"ExerciseNo", 72},
                     {"OrderNo", 2},
                     {"Tag", 1},
                     {"Name", "Kop"}});
        add("exer", {{"ExerciseMapNo", 7},
                     {"ExerciseNo", 71},
                     {"OrderNo", 3},
                     {"Page", 2},
                     {"Name", "Tafel van 3"}});
        add("exer", {{"ExerciseMapNo", 7},
                     {"ExerciseNo", 73},
                     {"OrderNo", 4},
                     {"Page", 3},
                     {"Name", "Tafel van 4"}});
        // Pupil 1 stands at exercise 73, the last level of the map. Its map number also decides
        // which turns the results model shows.
        add("psettings", {{"PupilNo", 1}, {"ExerciseMapNo", 7}, {"ExerciseNo", 73}});
        // No exer row has number 99, so this pupil has a settings record that leads to no level.
        add("psettings", {{"PupilNo", 2}, {"ExerciseMapNo", 7}, {"ExerciseNo", 99}});
        for (auto [no, group, name] :
             {std::tuple{1, 1, "Anna"}, {2, 1, "Bram"}, {3, 1, "Cor"}, {4, 2, "Dirk"}})
            add("pupils", {{"PupilNo", no}, {"PupilMapNo", group}, {"FirstName", name}},
                kCentralAlias);

        first = turn(1, 7, 70, 1, "Tafel van 2", true, "{h}Tafel van 2\r\n{w}2 x 3 = 5\r\n");
        // Exercise 99 is not in exer either: the turn still shows in the results list but gets no
        // point in the chart.
        removed = turn(1, 7, 99, 1, "Weggehaald", false, "");
        // Stored with the same figures as the other turns; only the screen number 33 sets it
        // apart, and its texts are expected to hide those figures.
        web = turn(1, 7, 71, 33, "Webpagina", false, "");
        // The last two turns fall outside what pupil 1 sees in map 7, one by its map and one by
        // its pupil, so a filter that is too wide shows up in the counts.
        turn(1, 8, 80, 1, "Andere map", true, "");
        turn(2, 7, 70, 1, "Van Bram", true, "");
    }

    qint64 add(const QString& table, const Values& values, const QString& alias = kProductAlias) {
        db::Table t(*session, alias, table);
        t.open();
        t.append();
        for (const auto& [field, value] : values)
            t[field].setValue(value);
        t.post();
        // Read after the post, when the row has its number. Tables without a ResultNo field give
        // 0, which the callers ignore.
        return t.hasField("ResultNo") ? t["ResultNo"].asLargeInt() : 0;
    }

    // All turns share the same date, times and scores, so differences between the shown texts come
    // from the arguments alone.
    qint64 turn(int pupil, int map, int exercise, int screen, const QString& name, bool ok,
                const QString& report) {
        return add("results", {{"PupilNo", pupil},
                               {"ExerciseMapNo", map},
                               {"ExerciseNo", exercise},
                               {"ExercisePageNo", screen},
                               {"ExerciseName", name},
                               {"Date", QDate(2024, 3, 5)},
                               {"WorkedTime", QTime(0, 4, 30)},
                               {"ItemCount", 20},
                               {"CorrectCount", 18},
                               {"PercCorrect", 90},
                               {"ResultsOK", ok},
                               {"Status", "Oefenen"},
                               {"TerugGezet", ""},
                               {"WillekeurigeVolgorde", "Ja"},
                               {"Herkansingen", 1},
                               {"DenkTijd", "5"},
                               {"BT", 0},
                               {"Report", report}});
    }

    // Counts through a fresh table without the filter of any model, so rows that a model hides are
    // included.
    int rows(const QString& table, const QString& alias = kProductAlias) {
        db::Table t(*session, alias, table);
        t.open();
        return t.recordCount();
    }

    QTemporaryDir files;
    // Takes over the dialogs for the length of each test; a question without a queued answer gets
    // None instead of blocking the run.
    test::ScriptedPrompter prompts;
    qint64 first = 0, removed = 0, web = 0;
};

TEST_P(ResultsDataTest, ThePupilsTurnsInItsMapWithTheirTextsAndReport) {
    ResultsModel model(*session, 1, "Anna");
    db::Table& results = model.tbResults();
    // Three of the five turns: the other map and the other pupil drop out.
    ASSERT_EQ(results.recordCount(), 3);
    EXPECT_EQ(results.valueAt(0, "ExerciseName").toString(), "Tafel van 2");
    EXPECT_EQ(results.valueAt(1, "ExerciseName").toString(), "Weggehaald");
    EXPECT_EQ(results.valueAt(0, "ResultsOKText").toString(), "Ja");
    EXPECT_EQ(results.valueAt(1, "ResultsOKText").toString(), "Nee");
    EXPECT_EQ(results.valueAt(0, "WorkedTimeText").toString(), "0:04:30");
    EXPECT_EQ(results.valueAt(0, "DenkTijdText").toString(), "n.v.t.");
    // The web turn holds 20, 18 and 90 like the rest, so these texts must come from the kind of
    // turn and not from empty fields.
    for (const char* field : {"StatusText", "ItemCountText", "CorrectCountText", "PercCorrectText",
                              "WillekeurigeVolgordeText", "HerkansingenText", "WorkedTimeText",
                              "BTText", "DenkTijdText"})
        EXPECT_EQ(results.valueAt(2, field).toString(), "n.v.t.") << field;
    EXPECT_EQ(results.valueAt(0, "ItemCountText").toString(), "20");
    // The model starts on the first turn. Its report ends in CR LF, yet no empty third line may
    // appear.
    EXPECT_EQ(model.reportLines(), QStringList({"{h}Tafel van 2", "{w}2 x 3 = 5"}));
    // Moves the cursor of the table that results refers to, which is why the next line reads the
    // web turn without another lookup.
    ASSERT_TRUE(model.positionOn(web));
    EXPECT_EQ(results["ExerciseName"].asString(), "Webpagina");
    EXPECT_TRUE(model.reportLines().isEmpty());

    // This pupil has neither a settings record nor turns, so the model must also cope without a
    // map to filter on.
    ResultsModel none(*session, 3, "Cor");
    EXPECT_FALSE(none.hasTurns());
    EXPECT_TRUE(none.reportLines().isEmpty());
}

TEST_P(ResultsDataTest, DeletingAllTurnsAsksAndTakesOnlyTheShownOnes) {
    ResultsModel model(*session, 1, "Anna");
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(model.deleteAllAfterConfirmation());
    EXPECT_EQ(model.tbResults().recordCount(), 3);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "De resultaten van Anna verwijderen?");

    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(model.deleteAllAfterConfirmation());
    EXPECT_TRUE(model.tbResults().isEmpty());
    EXPECT_TRUE(model.reportLines().isEmpty());
    // Five turns less the three shown ones; the count bypasses the model, so it proves what is
    // left in the table itself.
    EXPECT_EQ(rows("results"), 2); // the other map and the other pupil
}

TEST_P(ResultsDataTest, ExportAndPrintShowTheGridsTexts) {
    ResultsModel model(*session, 1, "Anna");
    const QString csv = files.filePath("anna.csv");
    ASSERT_TRUE(ExportDataSet(model.tbResults(), ResultsModel::Columns(), csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, hence the \r in the
    // expected texts. The size check protects the index 3 used below: a header and three turns.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Naam oefening:;Status;Aantal:;Goed:;% Goed:;Voldoende;TerugGezet;"
                        "Gewerkte tijd:;Datum:;Will.volg.;Herk.;Denktijd:;BT\r");
    // The empty place between two semicolons is TerugGezet, stored as an empty text. The date has
    // no leading zeros.
    EXPECT_EQ(lines[1], "Tafel van 2;Oefenen;20;18;90;Ja;;0:04:30;5-3-2024;Ja;1;n.v.t.;0\r");
    EXPECT_EQ(lines[3], "Webpagina;n.v.t.;n.v.t.;n.v.t.;n.v.t.;Nee;;n.v.t.;5-3-2024;n.v.t.;"
                        "n.v.t.;n.v.t.;n.v.t.\r");

    const QString pdf = files.filePath("anna.pdf");
    // Nothing hands this object to PrintDataSet, yet the output lands in its path, so it must be
    // made before the print and live until it is done.
    print::PdfFileDialog dialog(pdf);
    QList<print::PrintColumn> columns;
    for (const auto& [field, title] : ResultsModel::Columns())
        columns << print::PrintColumn{field, title};
    ASSERT_TRUE(
        print::PrintDataSet(model.tbResults(), "Overzicht resultaten 'Anna', 5-3-2024", columns));
    const QString text = test::PdfText(pdf);
    for (const char* expected : {"Overzicht resultaten 'Anna', 5-3-2024", "Naam oefening:",
                                 "Tafel van 2", "Weggehaald", "Webpagina", "n.v.t."})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("Andere map"));
}

TEST_P(ResultsDataTest, TheGroupsLevelsAndTheTextsBesideTheBars) {
    // Pupil 1 is at order number 4, but the heading before it does not count, which makes level 3
    // of 3. Pupil 2 keeps a bar without a level, because its exercise does not exist.
    const QList<HistogramBar> bars = ReadGroupLevels(*session, 1);
    ASSERT_EQ(bars.size(), 2);                                // Cor has no settings record
    EXPECT_EQ(bars[0].name, "Anna  Tafels (niveau 3 van 3)"); // the heading is no level
    EXPECT_TRUE(bars[0].hasLevel);
    EXPECT_EQ(bars[0].level, 3);
    EXPECT_EQ(bars[1].name, "Bram (de oefenmodule bestaat niet)");
    EXPECT_FALSE(bars[1].hasLevel);
    EXPECT_EQ(MaxLevel(bars), 3);
    // No pupil belongs to group 5, and the answer is an empty list.
    EXPECT_TRUE(ReadGroupLevels(*session, 5).isEmpty());
}

TEST_P(ResultsDataTest, EveryPointStandsForTheTurnItShows) {
    const PupilLevels levels = ReadPupilLevels(*session, 1);
    ASSERT_TRUE(levels.hasTurns);
    // The turn of the exercise that left the map has no point; the last is the current level.
    ASSERT_EQ(levels.levels.count(), 3);
    const QList<LevelPoint>& points = levels.levels.points();
    // Levels come from the place of the exercise in the map: 70 is level 1 and 71 is level 2. The
    // last point comes from the settings record, exercise 73, and not from a turn, so its result
    // number is -1.
    EXPECT_EQ(points[0].level, 1);
    EXPECT_EQ(points[0].resultNo, first);
    EXPECT_EQ(points[1].level, 2);
    EXPECT_EQ(points[1].resultNo, web);
    EXPECT_EQ(points[2].level, 3);
    EXPECT_EQ(points[2].resultNo, -1);

    // The second point opens the web page turn, not the second turn of the map.
    ResultsModel browser(*session, 1, "Anna");
    // Goes by result number, since positions differ: the web turn is the second point but the
    // third row of the results.
    ASSERT_TRUE(browser.positionOn(points[1].resultNo));
    EXPECT_EQ(browser.tbResults()["ExerciseName"].asString(), "Webpagina");

    EXPECT_FALSE(ReadPupilLevels(*session, 3).hasTurns);
    // A settings record alone is not enough: pupil 4 now has a map but no turn in it.
    add("psettings", {{"PupilNo", 4}, {"ExerciseMapNo", 8}, {"ExerciseNo", 80}});
    EXPECT_FALSE(ReadPupilLevels(*session, 4).hasTurns);
}

TEST_P(ResultsDataTest, TheLogShowsAndDeletesOnlyThisProductsEntriesOfThePupil) {
    // Four entries, of which two count for pupil 1: the product name matches in either letter
    // case, another product's entry does not, and the last belongs to another pupil.
    for (auto [app, pupil, action] : {std::tuple{"Vennolt", 1, "bekijkt de vooruitgang"},
                                      {"VENNOLT", 1, "werkblad afgedrukt"},
                                      {"Scintor", 1, "iets anders"},
                                      {"Vennolt", 2, "werkblad afgedrukt"}})
        add("log",
            {{"AppName", app}, {"PupilNo", pupil}, {"Action", action}, {"Datum", QTime(10, 15)}},
            kCentralAlias);
    db::Table pupils(*session, kCentralAlias, "pupils");
    // findKey below passes just a pupil number, so the table must be on the index that has PupilNo
    // as its key.
    pupils.setIndexName("ind_PupilNo");
    pupils.open();
    // The model follows the pupils table it is given: each findKey on pupils changes which entries
    // the log shows, with no call on the log itself.
    ActionLogModel log(pupils);
    ASSERT_TRUE(pupils.findKey({1}));
    EXPECT_EQ(log.tbLog().recordCount(), 2);
    ASSERT_TRUE(pupils.findKey({3}));
    EXPECT_FALSE(log.canDelete());
    ASSERT_TRUE(pupils.findKey({1}));
    EXPECT_TRUE(log.canDelete());

    prompts.answerMessage(Button::No);
    EXPECT_FALSE(log.deleteAllAfterConfirmation("Anna"));
    // After No all four entries are still there, counted outside the model's own view.
    EXPECT_EQ(rows("log", kCentralAlias), 4);
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(log.deleteAllAfterConfirmation("Anna"));
    EXPECT_EQ(prompts.messages().last().text, "De regels van het logbestand van Anna verwijderen?");
    EXPECT_FALSE(log.canDelete());
    EXPECT_EQ(rows("log", kCentralAlias), 2); // Scintor's entry and Bram's
}

// A TEST_P body runs only when its suite is instantiated; this line does so for the engines.
VNT_ENGINE_SUITE(ResultsDataTest);

} // namespace
