// The sheet form "Oefenbladen" offscreen: filling from a hand-over file, pictures over the
// sums, row editing refused without a row, and printing to PDF files through the print
// dialog's stand-in.
#include "common/sheets/forms/BrSheetsForm.h"

#include "common/sheets/presentation/SheetPictures.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/print/PainterCanvas.h"
#include "platform/printwidgets/PrintDialog.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/SeededRandomSource.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::sheets;

namespace {

// Installs itself as the print dialog for as long as it lives and hands back no canvas, which is
// how a cancelled choice looks to the form. The destructor sets the dialog to null rather than to
// an earlier one, so keep it in a block of its own.
class CancellingDialog final : public print::PrintDialog {
public:
    CancellingDialog() { print::setPrintDialog(this); }
    ~CancellingDialog() override { print::setPrintDialog(nullptr); }
    std::unique_ptr<print::PrintCanvas> choose(const QString&) override { return nullptr; }
};

// Gives each test its own temporary folder, with the program folder as a subfolder of it, so
// hand-over files and PDFs land beside the program's drawings and not among them. The prompter and
// the random source with its fixed seed are members, so they outlive every form a test builds.
class SheetsForm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkdir("program");
        SetMainDir(dir_.filePath("program"));
        // The main folder has to exist and be set by now, since the drawings are written to the
        // path read back from it.
        ASSERT_TRUE(WriteSheetDrawings(MainDir()));
    }
    // The main folder is a global setting; left alone it would point into a temporary folder that
    // goes with the fixture.
    void TearDown() override { SetMainDir({}); }

    // Writes to the same file name on each call, so a second call in one test replaces the first
    // sheet. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString write(int screen, int level, const QStringList& items) {
        const QString path = dir_.filePath("sheet.txt");
        EXPECT_TRUE(WriteSheetFile(path, screen, level, QStringLiteral("Kop van het blad"), items));
        return path;
    }
    // An unknown cell name gives a marker text, so a mistyped name shows up as a failed comparison
    // instead of a null dereference.
    QString cellText(TBrSheetsForm& form, const QString& name) {
        return form.Cell(name) ? form.Cell(name)->CellText() : QStringLiteral("<geen cel>");
    }

    QTemporaryDir dir_;
    test::ScriptedPrompter prompter_;
    test::SeededRandomSource random_{3};
};

} // namespace

