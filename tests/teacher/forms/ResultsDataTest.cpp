// The pupil's turns, the levels of the charts and the action log, read from real tables
// on both engines.
#include "common/homework/forms/WorkReportList.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DataSetExport.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "teacher/forms/BrLogForm.h"
#include "teacher/forms/BrPersonalSumsForm.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/forms/LineDiagramForm.h"
#include "teacher/forms/ResultsForm.h"
#include "teacher/presentation/BrLogModel.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/ResultsModel.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

using Values = QList<QPair<QString, QVariant>>;

// These tests read and delete pupils' turns, levels, hard sums and log entries in real tables,
// once for each engine of the suite. The fixture creates the product and central tables and fills
// them with four pupils, two exercise maps and five turns, chosen so that rows of another map or
// pupil lie next to the ones under test. The tests first work on the models and level readers and
// then on the forms built upon them. Questions and file choices are answered through the scripted
// prompter, so an answer has to be queued before the call that asks for it.
class ResultsDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // Pupils, groups and the log live in this central database; exercises, settings and turns
        // live in the product database. Helpers therefore take an alias, with the product as
        // default.
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);

        // Map 7 is the one under test. Map 8 has no exercises in the table and serves for turns
        // and settings that must stay out of the results of map 7.
        add("emaps", {{"ExerciseMapNo", 7}, {"OrderNo", 1}, {"Name", "Tafels"}});
        add("emaps", {{"ExerciseMapNo", 8}, {"OrderNo", 2}, {"Name", "Klok"}});
        add("exer", {{"ExerciseMapNo", 7},
                     {"ExerciseNo", 70},
                     {"OrderNo", 1},
                     {"Page", 1},
                     {"Name", "Tafel van 2"}});
        // The record with Tag 1 is a heading placed between two exercises. It takes an order
        // number but no level, so exercises 70, 71 and 73 become levels 1, 2 and 3 although their
        // order numbers are 1, 3 and 4.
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
        // Anna stands on the last exercise of the map. Bram's exercise 99 does not exist in it,
        // which gives the bar without a level. Cor and Dirk start without a settings record.
        add("psettings", {{"PupilNo", 1}, {"ExerciseMapNo", 7}, {"ExerciseNo", 73}});
        add("psettings", {{"PupilNo", 2}, {"ExerciseMapNo", 7}, {"ExerciseNo", 99}});
        for (auto [no, group, name] :
             {std::tuple{1, 1, "Anna"}, {2, 1, "Bram"}, {3, 1, "Cor"}, {4, 2, "Dirk"}})
            add("pupils", {{"PupilNo", no}, {"PupilMapNo", group}, {"FirstName", name}},
                kCentralAlias);

        // Anna's three turns in map 7 are an ordinary one with a report, one of an exercise that
        // is not in the map, and one with screen number 33. The two turns after these belong to
        // another map and another pupil, and must survive when Anna's turns are deleted.
        first = turn(1, 7, 70, 1, "Tafel van 2", true, "{h}Tafel van 2\r\n{w}2 x 3 = 5\r\n");
        removed = turn(1, 7, 99, 1, "Weggehaald", false, "");
        web = turn(1, 7, 71, 33, "Webpagina", false, "");
        turn(1, 8, 80, 1, "Andere map", true, "");
        turn(2, 7, 70, 1, "Van Bram", true, "");
    }

    // Appends one record through a table handle of its own and returns its ResultNo, or 0 for a
    // table without that field. The callers never fill in ResultNo, so it is read only after the
    // post.
    qint64 add(const QString& table, const Values& values, const QString& alias = kProductAlias) {
        db::Table t(*session, alias, table);
        t.open();
        t.append();
        for (const auto& [field, value] : values)
            t[field].setValue(value);
        t.post();
        return t.hasField("ResultNo") ? t["ResultNo"].asLargeInt() : 0;
    }

    // Fills every field the browser shows with the same fixed values, so that turns differ only in
    // the arguments. A difference in the shown texts then comes from the exercise, screen, name,
    // result or report.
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

    // Counts the whole table through a fresh handle, independent of the filter or position of the
    // model being tested.
    int rows(const QString& table, const QString& alias = kProductAlias) {
        db::Table t(*session, alias, table);
        t.open();
        return t.recordCount();
    }

    QTemporaryDir files;
    test::ScriptedPrompter prompts;
    qint64 first = 0, removed = 0, web = 0;
};

