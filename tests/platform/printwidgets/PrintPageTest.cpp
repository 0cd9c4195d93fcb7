/*
 * Checks how TPrintPage turns a tree of widgets into drawing calls, by printing to a
 * RecordingCanvas and comparing what it recorded with coordinates worked out by hand. A test adds
 * controls to the fixture's sheet, prints once and asks the canvas for its operations by kind.
 * Tests that need other tags or several runs build a page and canvas for each run, so that
 * recordings do not mix. The last two tests go through PrintWithDialog instead, where the dialog
 * supplies the canvas.
 */
#include "platform/printwidgets/PrintPage.h"
#include "engine/cell/WordBankCell.h"
#include "engine/print/CellPrinting.h"
#include "platform/print/PrintError.h"
#include "platform/print/RecordingCanvas.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/ui/Shapes.h"
#include "tests/platform/printwidgets/PdfProbe.h"
#include "tests/support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vnt::print {
namespace {

// A worksheet as the forms build it: a panel of 600 x 848 screen pixels on a form that is
// never shown, printed on a page of 4800 x 6784 printer pixels (8 times larger).
class PrintPageTest : public testing::Test {
protected:
    // The printer only points at the sheet, which belongs to the form. Members are destroyed in
    // reverse order, so the printer is gone before the form deletes the sheet.
    PrintPageTest() {
        sheet = new QWidget(&form);
        sheet->setGeometry(0, 0, 600, 848);
        printer.PrintControl = sheet;
    }

    // The Qt parent owns the new control, so no test deletes one. Bounds are relative to that
    // parent, the sheet unless another is given. The dynamic property Tag is what the printer goes
    // by when it chooses what to print.
    template <class T> T* add(const QRect& bounds, int tag = 0, QWidget* parent = nullptr) {
        auto* control = new T(parent ? parent : sheet);
        control->setGeometry(bounds);
        control->setProperty("Tag", tag);
        return control;
    }

    QLabel* label(const QString& text, const QRect& bounds, int tag = 0,
                  QWidget* parent = nullptr) {
        auto* control = add<QLabel>(bounds, tag, parent);
        control->setText(text);
        return control;
    }

    RecordingCanvas& print() {
        printer.Print(canvas);
        return canvas;
    }

    QWidget form;
    QWidget* sheet;
    TPrintPage printer;
    RecordingCanvas canvas{QSize(4800, 6784), 600};
};

TEST_F(PrintPageTest, APanelIsStretchedToThePageWithLinesAsWideAsTheScale) {
    QLabel* name = label(QStringLiteral("Naam:"), QRect(10, 20, 100, 30));
    name->setAlignment(Qt::AlignRight);
    print();
    EXPECT_EQ(printer.ScaleX(), 8);
    EXPECT_EQ(printer.ScaleY(), 8);
    EXPECT_EQ(printer.PenX(), 8);
    const QList<CanvasOp> texts = canvas.ops(CanvasOp::TextInRect);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].text, QStringLiteral("Naam:"));
    // Left is 10 x 8 = 80, top 20 x 8 = 160 and height 30 x 8 = 240. The width is 100 x 8 = 800
    // plus 3 pixels that text gets extra on its right.
    EXPECT_EQ(texts[0].rect, QRect(80, 160, 803, 240));
    EXPECT_TRUE(texts[0].flags & Qt::AlignRight);
    EXPECT_TRUE(texts[0].flags & Qt::TextWordWrap);
    // QFontInfo gives the pixel size in use even for a font set in points, where QFont::pixelSize
    // would give -1.
    EXPECT_EQ(texts[0].font.pixelSize(), QFontInfo(name->font()).pixelSize() * 8);
    EXPECT_EQ(texts[0].pen.width(), 8);
    EXPECT_EQ(canvas.pageCount(), 1);
    EXPECT_EQ(canvas.documentsEnded(), 1);
}

// Every product of a length and a scale is rounded halves to even, the pen width too.
TEST_F(PrintPageTest, ScaledLengthsRoundHalvesToEven) {
    // A sheet of 100 on a canvas of 250 gives a scale of exactly 2.5, so odd lengths end in a
    // half. Rounding halves up would turn 2.5 into 3 and 12.5 into 13; 7.5 becomes 8 either way.
    sheet->resize(100, 100);
    label(QStringLiteral("x"), QRect(1, 3, 2, 2));
    RecordingCanvas small{QSize(250, 250), 60};
    printer.Print(small);
    EXPECT_EQ(printer.PenX(), 2);
    const QRect drawn = small.ops(CanvasOp::TextInRect)[0].rect;
    // 1 x 2.5 = 2.5 -> 2, 3 x 2.5 = 7.5 -> 8, 3 x 2.5 -> 8 (+3), 5 x 2.5 = 12.5 -> 12.
    EXPECT_EQ(drawn, QRect(QPoint(2, 8), QPoint(8 + 3 - 1, 12 - 1)));
}