TEST_F(SheetsForm, SumSheetIsFilledAndPrintsSheetThenAnswersBesideIt) {
    // Three lines go in and two sums come out: "{script}" yields no row, and the "#" of "#2" is
    // not printed.
    TBrSheetsForm form(nullptr, write(3, 7, {"3 + 4 = [7]", "{script}", "5 + #2 = [7]"}));
    form.FooterName = QStringLiteral("Anna de Vries");
    form.show();
    EXPECT_EQ(form.Page(), pgSums5x4);
    EXPECT_EQ(form.lbTip->text(),
              QStringLiteral("Sleep plaatjes van de lijst naar het oefenblad. Maak het plaatje "
                             "dan groter of kleiner."));
    // File order first, then the lines again in a shuffled round.
    EXPECT_TRUE(cellText(form, "s1").startsWith(QStringLiteral("3 + 4 =    \n5 + 2 =    \n")));
    // Four line breaks make five rows: both sums in file order, then three more from the shuffled
    // repeats.
    EXPECT_EQ(cellText(form, "s1").count('\n'), 4);
    // Both sums have the answer 7, so this column is the same whatever order the shuffle gives.
    EXPECT_EQ(cellText(form, "u1"), QStringLiteral("7\n7\n7\n7\n7"));
    EXPECT_EQ(cellText(form, "cellFooter1"), QStringLiteral("Anna de Vries - Vennolt 3"));
    EXPECT_EQ(cellText(form, "cellFooter3"),
              QStringLiteral("Anna de Vries - Vennolt 3 uitkomstenblad"));
    EXPECT_EQ(cellText(form, "cellHeader5"), QStringLiteral("Kop van het blad"));
    EXPECT_TRUE(form.btEdText->isEnabled());

    const QString pdf = dir_.filePath("blad.pdf");
    print::PdfFileDialog dialog(pdf);
    // Changed in this one header cell, the heading is expected on the sheet and on the answers
    // alike.
    form.Cell("cellHeader1")->SetCellText(QStringLiteral("Eigen kop"));
    form.PrintButtonClick();
    // Two files come from one question: the answers take their name from the chosen one, blad.pdf
    // giving blad-uitkomsten.pdf.
    EXPECT_EQ(dialog.timesAsked(), 1);
    // The file a PDF printout proposes names the pupil, so one sheet never takes the place
    // of another pupil's.
    EXPECT_EQ(dialog.lastTitle(), QStringLiteral("Uitkomsten oefenblad 5 x 4 - Anna de Vries"));
    EXPECT_TRUE(form.Printed);
    const QString sheet = test::PdfText(pdf);
    const QString answers = test::PdfText(dir_.filePath("blad-uitkomsten.pdf"));
    // Blanks are removed first, so the check does not hang on how the PDF text spaces a sum.
    EXPECT_TRUE(QString(sheet).remove(' ').contains("3+4=")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("uitkomstenblad"));
    EXPECT_TRUE(sheet.contains("Eigen kop"));
    EXPECT_TRUE(answers.contains("Eigen kop")) << answers.toStdString();
    EXPECT_TRUE(answers.contains("uitkomstenblad"));
    EXPECT_FALSE(QString(answers).remove(' ').contains("3+4"));
    // One page, because the answers stand in their own file and not on a second page of this one.
    EXPECT_EQ(test::PdfPageCount(pdf), 1);

    // Without the answers, the sheet alone: its file names the pupil too.
    form.cbPrintUitkomsten->setChecked(false);
    // The first dialog is still in scope, but the title is read from this one, so it has to be the
    // one the form asks from here on.
    print::PdfFileDialog alone(dir_.filePath("alleen.pdf"));
    form.PrintButtonClick();
    EXPECT_EQ(alone.lastTitle(), QStringLiteral("Oefenblad 5 x 4 - Anna de Vries"));
}

