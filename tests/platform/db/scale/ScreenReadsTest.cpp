// A school made by the school maker, read by the teacher's views and reports and by the
// pupil program's turn: the rows each reads from the results and settings tables are
// counted (not timed). The counts follow the group or the pupil shown, never the school:
// the school has three times as many pupils as a group and every pupil more turns than a
// report shows.
#include "bench/school/LargeSchool.h"
#include "common/report/presentation/ReportData.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/PList.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillDatabase.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/frame/PluginCall.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TableRunRepository.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/presentation/AutomationOverview.h"
#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/PupilBrowseModel.h"
#include "teacher/presentation/ResultsModel.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/db/scale/SchoolInPlace.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace vnt;
using vnt::test::DbEngine;
using vnt::test::EngineTest;

namespace {

constexpr int kPupils = 60;
constexpr int kPerGroup = 20;
constexpr int kResultsPerPupil = 12;

class ScreenReadsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        bench::LargeSchoolOptions options = test::SchoolInPlace(*place, *session, *database);
        options.pupils = kPupils;
        options.pupilsPerGroup = kPerGroup;
        options.resultsPerPupil = kResultsPerPupil;
        school = bench::MakeLargeSchool(options);
        SetMainDir(school.programFolder);
        screens = std::make_unique<db::Session>("Screens");
        ApplyDbLocation(*screens,
                        ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    }
    void TearDown() override {
        screens.reset();
        SetMainDir({});
        EngineTest::TearDown();
    }

    db::Database& product() { return screens->database(kProductAlias); }
    struct Reads {
        qint64 results = 0;
        qint64 settings = 0;
    };
    // The rows the work reads from the two tables.
    Reads readsOf(const std::function<void()>& work) {
        product().resetRowsRead();
        work();
        return {product().rowsRead(tables::results), product().rowsRead(tables::psettings)};
    }
    int group() const { return school.groupNos[1]; }

    bench::LargeSchool school;
    std::unique_ptr<db::Session> screens;
};

