// The start screen driven offscreen on a throw-away installation: the pupil list by group
// and settings record, the optional cells by rights, the group picker, the balloon and
// the menu cells.
#include "engine/cell/WordBankCell.h"
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/dbwidgets/DbGrid.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PickPupilMapForm.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QEnterEvent>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// SetUp only writes the installation and resets the globals. The screen is built by openScreen(),
// so a test can first set the last group and pupil or switch the flying balloon off.
class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These globals outlive a test and steer how the screen opens, so each test starts from
        // known values.
        CFG = TCFG{};
        FlyingInfo = true;
        DoHideDesktop = false;
        // The four pupils cover the cases for the optional cells: Anna has two rights, Bram has no
        // settings record at all, Cees has every right and Daan has none. Having no record and
        // having no rights give opposite screens.
        install.group(10, "Groep 5", 1)
            .group(20, "Groep 6", 2)
            .pupil(1, "Anna", {.group = 10, .lastName = "Bakker"})
            .settings(1, rights(false, true, false, true))
            .pupil(2, "Bram", {.group = 10, .lastName = "Vries", .inBetween = "de"})
            .pupil(3, "Cees", {.group = 20, .lastName = "Jansen"})
            .settings(3, rights(true, true, true, true))
            .pupil(4, "Daan", {.group = 20, .lastName = "Smit"})
            .settings(4, rights(false, false, false, false));
    }

    // A settings record in practice mode with the rights that place the optional cells.
    static QVariantMap rights(bool disk, bool paper, bool progress, bool diplomas) {
        // The disk right places the home work cell and the paper right the worksheet cell; the
        // other two match their cells by name.
        return {{"Status", "Oefenen"},
                {"CanCreateDisk", disk},
                {"CanPrintPaper", paper},
                {"CanSeeProgress", progress},
                {"CanPrintDiplomas", diplomas}};
    }

    // Opens the tables with the user's record as it stands and builds the screen.
    TMainFormVNTNETPupil& openScreen() {
        // Replaces the model and the access object before the form, so an earlier form must be
        // reset first or it would be left with objects that are gone.
        model = std::make_unique<StartScreenModel>(install.session());
        model->open(CFG);
        access = std::make_unique<TeacherAccess>(install.programFolder());
        form = std::make_unique<TMainFormVNTNETPupil>(*model, *access);
        return *form;
    }

    // Reads the grid's own model, so the names come back as the child sees them, in row order.
    QStringList listedNames() const {
        QStringList names;
        const QAbstractItemModel* list = form->DBGrid1->model();
        for (int row = 0; row < list->rowCount(); ++row)
            names << list->index(row, 0).data().toString();
        return names;
    }

    void choosePupilRow(const QString& fullName) {
        const QAbstractItemModel* list = form->DBGrid1->model();
        // The limit of -1 asks for all matches, so a pupil listed twice fails the size check just
        // like one who is missing.
        const auto found =
            list->match(list->index(0, 0), Qt::DisplayRole, fullName, -1, Qt::MatchExactly);
        // A failure here only leaves this helper; the test itself goes on and may report more.
        ASSERT_EQ(found.size(), 1) << fullName.toStdString();
        form->DBGrid1->selectionModel()->setCurrentIndex(
            found.first(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Where each optional cell stands (-1 when hidden) and the stop cell's top.
    std::array<int, 5> cellTops() const {
        // isHidden() tells whether the cell itself was hidden. isVisible() would be false for
        // every cell in the tests that do not show the window.
        auto top = [](const TWordBankCell* cell) { return cell->isHidden() ? -1 : cell->y(); };
        return {top(form->cellHomeWork), top(form->cellSheet), top(form->cellProgress),
                top(form->cellDiplomas), form->cellStop->y()};
    }

    // Answers the group picker once it is shown: moves its cursor to a group, then OK or
    // cancel.
    void answerGroupPicker(int pupilMapNo, bool ok) {
        // Must be called before PickGroup(), which blocks in the picker; the timer then fires
        // inside the picker's event loop. The values are captured by copy because this function
        // has returned by then.
        QTimer::singleShot(0, [pupilMapNo, ok] {
            auto* picker = qobject_cast<TPickPupilMapForm*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->windowTitle(), "Openen groep");
            // The cursor moves even when the answer is cancel, so the test can see that the move
            // is undone.
            picker->selectGroup(pupilMapNo);
            ok ? picker->accept() : picker->reject();
        });
    }

    test::ManualClock clock;
    test::ScriptedPrompter prompts;
    test::InstallationBuilder install;
    std::unique_ptr<StartScreenModel> model;
    std::unique_ptr<TeacherAccess> access;
    // Declared last and so destroyed first, before the model and the access object it uses.
    std::unique_ptr<TMainFormVNTNETPupil> form;
};

TEST_F(StartScreenTest, WithoutAGroupEveryPupilIsListedAndRightsPlaceTheCells) {
    openScreen();
    EXPECT_EQ(form->size(), QSize(792, 511 - form->pb->height() + 4));
    EXPECT_EQ(listedNames(),
              QStringList({"Anna Bakker", "Bram de Vries", "Cees Jansen", "Daan Smit"}));

    choosePupilRow("Anna Bakker"); // sheet and diplomas only
    // Places are 56 apart: the sheet takes 177, the diplomas 233 and the stop cell 289.
    EXPECT_EQ(cellTops(), (std::array<int, 5>{-1, 177, -1, 233, 289}));
    choosePupilRow("Daan Smit"); // no rights
    EXPECT_EQ(cellTops(), (std::array<int, 5>{-1, -1, -1, -1, 177}));
    choosePupilRow("Bram de Vries"); // no settings record: every cell
    EXPECT_EQ(cellTops(), (std::array<int, 5>{177, 233, 289, 345, 401}));
    choosePupilRow("Cees Jansen");
    EXPECT_EQ(cellTops(), (std::array<int, 5>{177, 233, 289, 345, 401}));
    // The model follows the grid's cursor, so the current pupil is now Cees.
    EXPECT_EQ(model->currentPupilNo(), 3);
}

TEST_F(StartScreenTest, ChosenGroupListsItsAdmittedPupilsAndACancelLeavesTheList) {
    openScreen();
    // Cees belongs to group 20, so a cancelled move to group 10 has something to go back to.
    choosePupilRow("Cees Jansen");

    answerGroupPicker(10, false);
    form->PickGroup();
    EXPECT_EQ(listedNames().size(), 4);
    EXPECT_EQ(model->filteredGroupNo(), 0);
    EXPECT_EQ(model->currentGroupNo(), 20) << "the groups go back to the pupil's group";
    EXPECT_EQ(CFG.LastPupilMapWorked, 0);

    // Set to a pupil outside group 10, so that the reset to 0 below is visible.
    CFG.LastPupilWorked = 3;
    answerGroupPicker(10, true);
    form->PickGroup();
    // Choosing a group narrows the list twice: to the pupils of that group and to those with a
    // settings record. Without a group Bram is listed all the same.
    EXPECT_EQ(listedNames(), QStringList({"Anna Bakker"})) << "Bram has no settings record";
    EXPECT_EQ(CFG.LastPupilMapWorked, 10);
    EXPECT_EQ(CFG.LastPupilWorked, 0);
    EXPECT_EQ(model->currentPupilNo(), 1);
    EXPECT_EQ(cellTops(), (std::array<int, 5>{-1, 177, -1, 233, 289}));
}

TEST_F(StartScreenTest, StartReturnsToTheGroupAndPupilOfTheLastRun) {
    // Has to be set before openScreen(), which hands CFG to the model when it opens.
    CFG.LastPupilMapWorked = 20;
    CFG.LastPupilWorked = 4;
    openScreen();
    EXPECT_EQ(listedNames(), QStringList({"Cees Jansen", "Daan Smit"}));
    EXPECT_EQ(model->currentPupilNo(), 4);
    // Daan is the second of the two pupils listed for group 20, so the cursor returned to him
    // instead of the first row.
    EXPECT_EQ(form->DBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(cellTops(), (std::array<int, 5>{-1, -1, -1, -1, 177}));
    EXPECT_EQ(model->currentGroupNo(), 20);
}

TEST_F(StartScreenTest, MenuCellsTurnGreenUnderTheMouseAndSinkWhilePressed) {
    openScreen().show();
    TWordBankCell* cell = form->WordBankCell1;
    EXPECT_EQ(cell->LineColor(), 0x0069D200);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The event is sent straight to the cell, so the test does not depend on where the real
    // pointer is.
    QApplication::sendEvent(cell, &enter);
    EXPECT_EQ(cell->LineColor(), clGreen);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cell, &leave);
    EXPECT_EQ(cell->LineColor(), 0x0069D200);

    const QPoint home = cell->pos();
    EXPECT_EQ(home, QPoint(289, 119));
    QTest::mousePress(cell, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(cell->pos(), home + QPoint(1, 1));
    // The cell has sunk by one pixel, but the point still lies inside it, so the release counts as
    // a click as well as lifting the cell.
    QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(cell->pos(), home);
    EXPECT_EQ(form->InfoCell->CellText(), kPractiseNotYetText)
        << "the release was a click on \"Oefenen.\"";
}

TEST_F(StartScreenTest, CellsThatNeedASettingsRecordSayThatNoLevelIsSet) {
    openScreen();
    choosePupilRow("Bram de Vries");
    // Calls the click handler directly with the cell as its own sender, without going through the
    // mouse.
    form->cellProgress->OnClick(form->cellProgress);
    form->cellDiplomas->OnClick(form->cellDiplomas);
    form->cellHomeWork->OnClick(form->cellHomeWork);
    ASSERT_EQ(prompts.messages().size(), 3);
    // The sentence uses the first name, not the full "Bram de Vries" of the list.
    EXPECT_EQ(prompts.messages()[0].text, "Er is nog geen niveau ingesteld voor Bram.");
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Plain);
    EXPECT_EQ(prompts.messages()[1].text, "Er is nog geen niveau ingesteld voor Bram.");
    // The home work box differs from the other two in its kind and in the blank at the end of its
    // text; both are compared on purpose.
    EXPECT_EQ(prompts.messages()[2].text, "Er is nog geen niveau ingesteld voor Bram. ");
    EXPECT_EQ(prompts.messages()[2].kind, MessageKind::Information);

    // The worksheet needs no settings record; its form is not there yet.
    form->cellSheet->OnClick(form->cellSheet);
    // Still three: the worksheet answers in the balloon, not in a message box.
    EXPECT_EQ(prompts.messages().size(), 3);
    EXPECT_EQ(form->InfoCell->CellText(), kNotYetText);

    // The title shows where the data is: the remote database name, empty in local mode.
    prompts.clear();
    form->cellTitle->OnClick(form->cellTitle);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "");
    EXPECT_EQ(prompts.messages()[0].kind, MessageKind::Plain);

    int ran = 0;
    // An installed action replaces the "not yet" answer. Cees is chosen because he has a settings
    // record, without which the click would end in the level message.
    form->setMenuAction(Progress, [&ran](TMainFormVNTNETPupil&) { ++ran; });
    choosePupilRow("Cees Jansen");
    form->cellProgress->OnClick(form->cellProgress);
    EXPECT_EQ(ran, 1);
}