// A cell trims the text it is given; an empty answer, or an item that starts with its
// answer, in the first row of a cell must not move the other rows up or left.
TEST_F(SheetsForm, AnswerRowsStayBesideTheirSumsWhateverStandsFirst) {
    // Each case gives the first line of the file, the text the first cell must begin with and the
    // answer due beside it. In "[3] + 4 = 7" the answer leaves three blanks, which with the space
    // after it make the four blanks of sheetRow.
    const struct {
        QString first;
        QString sheetRow;
        QString answerRow;
    } cases[] = {
        {"d = []", "d =", ""},
        {"[3] + 4 = 7", "    + 4 = 7", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        TBrSheetsForm form(nullptr, write(3, 1, {c.first, "1 + 1 = [2]", "5 + 1 = [6]"}));
        form.show();
        for (int n = 1; n <= 20; ++n) {
            // Zero-width spaces are taken out before the split, so only what a reader sees is
            // compared.
            const QStringList sheet =
                cellText(form, QStringLiteral("s%1").arg(n)).remove(QChar(0x200B)).split('\n');
            const QStringList answers =
                cellText(form, QStringLiteral("u%1").arg(n)).remove(QChar(0x200B)).split('\n');
            // Both sizes are asserted, since the loop below indexes rows 0 to 4. An empty answer
            // must still count as a row.
            ASSERT_EQ(answers.size(), 5) << n;
            ASSERT_EQ(sheet.size(), 5) << n;
            for (int row = 0; row < 5; ++row) {
                // The repeats are shuffled, so the expected answer follows from the sum found in
                // the row and not from the row number. A row that is neither "1 + 1" nor "5 + 1"
                // must be the case's first line.
                const QString sum = sheet[row].trimmed();
                const QString answer = sum.startsWith("1 + 1")   ? "2"
                                       : sum.startsWith("5 + 1") ? "6"
                                                                 : c.answerRow;
                EXPECT_EQ(answers[row], answer) << n << " " << row;
            }
        }
        // Only s1 is sure to open with the first line of the file. The text is not trimmed here,
        // so lost leading blanks would fail the check.
        EXPECT_TRUE(cellText(form, "s1").remove(QChar(0x200B)).startsWith(c.sheetRow));
    }
}

TEST_F(SheetsForm, FewerRowsFillTheFiveByTwoSheet) {
    TBrSheetsForm form(nullptr, write(1, 2, {"1 + 1 = [2]"}));
    form.show();
    form.cbMinderRijtjes->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called directly.
    form.cbMinderRijtjesClick();
    EXPECT_EQ(form.Page(), pgSums5x2);
    // The single sum is repeated to fill all five rows, as far as cell 30.
    EXPECT_EQ(cellText(form, "u30"), QStringLiteral("2\n2\n2\n2\n2"));
}

TEST_F(SheetsForm, CancelledOrUnprintedSheetIsNotPrinted) {
    TBrSheetsForm form(nullptr, write(3, 1, {"1 + 1 = [2]"}));
    form.show();
    {
        // The block ends this dialog's life before the PDF dialog below is installed.
        CancellingDialog cancel;
        form.PrintButtonClick();
    }
    EXPECT_FALSE(form.Printed);
    // A file that cannot be written is a failure the teacher reads, not a printed sheet.
    print::PdfFileDialog dialog(dir_.filePath("geen/map/blad.pdf"));
    form.PrintButtonClick();
    EXPECT_FALSE(form.Printed);
    // One message in total: the failed file gives it, and the cancelled dialog adds none.
    EXPECT_EQ(prompter_.messageTexts().size(), 1);
}

TEST_F(SheetsForm, ClockPagesByScreen) {
    {
        TBrSheetsForm form(nullptr, write(14, 3, {"kwart over drie [3:15]", "half zeven [6:30]"}));
        form.show();
        EXPECT_EQ(form.Page(), pgAnalogueClocks);
        auto* line = form.findChild<QLabel*>("aklokline1");
        EXPECT_FALSE(line->isHidden());
        EXPECT_EQ(line->text(), QStringLiteral("kwart over drie"));
        // Two items fill two clocks, and the line of the third is hidden.
        EXPECT_TRUE(form.findChild<QLabel*>("aklokline3")->isHidden());
        EXPECT_EQ(form.Cell("s31")->Picture().size(), QSize(345, 345));
        // QImage treats pictures of different formats as unequal, so the face is converted first.
        // Being equal to the bare face means that no hands are drawn: on screen 14 the words are
        // given and the pupil draws the time.
        EXPECT_EQ(form.Cell("s31")->Picture(),
                  SheetClockFace().convertToFormat(form.Cell("s31")->Picture().format()));
        EXPECT_FALSE(form.btEdText->isEnabled());
    }
    {
        // Screen 13 turns the task round: the clock shows the time and the words are left as a
        // line to write on.
        TBrSheetsForm form(nullptr, write(13, 3, {"kwart over drie [3:15]"}));
        form.show();
        EXPECT_EQ(form.findChild<QLabel*>("aklokline1")->text(),
                  QStringLiteral("__________________________"));
        // The middle of a 345 pixel face is at 172, so this point lies 68 pixels right of it,
        // where the minute hand of 3:15 points.
        EXPECT_NE(form.Cell("s31")->Picture().pixelColor(240, 172), QColor(Qt::white));
    }
    {
        // Here the time stands before the words, and the line must still show the words alone.
        TBrSheetsForm form(nullptr, write(16, 1, {"[6:30] half zeven"}));
        form.show();
        EXPECT_EQ(form.Page(), pgDigitalClocks);
        EXPECT_EQ(form.findChild<QLabel*>("dklokline1")->text(), QStringLiteral("half zeven"));
        EXPECT_EQ(form.Cell("s51")->Picture().size(), QSize(253, 80));
    }
}

TEST_F(SheetsForm, NoFileOpensTheDiplomaAndOtherScreensTheirPages) {
    const struct {
        int screen;
        int page;
        QString tip;
    } cases[] = {
        {0, pgDiploma, "Je kan nu geen plaatjes op het werkblad slepen."},
        {18, pgNoSheet, "Voor deze oefening is geen werkblad beschikbaar."},
        {20, pgMoney, "Je kan nu geen plaatjes op het werkblad slepen."},
    };
    for (const auto& c : cases) {
        TBrSheetsForm form(nullptr, write(c.screen, 2, {}));
        form.show();
        EXPECT_EQ(form.Page(), c.page) << c.screen;
        EXPECT_EQ(form.lbTip->text(), c.tip) << c.screen;
    }
    // This file was never written. The form opens the diploma all the same, with a footer that
    // names no pupil.
    TBrSheetsForm missing(nullptr, dir_.filePath("geen.txt"));
    missing.show();
    EXPECT_EQ(missing.Page(), pgDiploma);
    EXPECT_EQ(cellText(missing, "cellFooter1"), QStringLiteral("Werkblad Vennolt 3"));
}

// The money and no-sheet pages are narrow, with "Af&drukken" and "Afsluiten" in sight.
TEST_F(SheetsForm, NarrowPagesKeepTheirButtonsInReach) {
    for (int screen : {18, 20}) {
        SCOPED_TRACE(screen);
        TBrSheetsForm form(nullptr, write(screen, 2, {}));
        form.show();
        // Lets the events left by show() be handled before any geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(form.width(), 350);
        for (QWidget* button :
             {static_cast<QWidget*>(form.PrintButton), static_cast<QWidget*>(form.CloseButton)}) {
            EXPECT_TRUE(button->isVisible());
            // geometry() is measured from a widget's parent, so the comparison with the form's own
            // rectangle holds for buttons placed directly on the form.
            EXPECT_TRUE(form.rect().contains(button->geometry())) << button->geometry().x();
        }
        EXPECT_TRUE(form.rect().contains(form.NoteBookSheets->geometry()));
        EXPECT_TRUE(form.rect().contains(form.lbTip->geometry()));
        // The note sits on a tab page, so it is measured against that page: MoneyNote for screen
        // 20, Label7 for screen 18.
        EXPECT_TRUE(form.NoteBookSheets->currentWidget()->rect().contains(
            (screen == 20 ? form.MoneyNote : form.Label7)->geometry()));
    }
}

TEST_F(SheetsForm, MoneyPageSaysAMissingDocumentAndPrintsNothing) {
    // The level, 4, chooses the document, as the name geld/4.pdf in the message shows.
    TBrSheetsForm form(nullptr, write(20, 4, {"1 euro [1]"}));
    form.show();
    EXPECT_EQ(form.MoneyNote->text(),
              QStringLiteral("Het geldblad geld/4.pdf staat niet op deze computer."));
    form.PrintButtonClick();
    EXPECT_FALSE(form.Printed);
    // Opening the page and pressing print give one message together, not one each.
    EXPECT_EQ(prompter_.messageTexts(),
              QStringList{QStringLiteral("Het geldblad geld/4.pdf staat niet op deze computer.")});
}

TEST_F(SheetsForm, PictureOverARowHidesItsSumsAndAnswersUntilItGoes) {
    TBrSheetsForm form(nullptr, write(3, 1, {"1 + 1 = [2]"}));
    form.show();
    form.SpeedButton2Click();
    // Enabled by hand, so that the handler's own refusal is tested and not the state of the
    // button.
    form.btEdText->setEnabled(true);
    form.btEdTextClick();
    EXPECT_EQ(prompter_.messageTexts(), QStringList({QStringLiteral("Kies eerst een plaatje."),
                                                     QStringLiteral("Kies eerst een rijtje.")}));

    TWordBankCell* s6 = form.Cell("s6");
    form.DropPicture(QDir(MainDir()).filePath("plaatjes/ster.bmp"), s6);
    TWordBankCell* picture = form.SelectedPicture;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->objectName().left(5), QStringLiteral("temp_"));
    EXPECT_EQ(picture->pos(), s6->pos());
    // 120 x 120 over a 70 x 58 cell: the larger factor, the width's, decides.
    EXPECT_EQ(picture->size(), QSize(70, 70));
    EXPECT_FALSE(s6->TextVisible());
    EXPECT_FALSE(form.Cell("u6")->TextVisible());
    EXPECT_TRUE(form.Cell("s5")->TextVisible());

    // Moved down to touch the row's lower edge: it hides that row no more, but reaches the
    // row below.
    picture->move(s6->x(), s6->y() + s6->height());
    // A plain move() does not apply the rule, so it is called by hand. With four cells side by
    // side, s10 lies right under s6.
    form.ApplyOverlapRule();
    EXPECT_TRUE(s6->TextVisible());
    EXPECT_FALSE(form.Cell("s10")->TextVisible());
    EXPECT_FALSE(form.Cell("u10")->TextVisible());
    form.SpeedButton2Click();
    // One step enlarges by a fifth: 70 x 1.2 = 84.
    EXPECT_EQ(picture->size(), QSize(84, 84));

    // The answer is queued first, because the question is asked and answered inside the click.
    prompter_.answerMessage(Button::Yes);
    form.SpeedButton4Click();
    EXPECT_EQ(prompter_.messageTexts().last(), QStringLiteral("Wilt u dit plaatje verwijderen?"));
    EXPECT_EQ(form.SelectedPicture, nullptr);
    // The row comes back without another call to ApplyOverlapRule, so deleting a picture has to
    // apply the rule itself.
    EXPECT_TRUE(form.Cell("s10")->TextVisible());
}

