// Prints a sample worksheet panel, a sample text with brace codes and a sample table to
// PDF files in the given folder, so printouts can be looked at without a printer:
//   printdemo FOLDER   ->  FOLDER/panel.pdf, FOLDER/text.pdf, FOLDER/table.pdf
//   printdemo FOLDER --preview  also shows the panel's preview and saves it as
//                               FOLDER/preview.png (run it on a display or under xvfb-run)
#include "engine/cell/WordBankCell.h"
#include "engine/print/CellPrinting.h"
#include "platform/print/PainterCanvas.h"
#include "platform/print/PrintTable.h"
#include "platform/printwidgets/PrintPage.h"
#include "platform/printwidgets/PrintPreview.h"
#include "platform/ui/Shapes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

namespace {

using namespace vnt;

// Builds sample data in code and sends it down three printing routes, each into a PdfCanvas for
// one file. The panel route gives a print page a tree of widgets, the text route prints a list of
// strings, and the table route asks a row source for its cells by row and column. Outcomes pass
// through one reporting function and are gathered in a single flag that decides the exit code,
// while an exception ends the run at once. The optional preview reuses the panel's print page, so
// it runs while that page and its widgets still exist.
class SampleRows final : public print::TPrintRows {
public:
    QStringList labels() const override { return {"Nr", "Naam", "Groep", "Score", "Gehaald"}; }
    int rowCount() const override { return 40; }
    QString text(int row, int column) const override {
        static const QStringList names = {"Sanne de Vries", "Daan Jansen", "Noor Bakker",
                                          "Lucas Visser", "Emma Smit"};
        // Cells are computed from the row number, so repeated runs print the same table. Names and
        // groups both repeat after five rows, which ties them together: Sanne de Vries is in Groep
        // 3 on rows 0, 5, 10 and so on.
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return names[row % names.size()];
        case 2:
            return QStringLiteral("Groep %1").arg(3 + row % 5);
        case 3:
            // The remainder keeps scores between 40 and 100. Row 0 gives 40, row 1 gives 77, and
            // row 2 gives 40 + 74 % 61 = 53.
            return QString::number(40 + (row * 37) % 61);
        default:
            return row % 3 ? QStringLiteral("True") : QStringLiteral("False");
        }
    }
};

void BuildPanel(QWidget* sheet) {
    // The sides are in the ratio 1.413, close to that of an A4 sheet (1.414). The widgets below
    // have fixed positions inside this size.
    sheet->resize(600, 848);
    auto* title = new QLabel(QStringLiteral("Rekenblad: tafels van 7 en 8"), sheet);
    title->setGeometry(40, 30, 520, 40);
    title->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    auto* name = new QLabel(QStringLiteral("Naam:"), sheet);
    name->setGeometry(40, 90, 60, 24);
    auto* edit = new QLineEdit(QStringLiteral("Sanne"), sheet);
    edit->setGeometry(100, 88, 200, 26);
    auto* group = new QGroupBox(QStringLiteral("Sommen"), sheet);
    group->setGeometry(40, 140, 520, 260);
    for (int i = 0; i < 6; ++i) {
        auto* cell = new TWordBankCell(group);
        // Two columns of three cells, filled row by row. Cell 5 lands at x = 20 + 250 = 270 and y
        // = 30 + 140 = 170, which still fits inside the 520 by 260 group box.
        cell->setGeometry(20 + (i % 2) * 250, 30 + (i / 2) * 70, 220, 50);
        cell->SetCellText(QStringLiteral("%1 x 7 = ....").arg(i + 3));
    }
    auto* circle = new TShape(sheet);
    circle->SetShape(TShape::stCircle);
    circle->SetBrush(QColor(255, 230, 150));
    circle->setGeometry(440, 420, 120, 120);
    auto* grid = new QTableWidget(3, 3, sheet);
    grid->setGeometry(40, 420, 360, 140);
    grid->setHorizontalHeaderLabels({"Som", "Antwoord", "Goed"});
    grid->verticalHeader()->hide();
    for (int row = 0; row < 3; ++row) {
        // Rows hold 4 x 8 to 6 x 8 with answers 32, 40 and 48. The third column gets no items, so
        // the printout also shows empty cells.
        grid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1 x 8").arg(row + 4)));
        grid->setItem(row, 1, new QTableWidgetItem(QString::number((row + 4) * 8)));
    }
    auto* done = new QCheckBox(QStringLiteral("Nagekeken door de juf"), sheet);
    done->setGeometry(40, 590, 300, 24);
    done->setChecked(true);
    auto* hidden = new QLabel(QStringLiteral("Antwoorden (niet afdrukken)"), sheet);
    hidden->setGeometry(40, 640, 300, 24);
    // The label's own text says it is not for printing, and the Tag of -1 is what sets it apart
    // from the other labels.
    hidden->setProperty("Tag", -1);
}

