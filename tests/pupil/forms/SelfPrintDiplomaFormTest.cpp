// "Druk je diploma's af.": only the earned diplomas are links, and a diploma is logged only
// when its page was printed.
#include "pupil/forms/SelfPrintDiplomaForm.h"
#include "common/sheets/presentation/SheetPictures.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "platform/printwidgets/PrintDialog.h"
#include "pupil/forms/PupilMenuForms.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Anna has earned the diploma for the tables and no other. Printing is replaced by a callback, so
// a test decides whether a page came out.
class SelfPrintDiplomaFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        school.group(1, "5a").pupil(7, "Anna", {.group = 1});
        school.settings(7, {{"TafelsGehaald", true}, {"Ex5PercCorrect", 88}});
    }
    QStringList logActions() {
        db::Table log(school.session(), kCentralAlias, "log");
        log.open();
        QStringList actions;
        for (log.first(); !log.eof(); log.next())
            actions << log["Action"].asString();
        return actions;
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder school;
    QList<DiplomaTexts> printed;
    bool printerPrints = false;
    // Notes the texts before it answers, so a refused print is counted too. printerPrints is read
    // through this at each call, which lets a test change the outcome while the form is open.
    DiplomaPrinter printer = [this](const DiplomaTexts& texts, QWidget*) {
        printed << texts;
        return printerPrints;
    };
};

TEST_F(SelfPrintDiplomaFormTest, OnlyTafelsIsALinkAndOnlyAPrintedPageIsLogged) {
    TSelfPrintDiplomaForm form(school.session(), 7, printer);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Wijzigen instellingen leerling");
    EXPECT_EQ(form.lbUnderlined->text(), "De diploma's met een streep eronder heb je gehaald.");
    EXPECT_EQ(form.lbClick->text(), "Klik op de naam om het af te drukken.");
    // Tag 5 is the diploma that TafelsGehaald stands for. The other five must be both disabled and
    // without underline.
    for (int tag = 1; tag <= 6; ++tag) {
        QLabel* label = form.label(tag);
        EXPECT_EQ(label->isEnabled(), tag == 5) << tag;
        EXPECT_EQ(label->font().underline(), tag == 5) << tag;
    }
    EXPECT_EQ(form.label(5)->text(), "Tafels");

    // A grey diploma does nothing.
    QTest::mouseClick(form.label(1), Qt::LeftButton);
    EXPECT_TRUE(printed.isEmpty());

    // A cancelled printer dialog: no log line.
    QTest::mouseClick(form.label(5), Qt::LeftButton);
    // The printer was asked although it then refused, so the empty log below comes from its answer
    // and not from a click that went nowhere.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed.first().naam, "Anna");
    EXPECT_TRUE(logActions().isEmpty());

    printerPrints = true;
    QTest::mouseClick(form.label(5), Qt::LeftButton);
    // One entry after two clicks on the same label: the refused print left none, the successful
    // one did.
    EXPECT_EQ(logActions(), QStringList({"drukt het diploma voor de tafels af"}));
}

} // namespace

namespace {

// A printer dialog in which the user presses cancel: choose() returns no canvas. It is the current
// dialog for as long as the object lives.
class CancellingDialog final : public print::PrintDialog {
public:
    CancellingDialog() { print::setPrintDialog(this); }
    // Sets the dialog to null and does not bring back an earlier one, so this object has to be
    // gone before another dialog is installed.
    ~CancellingDialog() override { print::setPrintDialog(nullptr); }
    std::unique_ptr<print::PrintCanvas> choose(const QString&) override { return nullptr; }
};

TEST(DiplomaOnTheSheetsForm, TheFilledPagePrintsAndACancelledDialogDoesNot) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("program");
    // The drawings for the page are written to this folder and MainDir() is process-wide, so it is
    // set before anything is printed and emptied at the end of the test.
    SetMainDir(dir.filePath("program"));
    ASSERT_TRUE(sheets::WriteSheetDrawings(MainDir()));
    test::ScriptedPrompter prompts;
    DiplomaTexts texts;
    texts.aanhef = "Vandaag 18-12-2026 verklaart De Regenboog dat";
    texts.naam = "Anna";
    texts.uitleg1 = "de tafels kent";
    texts.uitleg2 = "Anna had 93 procent goed";
    texts.signatureTeacher = "juf Els";
    texts.signatureHead = "meester Jan";
    {
        // The block ends the cancelling dialog before the PDF dialog below is made. In the other
        // order its destructor would take that one away.
        CancellingDialog cancel;
        EXPECT_FALSE(PrintDiplomaOnSheetsForm(texts, nullptr));
    }
    const QString pdf = dir.filePath("diploma.pdf");
    // Not handed to the print call: it takes effect by existing, and has to stay alive for both
    // prints.
    print::PdfFileDialog dialog(pdf);
    EXPECT_TRUE(PrintDiplomaOnSheetsForm(texts, nullptr));
    const QString text = test::PdfText(pdf);
    // Short pieces and not whole lines, so the check does not hang on where the page breaks its
    // text. "Regenboog" comes from aanhef and "93 procent" from uitleg2.
    for (const char* part :
         {"Regenboog", "Anna", "de tafels kent", "93 procent", "juf Els", "meester Jan"})
        EXPECT_TRUE(text.contains(part)) << part << " in " << text.toStdString();

    // Where no signature is set the captions stay, with their lines to sign on.
    texts.signatureTeacher.clear();
    texts.signatureHead.clear();
    const QString unsigned_ = dir.filePath("zonder.pdf");
    // A second file, so that the captions found below cannot come from the signed page.
    dialog.setFileName(unsigned_);
    EXPECT_TRUE(PrintDiplomaOnSheetsForm(texts, nullptr));
    const QString captions = test::PdfText(unsigned_);
    for (const char* part : {"Handtekening leerkracht:", "Handtekening directeur:"})
        EXPECT_TRUE(captions.contains(part)) << part << " in " << captions.toStdString();
    SetMainDir({});
}

} // namespace