TEST_P(ResultsDataTest, ThePupilsTurnsInItsMapWithTheirTextsAndReport) {
    ResultsModel model(*session, 1, "Anna");
    db::Table& results = model.tbResults();
    // Anna has four turns, but the one in map 8 is not counted because her settings point to map
    // 7.
    ASSERT_EQ(results.recordCount(), 3);
    EXPECT_EQ(results.valueAt(0, "ExerciseName").toString(), "Tafel van 2");
    EXPECT_EQ(results.valueAt(1, "ExerciseName").toString(), "Weggehaald");
    EXPECT_EQ(results.valueAt(0, "ResultsOKText").toString(), "Ja");
    EXPECT_EQ(results.valueAt(1, "ResultsOKText").toString(), "Nee");
    EXPECT_EQ(results.valueAt(0, "WorkedTimeText").toString(), "0:04:30");
    // The stored value is 5, yet the text column gives "n.v.t." for this ordinary turn too; the
    // export below expects the same.
    EXPECT_EQ(results.valueAt(0, "DenkTijdText").toString(), "n.v.t.");
    // The turn with screen 33 holds the same stored numbers as the others, so these texts show
    // that the columns are computed per turn and not simply copied from the fields.
    for (const char* field : {"StatusText", "ItemCountText", "CorrectCountText", "PercCorrectText",
                              "WillekeurigeVolgordeText", "HerkansingenText", "WorkedTimeText",
                              "BTText", "DenkTijdText"})
        EXPECT_EQ(results.valueAt(2, field).toString(), "n.v.t.") << field;
    EXPECT_EQ(results.valueAt(0, "ItemCountText").toString(), "20");
    // The model starts on the first turn. Its report ends in a line break, which must not give an
    // empty third line.
    EXPECT_EQ(model.reportLines(), QStringList({"{h}Tafel van 2", "{w}2 x 3 = 5"}));
    // The report follows the current record: after the move to the web page turn, whose report is
    // empty, the earlier lines must be gone.
    ASSERT_TRUE(model.positionOn(web));
    EXPECT_EQ(results["ExerciseName"].asString(), "Webpagina");
    EXPECT_TRUE(model.reportLines().isEmpty());

    // Cor has neither settings nor turns, and the model must still open and report nothing.
    ResultsModel none(*session, 3, "Cor");
    EXPECT_FALSE(none.hasTurns());
    EXPECT_TRUE(none.reportLines().isEmpty());
}

TEST_P(ResultsDataTest, DeletingAllTurnsAsksAndTakesOnlyTheShownOnes) {
    ResultsModel model(*session, 1, "Anna");
    // Refusing comes first, so the same model can show that nothing was removed before the
    // confirmed deletion runs.
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(model.deleteAllAfterConfirmation());
    EXPECT_EQ(model.tbResults().recordCount(), 3);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "De resultaten van Anna verwijderen?");

    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(model.deleteAllAfterConfirmation());
    EXPECT_TRUE(model.tbResults().isEmpty());
    EXPECT_TRUE(model.reportLines().isEmpty());
    // Five turns were added and three of them were shown, so 5 - 3 = 2 stay in the table.
    EXPECT_EQ(rows("results"), 2); // the other map and the other pupil
}

