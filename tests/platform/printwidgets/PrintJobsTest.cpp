/*
 * Runs whole print jobs into a PDF and reads the result back with pdftotext and pdfinfo.
 * PdfFileDialog takes the place of the system's dialog: it answers with a fixed file and remembers
 * the title and how often it was asked. Other tests cover the file names proposed for a title,
 * both in the system's own dialog and for a further document beside a chosen one.
 */
#include "platform/printwidgets/PrintJobs.h"
#include "platform/printwidgets/EdTextForm.h"
#include "platform/printwidgets/PrintDialog.h"
#include "tests/platform/dbwidgets/DbWidgetsFixture.h"
#include "tests/platform/printwidgets/PdfProbe.h"

#include "platform/core/Folders.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace vnt::print {
namespace {

// Each test gets a temporary folder of its own, so a PDF found there was written by that test.
class PrintJobsTest : public test::DbWidgetsTest {
protected:
    QString pdf() const { return dir.filePath(QStringLiteral("uit.pdf")); }
    QTemporaryDir dir;
};

TEST_F(PrintJobsTest, ADatasetPrintsAsATableWithJaAndNee) {
    // The dialog is not passed to the print call; it is found because it exists, so it has to be
    // made first.
    PdfFileDialog dialog(pdf());
    // Leaves the first record, so that the check on recNo() can tell whether printing puts the
    // dataset back where it was.
    table->moveBy(2);
    const int position = table->recNo();
    // Each pair is a field and its caption. "Done" has an empty caption and is printed under its
    // field name.
    ASSERT_TRUE(PrintDataSet(*table, QStringLiteral("Oefeningen"),
                             {{QStringLiteral("Name"), QStringLiteral("Naam")},
                              {QStringLiteral("Speed"), QStringLiteral("Snelheid")},
                              {QStringLiteral("Done"), {}}}));
    EXPECT_EQ(table->recNo(), position);
    EXPECT_EQ(dialog.lastTitle(), QStringLiteral("Oefeningen"))
        << "its own title, not the program's";
    EXPECT_EQ(test::PdfPageCount(pdf()), 1);
    const QString text = test::PdfText(pdf());
    for (const char* expected :
         {"Oefeningen", "Naam", "Snelheid", "Done", "Tafel van 2", "O'Brien; rekent", "nee"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
    // The boolean field must appear as "nee", not as its stored text.
    EXPECT_FALSE(text.contains(QStringLiteral("False")));
}

TEST_F(PrintJobsTest, AnEmptyDatasetAsksNothing) {
    PdfFileDialog dialog(pdf());
    // No record matches this filter. The job then returns false before the dialog is asked, and no
    // file is made.
    table->setFilter(QStringLiteral("OrderNo = 99"));
    table->setFiltered(true);
    EXPECT_FALSE(PrintDataSet(*table, QStringLiteral("Leeg")));
    EXPECT_EQ(dialog.timesAsked(), 0);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PrintJobsTest, TextWithCodesPrintsOnItsPages) {
    PdfFileDialog dialog(pdf());
    // {z4} fills the way to tab 4 with dots, and {n} puts "Kaart 2" on the second page.
    ASSERT_TRUE(PrintLines({QStringLiteral("{b1}Kaart 1{b0}"), QStringLiteral("Optellen{z4}12"),
                            QStringLiteral("{n}"), QStringLiteral("Kaart 2")},
                           QStringLiteral("Overzicht")));
    EXPECT_EQ(dialog.lastTitle(), QStringLiteral("Overzicht"));
    EXPECT_EQ(test::PdfPageCount(pdf()), 2);
    const QString text = test::PdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Kaart 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Optellen.....")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kaart 2")));
}

TEST_F(PrintJobsTest, TheTextEditorPrintsItsLinesUnderItsCaption) {
    PdfFileDialog dialog(pdf());
    TEdTextForm editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Tekst bewerken"));
    EXPECT_EQ(editor.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(editor.OKBtn->isDefault());
    EXPECT_EQ(editor.CancelBtn->text(), QStringLiteral("Annuleren"));
    EXPECT_EQ(editor.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Calls the handler directly while the memo is empty; the click further down takes the way
    // through the button.
    editor.PrintButtonClick();
    EXPECT_EQ(dialog.timesAsked(), 0); // an empty memo prints nothing
    editor.Memo->setPlainText(QStringLiteral("Werkblad groep 5\nNaam:"));
    editor.PrintBtn->click();
    EXPECT_EQ(dialog.lastTitle(), QStringLiteral("Tekst bewerken"));
    const QString text = test::PdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Werkblad groep 5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Naam:")));
}

// A printout to PDF proposes a file named after its title in the documents folder; the
// system's dialog shows that name in its file field.
TEST_F(PrintJobsTest, APdfIsProposedByTitleInTheDocumentsFolder) {
    // Characters such as ":" and "/" become "-", and so does a dot in the title: "Versie 3.1"
    // gives "Versie 3-1.pdf", where the suffix has the only dot. A title of blanks falls back to
    // "afdruk".
    for (const auto& [title, file] : {std::pair{"Overzicht leerlingengroep Groep 5 17-12-2026",
                                                "Overzicht leerlingengroep Groep 5 17-12-2026.pdf"},
                                      {"Resultaten van Anna: 1/2", "Resultaten van Anna- 1-2.pdf"},
                                      {"Versie 3.1", "Versie 3-1.pdf"},
                                      {"  ", "afdruk.pdf"}}) {
        EXPECT_EQ(PdfFileProposal(QString::fromUtf8(title)),
                  QDir(DocumentsFolder()).filePath(QString::fromUtf8(file)));
    }
    QString shown;
    // Queued before choose(), which blocks on the dialog. If another window or none is active the
    // lambda leaves `shown` empty, and the last check fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            shown = file->text();
        // Rejecting ends the dialog's loop, and choose() then returns null for a cancelled print.
        dialog->reject();
    });
    SystemPrintDialog system;
    EXPECT_EQ(system.choose(QStringLiteral("Rapportage Vennolt 3")), nullptr);
    EXPECT_EQ(shown, QDir(DocumentsFolder()).filePath(QStringLiteral("Rapportage Vennolt 3.pdf")));
}

} // namespace
} // namespace vnt::print

// The addition goes before the last suffix, whose case is kept: "blad.v2.PDF" becomes
// "blad.v2-uitkomsten.PDF". A name without a suffix gets ".pdf".
TEST(FollowingPdfFile, AFurtherDocumentLiesBesideTheChosenFileNeverOverIt) {
    EXPECT_EQ(vnt::print::FollowingPdfFile("/home/juf/blad.pdf", "-uitkomsten"),
              QStringLiteral("/home/juf/blad-uitkomsten.pdf"));
    EXPECT_EQ(vnt::print::FollowingPdfFile("/home/juf/blad.v2.PDF", "-uitkomsten"),
              QStringLiteral("/home/juf/blad.v2-uitkomsten.PDF"));
    EXPECT_EQ(vnt::print::FollowingPdfFile("/home/juf/blad", "-2"),
              QStringLiteral("/home/juf/blad-2.pdf"));
    vnt::print::PdfFileDialog dialog("/tmp/x.pdf");
    // A following document takes its name from the file chosen before it, so without an earlier
    // choice the result is null.
    EXPECT_EQ(dialog.chooseFollowing("Uitkomsten", "-2"), nullptr); // nothing chosen yet
}