// A tag of -1 is left out even though it has all bits set. For the other rows every bit of
// PrintTags must be in the tag: with PrintTags 6, tag 7 has both bits and is drawn, while tag 2
// has only one of them and is not. PrintTags 0 asks for no bits, so tag 5 passes.
TEST_F(PrintPageTest, TagsChooseWhatIsPrinted) {
    struct Case {
        int printTags;
        int tag;
        bool drawn;
    };
    for (const Case& c :
         {Case{0, 0, true}, Case{0, 5, true}, Case{0, -1, false}, Case{2, 3, true},
          Case{2, 1, false}, Case{2, -1, false}, Case{6, 7, true}, Case{6, 2, false}}) {
        QWidget page;
        page.resize(600, 848);
        auto* text = new QLabel(QStringLiteral("x"), &page);
        text->setProperty("Tag", c.tag);
        TPrintPage tagged;
        tagged.PrintControl = &page;
        tagged.PrintTags = c.printTags;
        RecordingCanvas target;
        tagged.Print(target);
        EXPECT_EQ(target.texts().size(), c.drawn ? 1 : 0)
            << "PrintTags " << c.printTags << " Tag " << c.tag;
    }
}

// The form was never shown; what decides is the control's own hidden flag.
TEST_F(PrintPageTest, OnlyAnExplicitlyHiddenControlIsLeftOut) {
    label(QStringLiteral("getoond"), QRect(0, 0, 50, 20));
    label(QStringLiteral("verborgen"), QRect(0, 30, 50, 20))->hide();
    // A stacked widget hides the page it leaves. Neither label on the pages is hidden itself, so
    // blad 1 can only be missing because a hidden parent takes its children with it.
    auto* stack = add<QStackedWidget>(QRect(0, 100, 300, 300));
    auto* first = new QWidget;
    auto* second = new QWidget;
    stack->addWidget(first);
    stack->addWidget(second);
    label(QStringLiteral("blad 1"), QRect(0, 0, 50, 20), 0, first);
    label(QStringLiteral("blad 2"), QRect(0, 0, 50, 20), 0, second);
    stack->setCurrentIndex(1);
    print();
    EXPECT_EQ(canvas.texts(), QStringList({"getoond", "blad 2"}));
}

// Children of panels and group boxes land at their place on the page: the panel's
// position plus their own, never as if the panel stood at the page's corner.
TEST_F(PrintPageTest, NestedControlsLandAtTheirPlaceOnThePage) {
    // The offsets of all parents are added up before scaling: diep lies at 300 + 10 + 5 = 315 and
    // 400 + 100 + 30 = 530, and that sum is multiplied by 8.
    auto* panel = add<QFrame>(QRect(300, 400, 200, 200));
    panel->setFrameShape(QFrame::Box);
    label(QStringLiteral("binnen"), QRect(10, 10, 50, 20), 0, panel);
    auto* picture = add<QLabel>(QRect(20, 40, 16, 16), 0, panel);
    QPixmap pixels(16, 16);
    pixels.fill(Qt::red);
    picture->setPixmap(pixels);
    auto* group = add<QGroupBox>(QRect(10, 100, 150, 80), 0, panel);
    group->setTitle(QStringLiteral("Groep"));
    label(QStringLiteral("diep"), QRect(5, 30, 40, 20), 0, group);
    print();
    const QList<CanvasOp> texts = canvas.ops(CanvasOp::TextInRect);
    // Only two: the picture label has no text, and the group's title is drawn by another kind of
    // call, which is why it is looked for in texts() at the end.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].rect.topLeft(), QPoint(310 * 8, 410 * 8));
    EXPECT_EQ(texts[1].rect.topLeft(), QPoint(315 * 8, 530 * 8));
    const QList<CanvasOp> images = canvas.ops(CanvasOp::Image);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].rect, QRect(320 * 8, 440 * 8, 128, 128));
    // The panel's border: two corner lines kept a pen width inside its outer edges (right
    // and bottom exclusive); the group box's frame ends on its outer edges too.
    const QList<CanvasOp> lines = canvas.ops(CanvasOp::Polyline);
    // Two polylines come from the panel and then one from the group box inside it. The panel's
    // outer edges are (300 + 200) x 8 = 4000 and (400 + 200) x 8 = 4800, so its lines run at 3992
    // and 4792.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].points.first(), QPoint(300 * 8 + 8, 600 * 8 - 8));
    EXPECT_EQ(lines[1].points[1], QPoint(500 * 8 - 8, 600 * 8 - 8));
    EXPECT_EQ(lines[2].points[1].x(), (300 + 10 + 150) * 8 - 8) << "group box frame, right";
    EXPECT_EQ(lines[2].points[2].y(), (400 + 100 + 80) * 8 - 8) << "group box frame, bottom";
    EXPECT_EQ(canvas.texts().contains(QStringLiteral("Groep")), true);
}