TEST_F(StartScreenTest, BalloonGlidesOutToTheRightAndBackWhenFlyingInfoIsOn) {
    openScreen().show();
    const QPoint home(536, 313);
    EXPECT_EQ(form->infoCellHome(), home);
    EXPECT_EQ(form->InfoCell->CellText(), "Kies je naam en klik dan op Oefenen.");

    form->HideInfoCell();
    // One short step catches the balloon under way, between its home and its end point.
    clock.advance(16);
    EXPECT_GT(form->InfoCell->x(), home.x());
    EXPECT_LT(form->InfoCell->x(), home.x() + 249 + 30) << "it glides, it does not jump";
    clock.advance(1000);
    // The end is 536 + 249 + 30 = 815, past the right edge of a window 792 wide. The balloon is
    // out of sight there without being hidden.
    EXPECT_EQ(form->InfoCell->pos(), QPoint(home.x() + 249 + 30, home.y()));
    EXPECT_FALSE(form->InfoCell->isHidden());

    form->TalkBalloon("Goed zo!");
    EXPECT_EQ(form->InfoCell->CellText(), "Goed zo!");
    // The new text is set at once, while the way back takes time on the clock.
    clock.advance(1000);
    EXPECT_EQ(form->InfoCell->pos(), home);
}

TEST_F(StartScreenTest, BalloonIsShownAndHiddenInPlaceWhenFlyingInfoIsOff) {
    FlyingInfo = false;
    openScreen().show();
    form->HideInfoCell();
    EXPECT_TRUE(form->InfoCell->isHidden());
    // No timer may be left running, since nothing has to glide.
    EXPECT_EQ(clock.activeTimerCount(), 0);
    form->TalkBalloon("Hallo");
    EXPECT_FALSE(form->InfoCell->isHidden());
    EXPECT_EQ(form->InfoCell->pos(), QPoint(536, 313));
    // A click on the balloon puts it away.
    form->InfoCell->OnClick(form->InfoCell);
    EXPECT_TRUE(form->InfoCell->isHidden());
}

