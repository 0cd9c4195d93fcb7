// The six automation plug-ins as the pupil program meets them: each exc_N.so and the test
// host copied into a throw-away installation, the host run as its own process for a test
// turn and a practice turn of each module, and the results rows, settings records and
// status lists read back. Every sum of a module's list has the same answer, so the drive
// needs no knowledge of the order the plug-in shuffled them into.
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/StatusList.h"
#include "tests/support/InstallationBuilder.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::InstallationBuilder;

namespace {

// One module's material. Every sum in the list has the same answer, which is given four times
// whatever order the sums come in; lists of five or six words hold blanks that must never become
// an item.
struct ModuleCase {
    int page;
    QStringList sums; // four sums with one answer, and blank words that are no sums
    QString answer;
};

// A function-local static is built on the first call and lives to the end of the program, so the
// returned reference and the loop over it stay valid.
const QList<ModuleCase>& moduleCases() {
    static const QList<ModuleCase> cases = {
        {44, {"1 + 4 = [5]", "_", "2 + 3 = [5]", "5 - 0 = [5]", "   ", "0 + 5 = [5]"}, "5"},
        {39, {"3 + 7 = [10]", "10 - 0 = [10]", "6 + 4 = [10]", "5 + 5 = [10]"}, "10"},
        {40, {"1 + 8 = [9]", "2 + 7 = [9]", "3 + 6 = [9]", "4 + 5 = [9]"}, "9"},
        {41, {"3 + 9 = [12]", "4 + 8 = [12]", "5 + 7 = [12]", "6 + 6 = [12]"}, "12"},
        {45, {"5 + 5 = [10]", "20 - 10 = [10]", "3 + 7 = [10]", "15 - 5 = [10]"}, "10"},
        {5, {"2 x 6 = [12]", "3 x 4 = [12]", "_ _", "4 x 3 = [12]", "6 x 2 = [12]"}, "12"},
    };
    return cases;
}

// Gtest builds a new fixture for each test, so each test starts with its own installation and an
// empty prepared_. Within one test all modules and pupils share that installation, and their
// numbers must therefore not collide.
class ModulesHostTest : public ::testing::Test {
protected:
    // Runs before each test body. A failed ASSERT here also keeps the body from running, so no
    // test starts the host with a plug-in missing. QFile::copy refuses to overwrite, so a file
    // already present in the program folder counts as a failure too.
    void SetUp() override {
        const QString program = school.programFolder();
        QStringList files{"vnt_pluginhost"};
        for (const AutomationModule* module : automationModules())
            files << QStringLiteral("exc_%1.so").arg(module->page);
        for (const QString& file : files)
            ASSERT_TRUE(
                QFile::copy(QString(VNT_BINARY_DIR "/program/") + file, program + "/" + file))
                << file.toStdString();
    }

    // A map of two exercises on the module's list, and a pupil on its first.
    void prepare(const ModuleCase& c, int pupil) {
        // All numbers derive from the page so that modules never share one: page 44 gives map 144,
        // list 244 and exercises 1440 and 1441. The factor ten leaves room for the second exercise
        // beside the next page's, as page 39 ends at 1391 and page 40 starts at 1400.
        const int map = 100 + c.page;
        const int list = 200 + c.page;
        const int first = 1000 + c.page * 10;
        // Called for both pupils of a module, but map, list and exercises are added for the first
        // one only; the second call adds just a pupil with settings.
        if (!prepared_.contains(c.page)) {
            prepared_ << c.page;
            school.map(map, QStringLiteral("Module %1").arg(c.page))
                .sumList(list, c.sums)
                .exercise(first, map, 1, 2, "Deel 1", c.page, list)
                .exercise(first + 1, map, 2, 3, "Deel 2", c.page, list);
        }
        // The field names of the settings differ per module, so they come from its entry. The page
        // must be a known one, since the look-up returns null for others.
        const AutomationModule& m = *findAutomationModule(c.page);
        school.pupil(pupil, "Sanne")
            .settings(pupil, {{"ExerciseMapNo", map},
                              {"ExerciseNo", first},
                              {m.percCorrectField, 80},
                              {m.sumCorrectNormField, 1},
                              {m.skipWordCountField, 2},
                              {m.denkTijdField, 10},
                              {"UseAllenDenktijd", false},
                              {"ShowTimer", false}});
    }

    // Starts the host for one turn and returns its output as lines without the empty ones. Both
    // output channels are merged, so error texts also reach the failure messages. EXPECT is used
    // because a gtest ASSERT cannot stand in a function that returns a value.
    QStringList run(int page, int pupil, const QStringList& steps, int* exitCode) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(
            school.programFolder() + "/vnt_pluginhost",
            QStringList{QStringLiteral("exc_%1.so").arg(page), QString::number(pupil), "-1"} +
                steps);
        EXPECT_TRUE(host.waitForFinished(60000));
        *exitCode = host.exitCode();
        return QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Serves both ways: to read what the host saved and to lay a list ready before it starts. The
    // page must be known here as well.
    QString statusFile(int page, int pupil) const {
        return statusListFileName(school.programFolder(), *findAutomationModule(page), pupil);
    }