// Hands ok back unchanged, so a caller can print the outcome and fold it into its running flag in
// one statement.
bool Report(const QString& file, bool ok) {
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: printdemo FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    RegisterCellPrinting();
    bool ok = true;
    try {
        QWidget form;
        // The form owns the sheet, and the sheet owns what BuildPanel adds, so the whole tree goes
        // when form leaves the try block. The page is declared later and is therefore destroyed
        // before the widget it points to.
        auto* sheet = new QWidget(&form);
        BuildPanel(sheet);
        print::TPrintPage page;
        page.PrintControl = sheet;
        print::PdfCanvas panel(folder.filePath(QStringLiteral("panel.pdf")));
        page.Print(panel);
        ok &= Report(folder.filePath(QStringLiteral("panel.pdf")), true);
        if (argc > 2 && QByteArray(argv[2]) == "--preview") {
            const QString shot = folder.filePath(QStringLiteral("preview.png"));
            page.PreviewCaption = QStringLiteral("Afdrukvoorbeeld");
            page.PreviewMenu = true;
            // The timer has to be set before Preview is called, because its callback looks for the
            // modal window that is up during that call. The picture is taken before Cancel1 is
            // triggered, while the window is still there.
            QTimer::singleShot(500, [&] {
                if (auto* preview =
                        qobject_cast<print::TPrintPreview*>(QApplication::activeModalWidget())) {
                    ok &= Report(shot, preview->grab().save(shot));
                    preview->Cancel1->trigger();
                }
            });
            page.Preview();
        }

        print::PdfCanvas text(folder.filePath(QStringLiteral("text.pdf")));
        print::TPrintText lines(text);
        // The sample mixes style codes, an empty line, a line too long for the page and an {n}
        // followed by text announcing the second page. The check afterwards expects exactly two
        // pages, so extra lines that spill over would be reported as FAILED.
        lines.PrintLines({QStringLiteral("{b1}{u1}Overzicht van rekenkaart 3{u0}{b0}"), QString(),
                          QStringLiteral("Optellen tot 20{z5}12 sommen"),
                          QStringLiteral("Aftrekken tot 20{z5}{i1}8 sommen{i0}"),
                          QStringLiteral("Tafel{p2}van 7{p4}van 8"),
                          QStringLiteral("Een heel lange regel die niet op de bladzijde past en "
                                         "daarom midden in een woord op de volgende regel "
                                         "verdergaat, zoals de printer dat altijd deed."),
                          QStringLiteral("{n}"), QStringLiteral("Tweede bladzijde.")},
                         QStringLiteral("Rekenkaart"));
        ok &= Report(folder.filePath(QStringLiteral("text.pdf")), text.pageCount() == 2);

        print::PdfCanvas table(folder.filePath(QStringLiteral("table.pdf")));
        print::PrintDataSet(table, SampleRows(), QStringLiteral("Leerlingen en scores"),
                            QStringLiteral("Vennolt"));
        ok &= Report(folder.filePath(QStringLiteral("table.pdf")), table.pageCount() >= 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return ok ? 0 : 1;
}