TEST_F(PrintPageTest, ATickedCheckBoxPrintsItsTickAndAnUntickedOneOnlyItsBox) {
    for (bool ticked : {true, false}) {
        RecordingCanvas target{QSize(4800, 6784), 600};
        QWidget page;
        page.resize(600, 848);
        auto* box = new QCheckBox(QStringLiteral("Klaar"), &page);
        box->setGeometry(100, 100, 120, 20);
        box->setChecked(ticked);
        TPrintPage boxes;
        boxes.PrintControl = &page;
        boxes.Print(target);
        const QList<CanvasOp> squares = target.ops(CanvasOp::Rect);
        ASSERT_EQ(squares.size(), 1);
        // The square stands in the middle of the control's scaled height: 20 x 8 = 160 less 96
        // leaves 64, so it starts 32 below the top, at 832.
        EXPECT_EQ(squares[0].rect, QRect(800, 800 + (160 - 96) / 2, 96, 96));
        const QList<CanvasOp> ticks = target.ops(CanvasOp::Polyline);
        EXPECT_EQ(ticks.size(), ticked ? 1 : 0);
        if (ticked) {
            // The tick's pen is twice the usual 8. It starts one usual pen inside the left edge
            // and halfway down the square, at 880, goes down to 912 and ends near the top right
            // corner, at (888, 840).
            EXPECT_EQ(ticks[0].pen.width(), 16);
            EXPECT_EQ(ticks[0].points.first(), QPoint(808, 832 + 48));
            // To the box's outer right edge less a pen, and its outer bottom less two.
            EXPECT_EQ(ticks[0].points[1].y(), 832 + 96 - 16);
            EXPECT_EQ(ticks[0].points[2], QPoint(800 + 96 - 8, 832 + 8));
        }
        ASSERT_EQ(target.texts(), QStringList({"Klaar"}));
        EXPECT_EQ(target.ops(CanvasOp::TextInRect)[0].rect.left(), 800 + 96 + 16);
    }
}

// Each kind of control leaves its own drawing calls.
TEST_F(PrintPageTest, EachControlClassDrawsItsParts) {
    auto* memo = add<QPlainTextEdit>(QRect(0, 0, 100, 60));
    memo->setPlainText(QStringLiteral("regel 1\nregel 2"));
    auto* edit = add<QLineEdit>(QRect(0, 70, 100, 20));
    edit->setText(QStringLiteral("invoer"));
    auto* combo = add<QComboBox>(QRect(0, 100, 100, 20));
    combo->addItems({QStringLiteral("keuze")});
    auto* circle = add<TShape>(QRect(0, 130, 100, 50));
    circle->SetShape(TShape::stCircle);
    auto* rounded = add<TShape>(QRect(0, 190, 100, 40));
    rounded->SetShape(TShape::stRoundRect);
    add<TBevel>(QRect(0, 240, 100, 2))->SetShape(TBevel::bsTopLine);
    auto* grid = add<QTableWidget>(QRect(0, 250, 300, 200));
    grid->setRowCount(2);
    grid->setColumnCount(2);
    grid->setHorizontalHeaderLabels({QStringLiteral("Som"), QStringLiteral("Antwoord")});
    grid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("12")));
    grid->verticalHeader()->hide();
    print();

    // The grid is printed column by column, the heading first and then the two rows. Cells without
    // an item still give an empty text, so Som is followed by two blanks and 12 comes last.
    EXPECT_EQ(canvas.texts(), QStringList({"regel 1\nregel 2", "invoer", "keuze", "Som", "", "",
                                           "Antwoord", "", "12"}));
    const QList<CanvasOp> ellipses = canvas.ops(CanvasOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1);
    // The shape is 800 by 400 on paper, so the circle takes 400 and moves right by (800 - 400) / 2
    // = 200; its top is 130 x 8 = 1040.
    EXPECT_EQ(ellipses[0].rect, QRect(200, 1040, 400, 400)); // largest square, centred
    const QList<CanvasOp> roundRects = canvas.ops(CanvasOp::RoundedRect);
    ASSERT_EQ(roundRects.size(), 1);
    EXPECT_EQ(roundRects[0].radius, 320 / 4);
    // Only the bevel may draw with Line; frames and the grid have to use other calls for this
    // count to hold.
    EXPECT_EQ(canvas.ops(CanvasOp::Line).size(), 1);
    // The grid's header row is its fixed row, filled with the fixed colour.
    EXPECT_EQ(canvas.ops(CanvasOp::Fill).size(), 2);
    EXPECT_EQ(canvas.ops(CanvasOp::Fill)[0].color, grid->palette().color(QPalette::Button));
}