TEST_P(ScreenReadsTest, TeacherViewsReadTheGroupOrThePupilTheyShow) {
    ASSERT_EQ(school.groupNos.size(), kPupils / kPerGroup);
    const QList<report::PupilItem> pupils = report::ReadGroupPupils(*screens, group());
    ASSERT_EQ(pupils.size(), kPerGroup);
    const int pupil = pupils[3].pupilNo;
    teacher::PupilBrowseModel browse(*screens);
    ASSERT_GT(browse.tbPupils().recordCount(), 0);

    struct Case {
        const char* screen;
        std::function<void()> work;
        qint64 results;
        qint64 settings;
    };
    const QList<Case> cases = {
        // the count and the newest turns of each pupil, one settings row each
        {"text report of the group",
         [&] {
             const report::ReportSnapshot snapshot = report::ReadReportSnapshot(
                 *screens, MainDir(), {group(), "groep"}, QDate(2026, 5, 1));
             ASSERT_EQ(snapshot.pupils.size(), kPerGroup);
             EXPECT_EQ(snapshot.pupils[0].turnCount, kResultsPerPupil);
             EXPECT_EQ(snapshot.pupils[0].results.size(), report::kReportTurns);
         },
         kPerGroup * report::kReportTurns, kPerGroup},
        {"the group's pupils of the report windows",
         [&] { EXPECT_EQ(report::ReadGroupPupils(*screens, group()).size(), kPerGroup); }, 0,
         kPerGroup},
        {"group histogram",
         [&] { EXPECT_EQ(teacher::ReadGroupLevels(*screens, group()).size(), kPerGroup); }, 0,
         kPerGroup},
        // read once, though the form hears of its group three times while it opens
        {"group histogram form",
         [&] {
             CFG.LastPupilMap = group();
             teacher::ThHistogramForm form(*screens);
             form.show();
             QApplication::processEvents();
             EXPECT_EQ(form.bars().size(), kPerGroup);
         },
         0, kPerGroup},
        {"line diagram", [&] { EXPECT_TRUE(teacher::ReadPupilLevels(*screens, pupil).hasTurns); },
         kResultsPerPupil, 1},
        // the grid's turns with the fields it shows, then the work report of the chosen turn
        {"results browser of a pupil",
         [&] {
             teacher::ResultsModel model(*screens, pupil, QStringLiteral("Kim"));
             db::Table& turns = model.tbResults();
             ASSERT_EQ(turns.recordCount(), kResultsPerPupil);
             for (int row = 0; row < kResultsPerPupil; ++row)
                 for (const auto& column : teacher::ResultsModel::Columns())
                     turns.valueAt(row, column.first);
             model.reportLines();
             // each turn without the three fields the grid leaves out (the exercise number,
             // Afgebroken and the report), then the chosen turn whole
             EXPECT_EQ(product().valuesRead(tables::results),
                       kResultsPerPupil * (turns.definition().fields.size() - 3) +
                           turns.definition().fields.size());
         },
         kResultsPerPupil + 1, 1},
        {"automation overview of a pupil",
         [&] {
             QList<teacher::PupilModuleSettings> settings;
             EXPECT_TRUE(teacher::ReadOverviewSettings(*screens, pupil, settings));
         },
         0, 1},
        {"choose another group",
         [&] {
             ASSERT_TRUE(browse.tbGroups().locate(fields::pmaps::PupilMapNo, {group()}));
             EXPECT_EQ(browse.tbPupils().recordCount(), kPerGroup);
         },
         0, kPerGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const Reads reads = readsOf(c.work);
        EXPECT_EQ(reads.results, c.results);
        EXPECT_EQ(reads.settings, c.settings);
    }
}

TEST_P(ScreenReadsTest, TheRunReadsThePupilsNewestTurnsOnly) {
    pupil::StartScreenModel model(*screens);
    TCFG cfg;
    cfg.LastPupilMapWorked = group();
    model.open(cfg);
    ASSERT_TRUE(model.selectPupil(model.pupils().at(2).PupilNo));
    pupil::TableRunRepository repository(model);
    const Reads reads = readsOf([&] {
        const QList<ResultRow> newest = repository.newestResults(3);
        ASSERT_EQ(newest.size(), 3);
        EXPECT_LT(newest[0].ResultNo, newest[1].ResultNo);
        EXPECT_LT(newest[1].ResultNo, newest[2].ResultNo);
        // The same rows as the newest of all the pupil's turns.
        const QList<ResultRow> all = repository.RunRepository::newestResults(3);
        EXPECT_EQ(newest[2].ResultNo, all[2].ResultNo);
        EXPECT_EQ(newest[0].ExerciseNo, all[0].ExerciseNo);
    });
    // Three rows, then every turn of the pupil for the comparison.
    EXPECT_EQ(reads.results, 3 + kResultsPerPupil);
}

// The end of a drill's turn appends its row and writes the settings record: it reads the
// record under its lock and nothing of the pupil's turns, however many there are.
TEST_P(ScreenReadsTest, TheTurnEndReadsTheSettingsRecordOnly) {
    const QString central = QStringLiteral("CDZAXO");
    db::Session drill(QStringLiteral("Drill"));
    plugin::BeginPluginCall(drill, central);
    automation::DrillDatabase data(drill, *automation::findAutomationModule(45),
                                   school.programFolder, central);
    const int pupilNo = school.pupilNos.at(kPerGroup + 2);
    ASSERT_TRUE(data.openPupil(pupilNo));
    automation::TStatusList statusList;
    TPList personalSums(PersonalSumsSchema);
    data.load(school.exerciseNo, statusList, personalSums);
    db::Database& product = drill.database(kProductAlias);

    for (int turn = 1; turn <= 2; ++turn) {
        automation::DrillOutcome outcome;
        outcome.itemCount = 20;
        outcome.correctCount = 10 + turn;
        outcome.status = QStringLiteral("Oefenen");
        outcome.report = QStringLiteral("1 + 1 = 2  goed");
        outcome.saveStatusList = true;
        outcome.storeShowTimer = true;
        outcome.showTimer = turn == 1;
        product.resetRowsRead();
        ASSERT_EQ(data.write(outcome, statusList), QString()) << "turn " << turn;
        EXPECT_EQ(product.rowsRead(tables::results), 0) << "turn " << turn;
        EXPECT_EQ(product.rowsRead(tables::psettings), 1) << "turn " << turn;
    }
    plugin::EndPluginCall();

    // Both turns are the pupil's newest rows, with the numbers the inserts returned.
    db::Table results(*screens, kProductAlias, tables::results);
    db::openWith(results, db::OpenOptions()
                              .byIndex(QStringLiteral("ByPupilNo_ResultNo"))
                              .inRange({pupilNo}, {pupilNo}));
    EXPECT_EQ(results.recordCount(), kResultsPerPupil + 2);
    results.last();
    EXPECT_EQ(results[fields::results::CorrectCount].asInteger(), 12);
}

VNT_ENGINE_SUITE(ScreenReadsTest);

} // namespace