TEST_F(SheetsForm, RowEditingCanBeSwitchedOffByTheCaller) {
    TBrSheetsForm form(nullptr, write(3, 1, {"1 + 1 = [2]"}));
    form.SetRowEditing(false);
    form.show();
    EXPECT_FALSE(form.btEdText->isEnabled());
    // On a sum sheet the button is normally enabled, so a change of page must not switch it on
    // again.
    form.SetPage(pgSums5x2);
    EXPECT_FALSE(form.btEdText->isEnabled());
}

TEST_F(SheetsForm, DiplomaPictureOfTheSettingsComesBeforeTheProgramFolders) {
    // 20 x 40 cannot be mistaken for the 170 x 340 picture that is expected when the chosen file
    // is missing.
    QImage own(20, 40, QImage::Format_RGB32);
    own.fill(Qt::green);
    ASSERT_TRUE(own.save(dir_.filePath("eigen.bmp")));
    DiplomaPicture = dir_.filePath("eigen.bmp");
    // The form is never shown, so the setting must be in place before the constructor runs.
    TBrSheetsForm chosen;
    EXPECT_EQ(chosen.Cell("WordBankCell5")->Picture().size(), QSize(20, 40));
    DiplomaPicture = dir_.filePath("weg.bmp");
    TBrSheetsForm missing;
    EXPECT_EQ(missing.Cell("WordBankCell5")->Picture().size(), QSize(170, 340));
    // The setting is global and would reach later tests. The checks above are EXPECTs, so a
    // failure still gets here.
    DiplomaPicture.clear();
}