// What the balloon told one child is not left standing for the next: choosing another
// child puts it away; the start hint, meant for every child, stays.
TEST_F(StartScreenTest, AnotherChildDoesNotReadThePreviousChildsBalloon) {
    FlyingInfo = false;
    openScreen().show();
    choosePupilRow("Anna Bakker");
    EXPECT_FALSE(form->InfoCell->isHidden());
    choosePupilRow("Cees Jansen");
    EXPECT_FALSE(form->InfoCell->isHidden()) << "the start hint stays";
    EXPECT_EQ(form->InfoCell->CellText(), kBalloonShownText);
    // Replaces the start hint with words for Cees alone, so the next change of child has something
    // to put away.
    form->TalkBalloon("Goed gedaan, Cees!");
    choosePupilRow("Cees Jansen"); // the same child: the balloon stays
    EXPECT_FALSE(form->InfoCell->isHidden());
    choosePupilRow("Daan Smit");
    EXPECT_TRUE(form->InfoCell->isHidden());
}

TEST_F(StartScreenTest, PractiseRunsTheInstalledRunLoopOrTellsItIsNotThereYet) {
    openScreen();
    // No practice handler has been installed yet, so the answer comes in the balloon.
    form->OKButtonClick();
    EXPECT_EQ(form->InfoCell->CellText(), kPractiseNotYetText);

    int pupilSeen = 0;
    // The handler receives the screen and finds the chosen pupil through its model, which is why
    // the row is chosen before the click.
    form->setPracticeHandler([&pupilSeen](TMainFormVNTNETPupil& screen) {
        pupilSeen = screen.model().currentPupilNo();
    });
    choosePupilRow("Anna Bakker");
    form->WordBankCell1->OnClick(form->WordBankCell1);
    EXPECT_EQ(pupilSeen, 1);
}

