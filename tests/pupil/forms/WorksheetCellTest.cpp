// "Druk een werkblad af.": the form gets the hand-over file and the full name, a log line
// follows only a printed sheet, and the hand-over files go either way.
#include "common/sheets/presentation/SheetFile.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilMenuForms.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// The form that shows the worksheet is replaced by a hook that notes what it is given and answers
// with printed. The log and the hand-over file are then checked after the click.
class WorksheetCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna", {.group = 1, .lastName = "Bakker"});
        school.map(3, "Tafels");
        school.exercise(31, 3, 1, 1, "Tafel van 2", 4, 200).sumList(200, {"2 x 2 = [4]"});
        // Uses the same list of sums as exercise 31 but another kind, 33 in place of 4, so the
        // refusal in the last test depends on the kind and not on missing sums.
        school.exercise(32, 3, 2, 2, "Spel", 33, 200);
        school.settings(7, {{"ExerciseMapNo", 3}, {"ExerciseNo", 31}, {"CanPrintPaper", true}});
        model.open(TCFG{});
        start = std::make_unique<TMainFormVNTNETPupil>(model, access);
        MenuFormHooks hooks;
        hooks.showWorksheet = [this](const QString& sheetFile, const QString& footer, QWidget*) {
            footers << footer;
            // Read here and not in the test, because the file is already deleted when the click
            // returns.
            handOverSeen << sheets::ReadSheetFile(sheetFile).SheetLines;
            sheetFiles << sheetFile;
            // Read at the time of the click, so a test can go from a cancelled to a printed sheet
            // without building the window again.
            return printed;
        };
        InstallMenuForms(*start, hooks);
        ASSERT_TRUE(model.selectPupil(7));
    }
    void click() { start->cellSheet->OnClick(start->cellSheet); }
    int logRows() {
        db::Table log(school.session(), kCentralAlias, "log");
        log.open();
        return log.recordCount();
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder school;
    StartScreenModel model{school.session()};
    TeacherAccess access{school.programFolder()};
    // Declared below model and access, so it is destroyed before them.
    std::unique_ptr<TMainFormVNTNETPupil> start;
    QStringList footers;
    QStringList handOverSeen;
    QStringList sheetFiles;
    bool printed = false;
};

TEST_F(WorksheetCellTest, ALogLineOnlyForAPrintedSheet) {
    click();
    EXPECT_EQ(footers, QStringList({"Anna Bakker"}));
    EXPECT_EQ(handOverSeen, QStringList({"2 x 2 = [4]"}));
    EXPECT_EQ(logRows(), 0) << "a cancelled dialog or a failed job writes none";
    ASSERT_EQ(sheetFiles.size(), 1);
    // The file goes even though nothing was printed. Its name was kept by the hook, since the
    // click itself gives nothing back.
    EXPECT_FALSE(QFile::exists(sheetFiles[0])) << "the hand-over goes with the click";

    printed = true;
    click();
    db::Table log(school.session(), kCentralAlias, "log");
    log.open();
    // Counts the rows of both clicks together, so the cancelled first one still has none.
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["Action"].asString(), "werkblad afgedrukt");
}

TEST_F(WorksheetCellTest, AnExerciseWithoutWorksheetIsTold) {
    school.updateSettings(7, {{"ExerciseNo", 32}});
    click();
    // The hook was not called: the refusal comes before a worksheet form is opened.
    EXPECT_TRUE(footers.isEmpty());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Ik kan geen werkblad maken voor jouw oefening."}));
}

} // namespace
