// Pictures and PDF printouts of the test sheets "Toetsbladen" and the two "Afdrukken
// werkblad" forms on an installation: testsheet_shots PROGRAMFOLDER OUTFOLDER. The program
// folder needs the sheets' drawings (vntsetup writes them).
#include "common/sheets/presentation/SheetFile.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintPage.h"
#include "teacher/forms/BrTestsForm.h"
#include "teacher/forms/SheetByTeacherForm.h"
#include "teacher/forms/SheetByTeacherOnLevelForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QSpinBox>
#include <QTextStream>

using namespace vnt;

// Runs in two halves: the test sheets come from a text file written here, then the session is
// opened on the installation for the two worksheet forms. The folder has to be set before either
// half.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "testsheet_shots PROGRAMFOLDER OUTFOLDER\n";
        return 2;
    }
    SetMainDir(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // The second value of the blocks runs from 1 to 5. They differ in number of items, five, five,
    // two, three and five, so the pictures also show blocks that are not full.
    QList<sheets::TestBlock> blocks;
    blocks << sheets::TestBlock{
        3, 1, {"3 + 4 = [7]", "5 + 2 = [7]", "6 + 3 = [9]", "8 + 1 = [9]", "2 + 2 = [4]"}};
    blocks << sheets::TestBlock{13,
                                2,
                                {"kwart over drie [3:15]", "twaalf uur [12:00]",
                                 "half zeven [6:30]", "kwart voor tien [9:45]",
                                 "tien over twee [2:10]"}};
    blocks << sheets::TestBlock{15, 3, {"kwart over drie [3:15]", "half zeven [6:30]"}};
    blocks << sheets::TestBlock{4, 4, {"12 - 5 = [7]", "15 - 8 = [7]", "11 - 2 = [9]"}};
    // Prices are written in euros but the answers to the sums in cents: 2,00 - 1,20 leaves 80, and
    // 5,00 - 3,50 leaves 150.
    blocks << sheets::TestBlock{
        21,
        5,
        {"pen: 2,00 - 1,20 = [80 eurocent]", "boek: 5,00 - 3,50 = [150 eurocent]",
         "bal 7,50 [5,00 + 2,00 + 0,50]", "1,00 + 0,50 = [150 eurocent]", "0,05 = [5 cent]"}};
    const QString file = QDir(out).filePath(QStringLiteral("toets.txt"));
    // The file must be complete before the form below is built on its path.
    sheets::WriteTestSheetFile(
        file, QStringLiteral("Vennolt van oefeningenmap \"Plus\", vanaf oefening  \"Tot 10\"."),
        blocks);
    {
        teacher::TBrTestsForm form(nullptr, file);
        form.seNiveauCount->setValue(5);
        form.show();
        QApplication::processEvents();
        form.grab().save(QDir(out).filePath(QStringLiteral("toets4x4.png")));
        // Answers the preview at once with "print", so the run does not wait for somebody to press
        // a button. It stays in place for both printouts.
        form.ShowPreview = [](print::TPrintPage&) { return print::TPrintPage::kPreviewPrint; };
        print::PdfFileDialog dialog(QDir(out).filePath(QStringLiteral("toets4x4.pdf")));
        form.PrintButtonClick();
        // Row 1 is the second sheet in the list; the events are handled before the grab so that
        // the picture shows the new choice.
        form.lbSheets->setCurrentRow(1);
        QApplication::processEvents();
        form.grab().save(QDir(out).filePath(QStringLiteral("toets4x2.png")));
        // The dialog is used a second time. Without the new name the second printout would go to
        // toets4x4.pdf again.
        dialog.setFileName(QDir(out).filePath(QStringLiteral("toets4x2.pdf")));
        form.PrintButtonClick();
    }
    InitMisc();
    db::Session& session = db::defaultSession();
    teacher::TeacherSession teacherSession(session);
    // Opened through the error reporter, and before the worksheet forms, which work on this same
    // session.
    db::reportingDbErrors([&] { teacherSession.open({}); });
    {
        teacher::TSheetByTeacherForm form(session);
        form.show();
        QApplication::processEvents();
        form.grab().save(QDir(out).filePath(QStringLiteral("werkblad-leerling.png")));
    }
    {
        teacher::TSheetByTeacherOnLevelForm form(session);
        form.show();
        QApplication::processEvents();
        form.grab().save(QDir(out).filePath(QStringLiteral("werkblad-oefening.png")));
    }
    // Both worksheet forms have left their scopes by now, so they are destroyed before the session
    // they were given is closed.
    teacherSession.closeSentinel();
    session.closeAll();
    return 0;
}