    InstallationBuilder school;
    QList<int> prepared_;
};

// One step per answer: "5" and 2 give "answer:5" twice. A count of 0 gives no steps.
QStringList answers(const QString& answer, int count) {
    QStringList steps;
    for (int i = 0; i < count; ++i)
        steps << "answer:" + answer;
    return steps;
}

} // namespace

TEST_F(ModulesHostTest, ATestTurnAndAPracticeTurnOfEveryModule) {
    // Raised before each turn, so page 44 gets pupils 3001 and 3002 and page 5 ends with 3011 and
    // 3012. With a pupil of its own, each turn must leave exactly one results row and starts with
    // no status list from another turn.
    int pupil = 3000;
    for (const ModuleCase& c : moduleCases()) {
        SCOPED_TRACE(c.page);
        const AutomationModule& m = *findAutomationModule(c.page);
        const int first = 1000 + c.page * 10;

        // The test turn: a pupil new to the module.
        const int tester = ++pupil;
        // No status list is written for this pupil, and that absence is what makes the turn a
        // test; the practice turn below differs by having one.
        prepare(c, tester);
        int exitCode = -1;
        QStringList out =
            run(c.page, tester, QStringList{"space"} + answers(c.answer, 4) + QStringList{"close"},
                &exitCode);
        EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
        QList<QVariantMap> rows = school.resultsOf(tester);
        // ASSERT, because rows.first() on an empty list is not allowed. The host's output goes
        // with the failure to show how far the turn came.
        ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
        QVariantMap row = rows.first();
        EXPECT_EQ(row["ExercisePageNo"].toInt(), c.page);
        EXPECT_EQ(row["ExerciseNo"].toInt(), first);
        // The 2 is the number that stands just before the name in the exercise() call of
        // prepare(), not the 1 before it.
        EXPECT_EQ(row["ExerciseName"].toString(), "2. Deel 1");
        EXPECT_EQ(row["Status"].toString(), "Toetsen");
        EXPECT_EQ(row["ItemCount"].toInt(), 4);
        EXPECT_EQ(row["CorrectCount"].toInt(), 4);
        EXPECT_EQ(row["PercCorrect"].toInt(), 100);
        EXPECT_TRUE(row["ResultsOK"].toBool());
        EXPECT_EQ(row["Herkansingen"].toInt(), 0);
        EXPECT_EQ(row["DenkTijd"].toString(), "10");
        EXPECT_EQ(row["Afgebroken"].toInt(), 0);
        EXPECT_TRUE(row["Report"].toString().startsWith("{h}Toetsen " + m.title + " Deel 1 - "))
            << row["Report"].toString().toStdString();
        QVariantMap settings = school.settingsOf(tester);
        // A passed exercise moves the pupil on, from 1440 to 1441 on page 44. The module itself is
        // not passed yet, as the second exercise is still to come.
        EXPECT_EQ(settings["ExerciseNo"].toInt(), first + 1);
        EXPECT_FALSE(settings[m.passedField].toBool());
        // The norm of 1 must equal the sumCorrectNormField set in prepare(), or the mastered
        // records would be counted by another measure than the host used. One right answer in time
        // is then enough for each sum.
        TStatusList list(1);
        list.Load(statusFile(c.page, tester));
        EXPECT_EQ(list.RecordCount(), 4) << "no record of a blank word";
        EXPECT_EQ(list.MasteredCount(), 4);

        // The practice turn: a pupil with four sums still to master.
        const int practiser = ++pupil;
        prepare(c, practiser);
        TStatusList ahead(1);
        // Builds the list a pupil would have after a test without success: each real sum with a
        // count of 0, which is below the norm of 1. Blank words such as "_ _" normalise to nothing
        // and are left out, as the plug-in itself keeps no record of them.
        for (const QString& sum : c.sums) {
            if (normalizeSumLine(sum).isEmpty())
                continue;
            ahead.AddRecord();
            ahead.SetValueByName("SumStr", sum);
            ahead.SetValueByName("CCorrectInTime", 0);
        }
        // The host is another process and sees only what is on disk, so the list has to be saved
        // before run().
        ASSERT_TRUE(ahead.Save(statusFile(c.page, practiser)));
        // The timer is switched on by a click because prepare() set ShowTimer to false; the true
        // found in the settings afterwards can then only come from this turn.
        out = run(c.page, practiser,
                  QStringList{"space", "click:btShowTimer"} + answers(c.answer, 4) +
                      QStringList{"close"},
                  &exitCode);
        EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
        rows = school.resultsOf(practiser);
        ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
        row = rows.first();
        EXPECT_EQ(row["Status"].toString(), "Oefenen");
        EXPECT_EQ(row["ItemCount"].toInt(), 4);
        EXPECT_EQ(row["CorrectCount"].toInt(), 4);
        EXPECT_TRUE(row["ResultsOK"].toBool());
        EXPECT_EQ(row["Herkansingen"].toInt(), 2);
        EXPECT_TRUE(row["Report"].toString().startsWith("{h}Oefenen " + m.title + " Deel 1 - "));
        EXPECT_TRUE(row["Report"].toString().contains("% van de module " + m.title + ". "));
        settings = school.settingsOf(practiser);
        EXPECT_EQ(settings["ExerciseNo"].toInt(), first + 1);
        EXPECT_TRUE(settings["ShowTimer"].toBool()) << "the bar shown by Tijd is kept";
        // Load replaces the test turn's records held in the same object. The file was laid down
        // with counts of 0, so four mastered records show that the host wrote it back.
        list.Load(statusFile(c.page, practiser));
        EXPECT_EQ(list.RecordCount(), 4);
        EXPECT_EQ(list.MasteredCount(), 4);
    }
}

