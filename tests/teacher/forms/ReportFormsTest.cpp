// The report windows on a small school: the written report of a group, shown, saved and
// printed to PDF, and the automation overview of a pupil from the status files.
#include "common/report/presentation/TextReportPrint.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/lists/XStringList.h"
#include "platform/print/RecordingCanvas.h"
#include "platform/printwidgets/PrintDialog.h"
#include "teacher/forms/BrAutomationLevelForm.h"
#include "teacher/forms/MakeReportForm.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;
using namespace vnt::report;

namespace {

// These tests open the report windows on a small school held in an installation of their own and
// compare what the windows show with text, files and settings. The fixture lays down one group,
// one exercise map and a few turns before each test, and the tests pass the session of that school
// to each form. They then drive the form through its public methods and check its controls, the
// files it leaves behind and the choice it stores in the global CFG when it closes.
class ReportFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CFG is global and outlives a test, so it is reset first; otherwise the last group or
        // pupil of an earlier test could satisfy the checks made after closing a form.
        CFG = TCFG{};
        // Anna and Bram get settings and turns, Cas gets neither. That is why the report counts 2
        // pupils in a group of three and leaves Cas out.
        school.group(10, "Groep 5")
            .pupil(1, "Anna", {.group = 10})
            .pupil(2, "Bram", {.group = 10})
            .pupil(3, "Cas", {.group = 10})
            .map(5, "Rekenen")
            .exercise(50, 5, 1, 1, "Optellen", 1, 0)
            .settings(1, {{"ExerciseMapNo", 5},
                          {"ExerciseNo", 50},
                          {"Ex44SumCorrectNorm", 2},
                          {"Ex44PercCorrect", 80}})
            .settings(2, {{"ExerciseMapNo", 5}, {"ExerciseNo", 50}});
        // Anna passes turns 0 to 5 and fails 6 and 7, so six of her eight turns are good. Bram's
        // single turn below leads to the "pas 1 keer" sentence.
        for (int i = 0; i < 8; ++i)
            school.result({.pupilNo = 1, .exerciseNo = 50, .mapNo = 5, .passed = i < 6});
        school.result({.pupilNo = 2, .exerciseNo = 50, .mapNo = 5});
    }

    test::InstallationBuilder school;
    test::ScriptedPrompter prompts;
};

} // namespace

TEST_F(ReportFormsTest, GroupReportIsShownSavedPrintedAndRemoved) {
    // The path is declared outside the block so that it can still be checked after the form is
    // gone.
    QString reportFile;
    QTemporaryDir out;
    {
        TMakeReportForm form(school.session(), nullptr);
        const QString text = form.Builder().PlainText();
        EXPECT_TRUE(text.startsWith("Rapportage Vennolt 3. Groep Groep 5 ")) << text.toStdString();
        EXPECT_TRUE(text.contains("Het aantal leerlingen van deze groep: 2\n"));
        EXPECT_TRUE(text.contains("Anna algemene indruk: voldoende tot goed \n"));
        EXPECT_TRUE(text.contains("Bram\nBram heeft pas 1 keer met de oefeningenmap \"Rekenen\""));
        EXPECT_FALSE(text.contains("Cas"));
        // The edit control may differ from the plain text only in white space at the two ends.
        EXPECT_EQ(form.RichEdit1->toPlainText().trimmed().toStdString(),
                  text.trimmed().toStdString());
        reportFile = form.ReportFile();
        ASSERT_TRUE(QFile::exists(reportFile));
        QFile saved(reportFile);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));

        // The dialog object has to exist before the print click, since it supplies the path the
        // PDF is written to.
        print::PdfFileDialog pdf(out.filePath("rapport.pdf"));
        form.PrintButtonClick();
        EXPECT_EQ(pdf.lastTitle(), "Rapportage Vennolt 3");
        QFile printed(out.filePath("rapport.pdf"));
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
        form.reject();
    }
    EXPECT_FALSE(QFile::exists(reportFile));
    EXPECT_EQ(CFG.LastPupilMap, 10);
}

TEST_F(ReportFormsTest, EveryPupilSectionReachesThePages) {
    TMakeReportForm form(school.session(), nullptr);
    print::RecordingCanvas canvas;
    ASSERT_TRUE(PrintReportRuns(form.Builder().Runs(), kReportDocumentTitle, canvas));
    // The pieces are joined without a separator, so a phrase is found even when the canvas
    // received it in several parts.
    const QString printed = canvas.texts().join("");
    for (const char* piece :
         {"Rapportage Vennolt 3. ", "Anna algemene indruk: ", "Bram heeft pas 1 keer "})
        EXPECT_TRUE(printed.contains(piece)) << piece;
    EXPECT_EQ(canvas.title(), "Rapportage Vennolt 3");
    EXPECT_EQ(canvas.documentsEnded(), 1);
}

TEST_F(ReportFormsTest, OverviewShowsThePupilsStatusFiles) {
    TXStringList tot5("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|");
    // Half of the 42 sums, 0 to 20, get 2 in CCorrectInTime and the rest get 0, which gives the 21
    // / 42 = 50% expected below. For i = 3 the row reads "3 + 0 = [3]|2|3|0|3|".
    for (int i = 0; i < 42; ++i)
        tot5 << QStringLiteral("%1 + 0 = [%1]|%2|%1|0|%3|").arg(i).arg(i < 21 ? 2 : 0).arg(i);
    ASSERT_TRUE(QDir().mkpath(MainDir() + "/lst"));
    ASSERT_TRUE(tot5.SaveToFile(MainDir() + "/lst/sltot51.lst"));

    TBrAutomationLevelForm form(school.session(), nullptr);
    ASSERT_EQ(form.DBGrid1->count(), 2);
    EXPECT_EQ(form.DBGrid1->item(0)->text(), "Anna Test");
    // Each name has room above its capitals, so "Ömer" keeps its dots.
    form.show();
    EXPECT_GE(form.DBGrid1->visualItemRect(form.DBGrid1->item(0)).height(),
              form.DBGrid1->fontMetrics().height() + 4);
    form.SelectPupil(0);
    EXPECT_EQ(form.Blocks()[0].percent->text(), "50%");
    EXPECT_EQ(form.Blocks()[0].inner->width(), 150);
    EXPECT_EQ(form.Blocks()[0].info->text(), "De leerling is nog niet klaar met de eindtraining.");
    EXPECT_EQ(form.Blocks()[1].info->text(),
              "De leerling is nog niet aan de eindtraining begonnen.");
    // The second pupil has no status file here, so 0% also shows that the figures of the first
    // pupil do not linger.
    form.SelectPupil(1);
    EXPECT_EQ(form.Blocks()[0].percent->text(), "0%");
    // Going back to the first row makes the last check meaningful: CFG must hold pupil number 1,
    // not the row index 0.
    form.SelectPupil(0);
    form.reject();
    EXPECT_EQ(CFG.LastPupil, 1);
}