TEST_F(PrintPageTest, CellsPrintTheirTextAndPicture) {
    RegisterCellPrinting();
    auto* cell = new TWordBankCell(sheet);
    cell->setGeometry(50, 60, 100, 40);
    cell->SetCellText(QStringLiteral("7 x 8 ="));
    cell->SetTextAlign(taTopRight);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    cell->SetPicture(picture);
    auto* hidden = new TWordBankCell(sheet);
    hidden->SetCellText(QStringLiteral("niet"));
    hidden->SetTag(-1);
    print();
    EXPECT_EQ(canvas.texts(), QStringList({"7 x 8 ="}));
    const CanvasOp text = canvas.ops(CanvasOp::TextInRect)[0];
    EXPECT_EQ(text.rect, QRect(400, 480, 803, 320));
    EXPECT_TRUE(text.flags & Qt::AlignRight);
    ASSERT_EQ(canvas.ops(CanvasOp::Image).size(), 1);
}

TEST_F(PrintPageTest, CellsPrintTheirTextWhereTheirAlignmentPutsIt) {
    RegisterCellPrinting();
    const struct {
        TTextAlign align;
        int flags;
    } cases[] = {{taCenterCenter, Qt::AlignHCenter | Qt::AlignVCenter},
                 {taBottomRight, Qt::AlignRight | Qt::AlignBottom},
                 {taTopCenter, Qt::AlignHCenter | Qt::AlignTop}};
    // The three cells lie on top of each other. Position plays no part: the texts are matched to
    // the cases by the order in which the cells were made.
    for (const auto& c : cases) {
        auto* cell = new TWordBankCell(sheet);
        cell->setGeometry(0, 0, 100, 40);
        cell->SetCellText(QStringLiteral("kop"));
        cell->SetTextAlign(c.align);
    }
    print();
    const QList<CanvasOp> texts = canvas.ops(CanvasOp::TextInRect);
    ASSERT_EQ(texts.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[i].flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
                  cases[i].flags);
}

TEST_F(PrintPageTest, PrintStatusIsReportedForEachControlWhilePrinting) {
    QLabel* a = label(QStringLiteral("a"), QRect(0, 0, 10, 10));
    QLabel* b = label(QStringLiteral("b"), QRect(0, 20, 10, 10));
    QList<QWidget*> reported;
    // The callback gets the controls in the order they are printed, and the sheet itself is not
    // among them.
    printer.OnUpdatePrintStatus = [&](QWidget* control) { reported.append(control); };
    print();
    EXPECT_EQ(reported, QList<QWidget*>({a, b}));
}

// Plays a printer that was chosen but cannot begin: the canvas it hands over, owned by the caller
// from then on, is told to fail its begin.
class RefusingDialog final : public PrintDialog {
public:
    std::unique_ptr<PrintCanvas> choose(const QString&) override {
        auto canvas = std::make_unique<RecordingCanvas>();
        canvas->failBegin(true);
        return canvas;
    }
};

TEST_F(PrintPageTest, APrinterThatCannotStartIsToldToTheUser) {
    test::ScriptedPrompter prompter;
    RefusingDialog refusing;
    setPrintDialog(&refusing);
    label(QStringLiteral("x"), QRect(0, 0, 10, 10));
    EXPECT_FALSE(printer.PrintWithDialog());
    // The dialog is local to this test, so the pointer to it is taken back before it goes out of
    // scope. The check above is an EXPECT because a failing ASSERT would return before this line.
    setPrintDialog(nullptr);
    EXPECT_EQ(prompter.messageTexts(), QStringList({"Het afdrukken kon niet worden gestart."}));
}

TEST_F(PrintPageTest, PrintsARealPdfThroughTheDialog) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blad.pdf"));
    // Unlike RefusingDialog it is not handed to setPrintDialog here; timesAsked shows that
    // PrintWithDialog still came to it.
    PdfFileDialog dialog(file);
    label(QStringLiteral("Rekenblad van Sanne"), QRect(20, 20, 300, 30));
    auto* box = add<QCheckBox>(QRect(20, 60, 200, 20));
    box->setText(QStringLiteral("Nagekeken"));
    box->setChecked(true);
    ASSERT_TRUE(printer.PrintWithDialog());
    EXPECT_EQ(dialog.timesAsked(), 1);
    EXPECT_EQ(test::PdfPageCount(file), 1);
    const QString text = test::PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Rekenblad van Sanne"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nagekeken")));
}

} // namespace
} // namespace vnt::print