TEST_P(ResultsDataTest, ExportAndPrintShowTheGridsTexts) {
    ResultsModel model(*session, 1, "Anna");
    const QString csv = files.filePath("anna.csv");
    ASSERT_TRUE(ExportDataSet(model.tbResults(), ResultsModel::Columns(), csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file ends its lines with CR LF. Splitting on LF alone leaves the CR in place, which is
    // why each expected line ends in \r.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    // The header fixes both the titles and the order of the columns; the data lines below depend
    // on that same order.
    EXPECT_EQ(lines[0], "Naam oefening:;Status;Aantal:;Goed:;% Goed:;Voldoende;TerugGezet;"
                        "Gewerkte tijd:;Datum:;Will.volg.;Herk.;Denktijd:;BT\r");
    EXPECT_EQ(lines[1], "Tafel van 2;Oefenen;20;18;90;Ja;;0:04:30;5-3-2024;Ja;1;n.v.t.;0\r");
    // Only the name, the result, the date and the empty TerugGezet keep their own value for the
    // web page turn.
    EXPECT_EQ(lines[3], "Webpagina;n.v.t.;n.v.t.;n.v.t.;n.v.t.;Nee;;n.v.t.;5-3-2024;n.v.t.;"
                        "n.v.t.;n.v.t.;n.v.t.\r");

    const QString pdf = files.filePath("anna.pdf");
    print::PdfFileDialog dialog(pdf);
    // The printout is built from the same column list as the export, so both show the same fields
    // under the same titles.
    QList<print::PrintColumn> columns;
    for (const auto& [field, title] : ResultsModel::Columns())
        columns << print::PrintColumn{field, title};
    ASSERT_TRUE(
        print::PrintDataSet(model.tbResults(), "Overzicht resultaten 'Anna', 5-3-2024", columns));
    const QString text = test::PdfText(pdf);
    for (const char* expected : {"Overzicht resultaten 'Anna', 5-3-2024", "Naam oefening:",
                                 "Tafel van 2", "Weggehaald", "Webpagina", "n.v.t."})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The turn of map 8 must not slip into the printout; the print follows the rows of the model
    // and not the whole table.
    EXPECT_FALSE(text.contains("Andere map"));
}

TEST_P(ResultsDataTest, TheGroupsLevelsAndTheTextsBesideTheBars) {
    const QList<HistogramBar> bars = ReadGroupLevels(*session, 1);
    ASSERT_EQ(bars.size(), 2);                                // Cor has no settings record
    EXPECT_EQ(bars[0].name, "Anna  Tafels (niveau 3 van 3)"); // the heading is no level
    EXPECT_TRUE(bars[0].hasLevel);
    EXPECT_EQ(bars[0].level, 3);
    // Bram's settings name exercise 99, which map 7 lacks. He keeps his bar, with an explanation
    // in place of the map and level.
    EXPECT_EQ(bars[1].name, "Bram (de oefenmodule bestaat niet)");
    EXPECT_FALSE(bars[1].hasLevel);
    EXPECT_EQ(MaxLevel(bars), 3);
    // No pupil belongs to group 5, so the list is empty and not an error.
    EXPECT_TRUE(ReadGroupLevels(*session, 5).isEmpty());
}

TEST_P(ResultsDataTest, EveryPointStandsForTheTurnItShows) {
    const PupilLevels levels = ReadPupilLevels(*session, 1);
    ASSERT_TRUE(levels.hasTurns);
    // The turn of the exercise that left the map has no point; the last is the current level.
    ASSERT_EQ(levels.levels.count(), 3);
    // The two finished turns are at levels 1 and 2. The third point comes from the settings, where
    // exercise 73 is level 3; it has no turn behind it and carries -1 as its result number.
    const QList<LevelPoint>& points = levels.levels.points();
    EXPECT_EQ(points[0].level, 1);
    EXPECT_EQ(points[0].resultNo, first);
    EXPECT_EQ(points[1].level, 2);
    EXPECT_EQ(points[1].resultNo, web);
    EXPECT_EQ(points[2].level, 3);
    EXPECT_EQ(points[2].resultNo, -1);

    // The second point opens the web page turn, not the second turn of the map.
    ResultsModel browser(*session, 1, "Anna");
    ASSERT_TRUE(browser.positionOn(points[1].resultNo));
    EXPECT_EQ(browser.tbResults()["ExerciseName"].asString(), "Webpagina");

    // Two ways of having no turns are covered: Cor without any settings, and then Dirk with
    // settings for map 8 but no turn in it.
    EXPECT_FALSE(ReadPupilLevels(*session, 3).hasTurns);
    add("psettings", {{"PupilNo", 4}, {"ExerciseMapNo", 8}, {"ExerciseNo", 80}});
    EXPECT_FALSE(ReadPupilLevels(*session, 4).hasTurns);
}

TEST_P(ResultsDataTest, TheLogShowsAndDeletesOnlyThisProductsEntriesOfThePupil) {
    // The first two entries differ in the case of the product name and both count as this
    // product's. The third has another product name and the fourth another pupil, so neither may
    // be shown or deleted for Anna.
    for (auto [app, pupil, action] : {std::tuple{"Vennolt", 1, "bekijkt de vooruitgang"},
                                      {"VENNOLT", 1, "werkblad afgedrukt"},
                                      {"Scintor", 1, "iets anders"},
                                      {"Vennolt", 2, "werkblad afgedrukt"}})
        add("log",
            {{"AppName", app}, {"PupilNo", pupil}, {"Action", action}, {"Datum", QTime(10, 15)}},
            kCentralAlias);
    db::Table pupils(*session, kCentralAlias, "pupils");
    // findKey searches on the active index, so the index on the pupil number is set before the
    // first lookup.
    pupils.setIndexName("ind_PupilNo");
    pupils.open();
    // The model is tied to the pupils table: moving that table to another pupil is enough to
    // change the log entries, without a call on the model.
    BrLogModel log(pupils);
    ASSERT_TRUE(pupils.findKey({1}));
    EXPECT_EQ(log.tbLog().recordCount(), 2);
    ASSERT_TRUE(pupils.findKey({3}));
    EXPECT_FALSE(log.canDelete());
    ASSERT_TRUE(pupils.findKey({1}));
    EXPECT_TRUE(log.canDelete());

    prompts.answerMessage(Button::No);
    EXPECT_FALSE(log.deleteAllAfterConfirmation("Anna"));
    // Counting all entries in the table shows that a refused question leaves both Anna's entries
    // and the others alone.
    EXPECT_EQ(rows("log", kCentralAlias), 4);
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(log.deleteAllAfterConfirmation("Anna"));
    EXPECT_EQ(prompts.messages().last().text, "De regels van het logbestand van Anna verwijderen?");
    EXPECT_FALSE(log.canDelete());
    EXPECT_EQ(rows("log", kCentralAlias), 2); // Scintor's entry and Bram's
}

TEST_P(ResultsDataTest, TheBrowserShowsReportsPrintsExportsAndDeletes) {
    TResultsForm form(*session, 1, "Anna");
    EXPECT_EQ(form.windowTitle(), "Bladeren werkoverzichten");
    const QStringList captions = {form.PrintButton->text(), form.DeleteButton->text(),
                                  form.btExport->text(), form.btClose->text(), form.btHelp->text()};
    EXPECT_EQ(captions, QStringList({"Af&drukken", "&Verwijder", "Export", "&Afsluiten", "&Help"}));
    // Columns count from zero, so 5 is the sixth title of the column list.
    EXPECT_EQ(form.DBGrid3->model()->headerData(5, Qt::Horizontal).toString(), "Voldoende");
    // Row 2 is the web page turn and column 1 its status, which shows that the grid displays the
    // computed text and not the stored "Oefenen".
    EXPECT_EQ(form.DBGrid3->model()->index(2, 1).data().toString(), "n.v.t.");
    EXPECT_EQ(form.ListBox1->lines(), QStringList({"{h}Tafel van 2", "{w}2 x 3 = 5"}));
    // Moving the form to another turn must refresh the report list as well as the grid.
    ASSERT_TRUE(form.positionOn(web));
    EXPECT_TRUE(form.ListBox1->lines().isEmpty());

    // The printout goes out in landscape with the grid's rows.
    const QString pdf = files.filePath("print.pdf");
    {
        print::PdfFileDialog dialog(pdf);
        form.PrintButtonClick();
        EXPECT_EQ(dialog.timesAsked(), 1);
    }
    EXPECT_TRUE(test::PdfText(pdf).contains("Webpagina"));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A4 in points is 595 by 842; the larger number comes first when the page lies in landscape.
    EXPECT_TRUE(printed.readAll().contains("/MediaBox [0 0 842.000000 595.000000]"));

    // The chosen name has no extension, and the file must still turn up as anna.csv.
    prompts.answerFile(files.filePath("anna"));
    form.btExportClick();
    EXPECT_TRUE(QFile::exists(files.filePath("anna.csv")));
    // The next export opens in the folder the last one went to.
    prompts.answerFile({});
    form.btExportClick();
    // Only the folder offered in this second question matters here.
    EXPECT_EQ(prompts.files().last().directory, QDir(files.path()).absolutePath());

    // Once the turns are gone there is nothing to print or delete, so both buttons must switch off
    // along with the emptied report.
    prompts.answerMessage(Button::Yes);
    form.DeleteButtonClick();
    EXPECT_TRUE(form.ListBox1->lines().isEmpty());
    EXPECT_FALSE(form.PrintButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_P(ResultsDataTest, FromTheBarToTheLineToTheTurnItShows) {
    CFG = TCFG{};
    // The histogram opens on the group remembered in CFG, so this is set before the form is built.
    CFG.LastPupilMap = 1;
    add("pmaps", {{"PupilMapNo", 1}, {"OrderNo", 1}, {"Name", "Groep 5"}}, kCentralAlias);
    add("pmaps", {{"PupilMapNo", 2}, {"OrderNo", 2}, {"Name", "Groep 6"}}, kCentralAlias);
    ThHistogramForm histogram(*session);
    EXPECT_EQ(histogram.windowTitle(), "Overzicht van de leerlingengroep");
    ASSERT_EQ(histogram.bars().size(), 2);
    PupilLevels opened;
    // The callback takes the place of opening the diagram window. It keeps a copy of the levels,
    // which later feed the line diagram.
    histogram.openDiagram = [&](const HistogramBar&, const PupilLevels& levels) {
        opened = levels;
    };
    histogram.barClick(0, Qt::LeftButton);
    ASSERT_EQ(opened.levels.count(), 3);
    // The centre of a bar must lead back to that same bar, while a point near the right edge lies
    // on none and gives -1.
    EXPECT_EQ(histogram.Panel3->barAt(histogram.Panel3->barRect(0).center()), 0);
    EXPECT_EQ(histogram.Panel3->barAt(QPoint(histogram.Panel3->width() - 5, 30)), -1);

    // Bram has no turns in his map.
    add("psettings", {{"PupilNo", 3}, {"ExerciseMapNo", 8}, {"ExerciseNo", 80}});
    // Cor now has a settings record for map 8, but no turns. Reading the group again gives him the
    // third bar, with index 2.
    histogram.groupChanged();
    ASSERT_EQ(histogram.bars().size(), 3);
    // For a pupil without turns the click ends in a message; it is the first one of this test.
    histogram.barClick(2, Qt::LeftButton);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Deze leerling heeft nog nooit met de oefeningenmap "
                                          "gewerkt, die nu voor hem ingesteld is.");

    TLineDiagramForm diagram(*session, 1, "Anna", opened.levels);
    EXPECT_EQ(diagram.windowTitle(), "Vooruitgang van Anna");
    qint64 shown = 0;
    // As with the histogram, the callback catches the request, so the test sees which turn would
    // be opened.
    diagram.openTurn = [&](qint64 resultNo) { shown = resultNo; };
    EXPECT_EQ(diagram.pnBackGround->pointAt(diagram.pnBackGround->pointRect(1).center()), 1);
    // Point 1 belongs to the web page turn, while the second turn in the browser is the one of the
    // removed exercise. Passing the result number keeps the two apart.
    diagram.pointClick(1, Qt::LeftButton);
    EXPECT_EQ(shown, web);
    // The last point is the current level with -1 as its number, so the click explains this and
    // opens no turn.
    diagram.pointClick(2, Qt::LeftButton);
    EXPECT_EQ(prompts.messages().last().text, "Van deze beurt zijn nog geen resultaten bekend; "
                                              "het is het huidige niveau van de leerling.");

    // A right click opens the pupil's settings; the bars are read again afterwards.
    QString settingsTitle;
    // The right click below does not return until the settings window is closed. The timer is
    // therefore set beforehand and fires inside the event loop of that window, where it notes the
    // title and closes it.
    QTimer::singleShot(0, [&] {
        if (QWidget* settings = QApplication::activeModalWidget()) {
            settingsTitle = settings->windowTitle();
            settings->close();
        }
    });
    histogram.barClick(0, Qt::RightButton);
    // The title stays empty when no modal window was open at that moment, so this check also
    // proves that the settings appeared.
    EXPECT_FALSE(settingsTitle.isEmpty());
    EXPECT_EQ(histogram.bars().size(), 3);

    // Moving the group table is enough to read the bars again. Group 2 holds only Dirk, who has no
    // settings record here, so no bar is left.
    histogram.tbPupilMaps().locate("PupilMapNo", {2});
    EXPECT_TRUE(histogram.bars().isEmpty());
}

TEST_P(ResultsDataTest, PersonalSumsAreShownAndClearedAfterTheQuestion) {
    CFG = TCFG{};
    // The form starts with the group and pupil remembered in CFG, so both are set before it is
    // built.
    CFG.LastPupilMap = 1;
    CFG.LastPupil = 1;
    add("pmaps", {{"PupilMapNo", 1}, {"OrderNo", 1}, {"Name", "Groep 5"}}, kCentralAlias);
    const QString today = QDate::currentDate().toString("d-M-yyyy");
    {
        // The block closes this table before the form opens the same record.
        db::Table settings(*session, kProductAlias, "psettings");
        settings.open();
        ASSERT_TRUE(settings.locate("PupilNo", {1}));
        settings.edit();
        // Each line holds one sum, with the number of mistakes in front and the wrong answers near
        // the end. The sum with 3 mistakes reaches the grid; the one with 1 mistake does not,
        // which is why one row is expected.
        settings["PersonalSums"].setMemo("3|6 x 7|" + today + "|40, 41, 48||\r\n1|2 + 2|" + today +
                                         "|5||\r\n");
        settings.post();
    }
    TBrPersonalSumsForm form(*session);
    EXPECT_EQ(form.windowTitle(), "Moeilijke sommen");
    ASSERT_EQ(form.sg->rowCount(), 1);
    EXPECT_EQ(form.sg->item(0, 0)->text(), "6 x 7");
    EXPECT_EQ(form.sg->item(0, 2)->text(), "40, 41, 48");
    EXPECT_EQ(form.sg->horizontalHeaderItem(1)->text(), "Aantal fout");
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    // The grid follows the chosen pupil at once, not one choice behind.
    form.choice().locate(1, 2);
    EXPECT_EQ(form.sg->rowCount(), 0) << "Bram has no hard sums";
    form.choice().locate(1, 1);
    ASSERT_EQ(form.sg->rowCount(), 1);
    EXPECT_EQ(form.sg->item(0, 0)->text(), "6 x 7");
    {
        print::PdfFileDialog dialog(files.filePath("sums.pdf"));
        form.PrintButtonClick();
    }
    // The printout words the count and the answers from the same line of the memo: 3 and "40, 41,
    // 48".
    EXPECT_TRUE(test::PdfText(files.filePath("sums.pdf")).contains("3 keer fout: 40, 41, 48"));

    prompts.answerMessage(Button::Yes);
    form.DeleteButtonClick();
    EXPECT_EQ(prompts.messages().last().text,
              "Wilt u de moeilijke sommenlijst van Anna verwijderen?");
    EXPECT_EQ(form.sg->rowCount(), 0);
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    // A fresh table handle checks that the memo in the database was emptied too, and not just the
    // grid.
    db::Table settings(*session, kProductAlias, "psettings");
    settings.open();
    ASSERT_TRUE(settings.locate("PupilNo", {1}));
    EXPECT_TRUE(settings["PersonalSums"].asMemo().isEmpty());
}

TEST_P(ResultsDataTest, TheLogFormOffersDeleteOnlyWithEntries) {
    add("pmaps", {{"PupilMapNo", 1}, {"OrderNo", 1}, {"Name", "Groep 5"}}, kCentralAlias);
    // Only Bram gets an entry, so the state of the delete button has to change with the chosen
    // pupil.
    add("log", {{"AppName", "Vennolt"}, {"PupilNo", 2}, {"Action", "werkblad afgedrukt"}},
        kCentralAlias);
    TBrLogForm form(*session);
    EXPECT_EQ(form.windowTitle(), "Leerlingen");
    // The pupil is chosen explicitly, so the outcome does not depend on where the form starts.
    form.choice().locate(1, 1);
    EXPECT_FALSE(form.btDelete->isEnabled());
    form.choice().locate(1, 2);
    EXPECT_TRUE(form.btDelete->isEnabled());
    prompts.answerMessage(Button::Yes);
    form.btDeleteClick();
    EXPECT_EQ(prompts.messages().last().text, "De regels van het logbestand van Bram verwijderen?");
    // The button must switch off right after the deletion, without another choice of pupil.
    EXPECT_FALSE(form.btDelete->isEnabled());
}

// Parameterized tests need this to receive their engines; without it the tests above would have no
// parameter to run with.
VNT_ENGINE_SUITE(ResultsDataTest);

} // namespace
