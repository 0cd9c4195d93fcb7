// The progress window on a small school: its chart, a marker's mistakes, the last marker's
// information, and the log line of the menu cell.
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "pupil/forms/ErrorForm.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilMenuForms.h"
#include "pupil/forms/PupilProgressForm.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Anna has three turns on the lower of two exercises, and her settings point at the higher one as
// the next. The second turn failed and is the one with a report of mistakes.
class ProgressFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna", {.group = 1});
        school.map(3, "Tafels");
        school.exercise(31, 3, 1, 10, "Tafel van 2", 5, 0)
            .exercise(32, 3, 2, 20, "Tafel van 3", 5, 0);
        school.settings(7, {{"ExerciseMapNo", 3}, {"ExerciseNo", 32}, {"CanSeeProgress", true}});
        for (int i = 0; i < 3; ++i) {
            // Gives passed, failed, passed for i = 0, 1, 2. The numbers are kept because the row
            // to edit is looked up by its ResultNo.
            school.result({.pupilNo = 7, .exerciseNo = 31, .mapNo = 3, .passed = i != 1});
            resultNos << school.lastResultNo();
        }
        db::Table results(school.session(), kProductAlias, "results");
        results.open();
        // edit() works on the current row, so the table must stand on the failed turn before
        // anything is set.
        ASSERT_TRUE(results.locate("ResultNo", {resultNos.at(1)}));
        results.edit();
        results["ExerciseName"].setString("Tafel van 2");
        // {h} starts the heading and {w} marks a wrong answer. In "2 x 7 = [14] 12" the right
        // answer stands in brackets, followed by what the pupil gave.
        results["Report"].setMemo("{h}Tafel van 2\r\n{w}2 x 7 = [14] 12\r\n2 x 3 = [6] 6");
        results.post();
    }

    // Collects the markers in use. isHidden() looks at the marker's own state, so the answer does
    // not depend on whether the window around it is visible.
    QList<QLabel*> shownMarkers(TPupilProgressForm& form) {
        QList<QLabel*> shown;
        for (QLabel* m : form.markers)
            if (!m->isHidden())
                shown << m;
        return shown;
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder school;
    QList<int> resultNos;
};

TEST_F(ProgressFormTest, ThreeTurnsFourMarkersAndTheMistakesOfOne) {
    TPupilProgressForm form(school.session());
    form.setPupilNo(7);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Hoe ver ben je al?");
    EXPECT_EQ(form.lbTitleGraph->text(), "Je laatste 3 niveaus.");
    EXPECT_TRUE(form.RichEdit1->toPlainText().contains(
        "Je hebt nu 3 keer aan je sommen gewerkt, daar kan ik nog niks over zeggen."));
    // Three markers for the turns made and one for the turn to come. ASSERT, because the first
    // marker is used right after.
    ASSERT_EQ(shownMarkers(form).size(), 4);
    // Levels 10 and 20: step 10, top 30, three steps of 76 pixels: 10 stands 76 high.
    EXPECT_EQ(form.markers.at(0)->geometry().center().y() + 1, 267 - 76);

    // -1 is the marker of the coming turn. It has no mistakes to show, so a message comes and no
    // error window is made.
    form.PanelClick(-1);
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Volgende keer ga je op dit niveau aan het werk, daar kan ik dus nog "
                           "niks over vertellen."}));
    EXPECT_EQ(form.errorForm(), nullptr);

    // Turns are numbered from 1 here, so 2 is the failed one, which has index 1 in resultNos.
    form.PanelClick(2);
    ASSERT_NE(form.errorForm(), nullptr);
    EXPECT_EQ(form.errorForm()->windowTitle(), "Foutenoverzicht");
    // Of the report, the heading and the wrong sum remain. Taking out "[14]" leaves the two spaces
    // before 12, and the correct sum 2 x 3 is left out.
    EXPECT_EQ(form.errorForm()->Memo1->toPlainText(), "Tafel van 2\n2 x 7 =  12");
    form.PanelClick(1);
    // This turn has no report, so the line where the heading would stand is empty.
    EXPECT_EQ(form.errorForm()->Memo1->toPlainText(), "\nJe hebt geen fouten gemaakt.");
}

TEST_F(ProgressFormTest, NoTurnsNoChart) {
    // Bram sits in Anna's group and on the same map, so her three results would show up here if
    // the window did not select by pupil.
    school.pupil(8, "Bram", {.group = 1}).settings(8, {{"ExerciseMapNo", 3}, {"ExerciseNo", 31}});
    TPupilProgressForm form(school.session());
    form.setPupilNo(8);
    form.show();
    EXPECT_EQ(form.lbTitleGraph->text(), "Je hebt nog niet geoefend.");
    EXPECT_TRUE(shownMarkers(form).isEmpty());
}

// The window has a button that closes it, and everything on it stands inside the window
// with a margin: the chart does not run into the right edge.
TEST_F(ProgressFormTest, TheWindowClosesByItsButtonAndItsPartsStayInside) {
    TPupilProgressForm form(school.session());
    form.setPupilNo(7);
    form.show();
    ASSERT_NE(form.btOk, nullptr);
    EXPECT_EQ(form.btOk->text(), "OK");
    // As far from the right edge as the text is from the left one.
    const int margin = form.RichEdit1->x();
    // The top edge is not moved in, so a part may touch the top of the window but not come nearer
    // than the margin to the other three sides. With a margin of 10, a window 400 wide allows x
    // from 10 to 389.
    const QRect inside = form.rect().adjusted(margin, 0, -margin, -margin);
    for (QWidget* part :
         {static_cast<QWidget*>(form.Panel1), static_cast<QWidget*>(form.RichEdit1),
          static_cast<QWidget*>(form.lbTitleGraph), static_cast<QWidget*>(form.btOk)})
        EXPECT_TRUE(inside.contains(part->geometry())) << part->metaObject()->className();
    EXPECT_FALSE(form.btOk->geometry().intersects(form.Panel1->geometry()));
    EXPECT_FALSE(form.btOk->geometry().intersects(form.RichEdit1->geometry()));
    form.btOk->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(ProgressFormTest, TheMenuCellOpensTheViewAndLogsTheLook) {
    StartScreenModel model(school.session());
    model.open(TCFG{});
    TeacherAccess access(school.programFolder());
    TMainFormVNTNETPupil start(model, access);
    InstallMenuForms(start);
    ASSERT_TRUE(model.selectPupil(7));
    // Queued before the click, because the view holds OnClick in an event loop of its own until it
    // is closed. The timer fires in that loop, finds the view among the top-level windows and
    // closes it.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TPupilProgressForm*>(w);
                progress && progress->isVisible())
                progress->reject();
    });
    start.cellProgress->OnClick(start.cellProgress);
    db::Table log(school.session(), kCentralAlias, "log");
    log.open();
    // One row after the view was closed by reject(): the look is logged whichever way the pupil
    // leaves the window.
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log["Action"].asString(), "bekijkt de vooruitgang");
    EXPECT_EQ(log["PupilNo"].asInteger(), 7);
}

} // namespace