TEST_F(SheetsForm, DiplomaPrintsWithoutShowingTheForm) {
    TBrSheetsForm form;
    // Without a hand-over file or show(), the page is set by hand.
    form.SetPage(pgDiploma);
    form.Cell("NaamText")->SetCellText(QStringLiteral("Anna de Vries"));
    form.Cell("Uitleg1Text")->SetCellText(QStringLiteral("Je kent de tafels van 1 tot 5."));
    EXPECT_FALSE(form.Cell("WordBankCell5")->Picture().isNull());
    form.PrintName = QStringLiteral("Anna - Tafels");
    const QString pdf = dir_.filePath("diploma.pdf");
    print::PdfFileDialog dialog(pdf);
    form.PrintButtonClick();
    EXPECT_TRUE(form.Printed);
    EXPECT_EQ(dialog.lastTitle(), QStringLiteral("Diploma - Anna - Tafels"));
    const QString text = test::PdfText(pdf);
    EXPECT_TRUE(text.contains("Gefeliciteerd!")) << text.toStdString();
    EXPECT_TRUE(text.contains("Anna de Vries"));
    EXPECT_TRUE(text.contains("Handtekening leerkracht:"));
    // A diploma has no answers, so no second file may appear beside it.
    EXPECT_FALSE(QFile::exists(dir_.filePath("diploma-uitkomsten.pdf")));
}
