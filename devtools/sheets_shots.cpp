// Pictures of the sheet form "Oefenbladen" and its printouts, to look at them:
// sheets_shots PROGRAMFOLDER OUTFOLDER. The program folder needs the sheets' drawings
// (vntsetup writes them). Each sheet is shown, grabbed as PNG and printed to PDF.
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/XDos.h"
#include "platform/printwidgets/PrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTextStream>

using namespace vnt;
using namespace vnt::sheets;

namespace {

// Writes the items to a sheet file, opens the form on it and saves name.png and name.pdf beside
// it. The optional work step runs on the visible form, so its changes appear in both the picture
// and the printout.
void Shoot(const QString& out, const QString& name, int screen, const QStringList& items,
           const std::function<void(TBrSheetsForm&)>& work = {}) {
    const QString file = QDir(out).filePath(name + QStringLiteral(".txt"));
    WriteSheetFile(
        file, screen, 3,
        QStringLiteral(
            "Vennolt van oefeningenmap! \"Plussommen tot 20\", oefening 3. Tot 20 met brug."),
        items);
    TBrSheetsForm form(nullptr, file);
    form.FooterName = QStringLiteral("Anna de Vries");
    form.show();
    // Lets the form lay itself out and paint before work touches its cells; the second round below
    // paints what work changed.
    QApplication::processEvents();
    if (work)
        work(form);
    QApplication::processEvents();
    form.grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
    // Nothing hands this dialog to the form, so it has to exist already when the print handler
    // runs.
    print::PdfFileDialog dialog(QDir(out).filePath(name + QStringLiteral(".pdf")));
    form.PrintButtonClick();
    QTextStream(stdout) << name << (form.Printed ? " printed\n" : " not printed\n");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // argc counts the program name too, so two folders make 3.
    if (argc < 3) {
        QTextStream(stderr) << "sheets_shots PROGRAMFOLDER OUTFOLDER\n";
        return 2;
    }
    SetMainDir(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QStringList sums;
    // The answer is the sum of both terms, (n + 8) + n: n = 1 gives "9 + 1 = [10]", n = 9 gives
    // "17 + 9 = [26]".
    for (int n = 1; n <= 9; ++n)
        sums << QStringLiteral("%1 + %2 = [%3]").arg(n + 8).arg(n).arg(2 * n + 8);
    Shoot(out, QStringLiteral("sums5x4"), 3, sums, [](TBrSheetsForm& form) {
        // Rows count from 0, so this picks the third picture. It has to be selected first, as the
        // drop reads its name from the current item.
        form.lbPlaatjes->setCurrentRow(2);
        form.DropPicture(form.lbPlaatjes->currentItem()->data(Qt::UserRole).toString(),
                         form.Cell(QStringLiteral("s6")));
    });
    Shoot(out, QStringLiteral("sums5x2"), 3, sums, [](TBrSheetsForm& form) {
        // setChecked() does not emit clicked(), so the click handler is called by hand, after the
        // box has its new state.
        form.cbMinderRijtjes->setChecked(true);
        form.cbMinderRijtjesClick();
    });
    // The same five times serve all four clock sheets, so their pictures can be compared item by
    // item.
    const QStringList times{"kwart over drie [3:15]", "twaalf uur [12:00]", "half zeven [6:30]",
                            "kwart voor tien [9:45]", "tien over twee [2:10]"};
    Shoot(out, QStringLiteral("analogue13"), 13, times);
    Shoot(out, QStringLiteral("analogue14"), 14, times);
    Shoot(out, QStringLiteral("digital15"), 15, times);
    Shoot(out, QStringLiteral("digital16"), 16, times);
    Shoot(out, QStringLiteral("money20"), 20, {});
    Shoot(out, QStringLiteral("nosheet18"), 18, {});
    {
        // The diploma has no sheet file: the page is set first, then its cells are looked up by
        // name and filled directly.
        TBrSheetsForm form;
        form.SetPage(pgDiploma);
        form.Cell(QStringLiteral("AanhefText"))
            ->SetCellText(QStringLiteral("Vandaag 18-12-2026 verklaart de Vennoltschool dat"));
        form.Cell(QStringLiteral("NaamText"))->SetCellText(QStringLiteral("Anna de Vries"));
        form.Cell(QStringLiteral("Uitleg1Text"))
            ->SetCellText(QStringLiteral("de tafels van 1 tot en met 5 goed kent."));
        form.Cell(QStringLiteral("Uitleg2Text"))->SetCellText(QStringLiteral("Ga zo door!"));
        print::PdfFileDialog dialog(QDir(out).filePath(QStringLiteral("diploma.pdf")));
        // Printing comes before show() here; only the grab further down waits for the shown and
        // painted form.
        form.PrintButtonClick();
        form.show();
        QApplication::processEvents();
        form.grab().save(QDir(out).filePath(QStringLiteral("diploma.png")));
    }
    return 0;
}