// Each plug-in file exports MakeForm and nothing else of its code.
TEST_F(ModulesHostTest, EveryPluginExportsOnlyMakeForm) {
    for (const AutomationModule* module : automationModules()) {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only",
                        school.programFolder() + QStringLiteral("/exc_%1.so").arg(module->page)});
        ASSERT_TRUE(nm.waitForFinished(30000));
        QStringList code;
        // A line of nm reads as address, type letter and name, so with "T" in field 1 the name is
        // the rest from field 2. Only global code symbols carry that letter; data and weak symbols
        // are passed over, and the empty last line has no field 1.
        for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n'))
            if (line.section(' ', 1, 1) == "T")
                code << line.section(' ', 2);
        EXPECT_EQ(code, QStringList{"MakeForm"}) << module->page;
    }
}

// A first tables turn on an empty list seeds the status list with every product of the
// seed file; the next turn practises them. Without the seed file the child is told so, the
// window closes by Stop and no row is written.
TEST_F(ModulesHostTest, TheTablesSeedTheirStatusListOrSayWhyNot) {
    // The exercise's sum list is empty, so all sums of the turns below can come only from the seed
    // file or from a saved status list.
    school.map(150, "Tafels").sumList(250, {}).exercise(1500, 150, 1, 1, "Alle tafels", 5, 250);
    const AutomationModule& tables = *findAutomationModule(5);
    // Two pupils with the same settings: 4001 plays with the seed file present, 4002 after its
    // removal. The norm of 2 is the one given to the TStatusList that reads the file back.
    for (int pupil : {4001, 4002})
        school.pupil(pupil, "Daan")
            .settings(pupil, {{"ExerciseMapNo", 150},
                              {"ExerciseNo", 1500},
                              {tables.percCorrectField, 80},
                              {tables.sumCorrectNormField, 2},
                              {tables.denkTijdField, 10}});
    int exitCode = -1;
    QStringList out = run(5, 4001, {"space", "close"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    QList<QVariantMap> rows = school.resultsOf(4001);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Status"].toString(), "Toetsen");
    // The seeding turn offers no sums, yet its row is written as a test.
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
    TStatusList list(2);
    list.Load(statusFile(5, 4001));
    // The factors 0 to 10 on both sides make 11 times 11 products.
    ASSERT_EQ(list.RecordCount(), 121);
    EXPECT_TRUE(list.Text().startsWith("0 x 0 = [0]|||||\r\n")) << "counts empty";

    // The same pupil again: the saved list now has 121 unmastered sums, so the turn is practice.
    // It ends by the click instead of "close", and its row is marked as broken off.
    out = run(5, 4001, {"space", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    rows = school.resultsOf(4001);
    // Rows of one pupil add up over the turns, so the new one is the last of two.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.last()["Status"].toString(), "Oefenen");
    EXPECT_EQ(rows.last()["Afgebroken"].toInt(), 1);

    // Must come after both turns of 4001 and before the first of 4002, who has no status list yet
    // and so depends on the seed file.
    ASSERT_TRUE(QFile::remove(school.programFolder() + "/tables.txt"));
    out = run(5, 4002, {"close", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    // QStringList::contains compares whole lines, so the host must have printed exactly this text.
    EXPECT_TRUE(out.contains("close:closed")) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("MakeForm returned"));
    EXPECT_TRUE(school.resultsOf(4002).isEmpty());
    EXPECT_FALSE(QFile::exists(statusFile(5, 4002)));
}
