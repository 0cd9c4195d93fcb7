// A school made by the school maker, read by the start screen: the rows read from each
// table are counted (not timed), so the test says how much the screen reads.
#include "bench/school/LargeSchool.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/presence/Presence.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/platform/db/scale/SchoolInPlace.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace vnt;
using vnt::test::DbEngine;
using vnt::test::EngineTest;

namespace {

constexpr int kPupils = 60;
// With 12 results for each of 60 pupils, a full read would count 720 rows, which can't be mistaken
// for the 12 of one pupil.
constexpr int kResultsPerPupil = 12;

class StartScreenReadsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp does not stop this function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Static, so that the folder outlives the single test: the environment variable keeps
        // pointing at it for the rest of the process.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        bench::LargeSchoolOptions options = test::SchoolInPlace(*place, *session, *database);
        options.pupils = kPupils;
        options.resultsPerPupil = kResultsPerPupil;
        school = bench::MakeLargeSchool(options);
        QDir().mkpath(place->root() + "/runtime");
        Presence::setRuntimeFolderForTests(place->root() + "/runtime");
        SetMainDir(school.programFolder);
        // The screen gets a session of its own, apart from the fixture's, and the row counts are
        // asked of this session's database.
        pupilSession = std::make_unique<db::Session>("PupilProgram");
        ApplyDbLocation(*pupilSession,
                        ReadDbLocation(school.programFolder, DbLocationVariant::Vntpupil()));
    }
    void TearDown() override {
        // Taken down in the reverse of the order they were built: the form was made from the model
        // and the access object, and the model from the session, so none may go before its user.
        form.reset();
        model.reset();
        access.reset();
        pupilSession.reset();
        Presence::setRuntimeFolderForTests({});
        SetMainDir({});
        EngineTest::TearDown();
    }

    // A running total that this test does not reset, which is why later counts are compared with
    // the value at the start.
    qint64 resultsRead() { return pupilSession->database(kProductAlias).rowsRead("results"); }

    test::ManualClock clock;
    test::ScriptedPrompter prompts;
    bench::LargeSchool school;
    std::unique_ptr<db::Session> pupilSession;
    std::unique_ptr<pupil::StartScreenModel> model;
    std::unique_ptr<pupil::TeacherAccess> access;
    std::unique_ptr<pupil::TMainFormVNTNETPupil> form;
};

TEST_P(StartScreenReadsTest, ResultsAreReadOnlyForTheChosenPupil) {
    // Clears the global settings, so that nothing an earlier test left in them plays a part when
    // the model opens.
    CFG = TCFG{};
    model = std::make_unique<pupil::StartScreenModel>(*pupilSession);
    model->open(CFG);
    access = std::make_unique<pupil::TeacherAccess>(school.programFolder);
    form = std::make_unique<pupil::TMainFormVNTNETPupil>(*model, *access);
    ASSERT_EQ(form->DBGrid1->model()->rowCount(), kPupils);
    const qint64 atStart = resultsRead();
    EXPECT_EQ(atStart, 0) << "the start screen shows no results";

    // Choosing pupils in the list reads no results at all.
    for (int row : {5, 17, 42}) {
        SCOPED_TRACE(row);
        // Moves the current row through the selection model, so the grid's own reaction to a new
        // choice runs without any mouse events.
        form->DBGrid1->selectionModel()->setCurrentIndex(form->DBGrid1->model()->index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        EXPECT_EQ(resultsRead(), atStart);
    }
    // The results the run loop reads are the chosen pupil's, and only those.
    const int chosen = model->currentPupilNo();
    db::Table& results = model->tbResults();
    int rows = 0;
    for (results.first(); !results.eof(); results.next()) {
        EXPECT_EQ(results["PupilNo"].asInteger(), chosen);
        ++rows;
    }
    EXPECT_EQ(rows, kResultsPerPupil);
    // Each row the walk visits is read once, so the total goes from 0 to 12. A higher number would
    // mean that other pupils' rows were fetched and then dropped.
    EXPECT_EQ(resultsRead(), atStart + kResultsPerPupil);
    // Filling the pupil list again walks every pupil and reads no results.
    ASSERT_EQ(model->pupils().size(), kPupils);
    EXPECT_EQ(resultsRead(), atStart + kResultsPerPupil);
}

VNT_ENGINE_SUITE(StartScreenReadsTest);

} // namespace