TEST_F(StartScreenTest, StopCellClosesTheScreenAndTheLastChoicesAreKept) {
    openScreen().show();
    answerGroupPicker(20, true);
    form->PickGroup();
    form->cellStop->OnClick(form->cellStop);
    EXPECT_FALSE(form->isVisible());
    // The form is destroyed here while the model lives on, so the model can be asked whether its
    // tables were closed.
    form.reset();
    EXPECT_FALSE(model->isOpen()) << "the tables close with the screen";

    // Empties the settings in memory, so the group number checked below can only come from what
    // ReadCFG() reads back.
    CFG = TCFG{};
    ReadCFG();
    EXPECT_EQ(CFG.LastPupilMapWorked, 20);
    // Choosing a group clears the last pupil, and none was started after that.
    EXPECT_EQ(CFG.LastPupilWorked, 0);
}

// Closing on the computer that vnt.ini marks as the post office hands the report mail to a
// round of its own: the window does not wait for it, and the child hears nothing of the mail
// (here the round cannot even start, the folder has no program); elsewhere nothing happens.
TEST_F(StartScreenTest, ClosingOnThePostOfficeLeavesTheMailToARoundOfItsOwn) {
    openScreen().show();
    // The height is the measure for the progress bar: a window that made room for it on closing
    // would have grown.
    const int height = form->height();
    form->close();
    EXPECT_EQ(form->height(), height) << "not the post office";
    EXPECT_TRUE(prompts.messageTexts().isEmpty());

    // The mark is stored under this computer's own name, so it applies to this computer and not to
    // others that read the same file.
    ASSERT_TRUE(WriteToIni(install.programFolder() + "/vnt.ini", "UseAsPostOffice",
                           GetComputerNameStr(), "1"));
    // The old form has to go before openScreen() replaces the model it was built on.
    form.reset();
    openScreen().show();
    form->close();
    // A second close must be as quiet as the first: no message, no progress bar and no change of
    // height.
    form->close();
    EXPECT_EQ(form->height(), height);
    EXPECT_TRUE(form->pb->isHidden());
    EXPECT_TRUE(prompts.messageTexts().isEmpty())
        << prompts.messageTexts().join('\n').toStdString();
}

} // namespace
