// Screens built from tables of cell specs: names, places, looks, the one font rule and the
// event wiring.
#define QTEST_QPA_MOUSE_HANDLING
#include "engine/cell/CellSheet.h"
#include "tests/engine/cell/CellTestSupport.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vnt;
using namespace vnt::test;

namespace {

// A size of 0 or none leaves the pixel size to the style, which gives 13, 19 and 17 for the first
// three rows; cellSum asks for 20 itself. The bracketed 7 is the input slot and is not shown.
constexpr CellSpec kScreen[] = {
    {"cellBack", {8, 8, 300, 200}, &cellstyle::Plain},
    {"btStop", {9, 209, 100, 49}, &cellstyle::StopHelpButton, 0, "Stop"},
    {"cellMenu", {120, 20, 260, 49}, &cellstyle::MenuButton, 0, "Druk je diploma's af."},
    {"cellSum", {120, 80, 329, 59}, &cellstyle::SumInput, 20, "3 + 4 = [7]"},
};

class CellSheetTest : public ::testing::Test {
protected:
    void SetUp() override { host_ = makeHost(640, 480); }
    // Cells are built before their screen shows, as a form builds them.
    void show() {
        // A failing ASSERT here only returns from show(), so the calling test still runs on.
        host_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        // Parks the mouse outside all the cells, so that a later move onto one counts as entering
        // it.
        QTest::mouseMove(host_.get(), QPoint(630, 470));
    }

    ManualClock clock_;
    ScriptedPrompter prompter_;
    std::unique_ptr<QWidget> host_;
};

TEST_F(CellSheetTest, EveryRowBecomesANamedCellWithItsPlaceLookAndText) {
    const CellSheet sheet(host_.get(), kScreen);
    ASSERT_EQ(sheet.cells().size(), 4);
    // Table order is stacking order: a later row paints over an earlier one.
    EXPECT_EQ(TWordBankCell::cellsOf(host_.get()), sheet.cells());

    // The expected looks are written out as plain values instead of being read from the styles, so
    // a changed style shows up here as a failure.
    const struct {
        const char* name;
        QRect geometry;
        TColor line;
        int lineWidth;
        bool rounded;
        TTextAlign align;
        int pixels;
        QString text;
    } cases[] = {
        {"cellBack", {8, 8, 300, 200}, clBlack, 1, false, taTopLeft, 13, ""},
        {"btStop", {9, 209, 100, 49}, clPurple, 3, true, taCenterCenter, 19, "Stop"},
        {"cellMenu",
         {120, 20, 260, 49},
         0x0069D200,
         2,
         true,
         taTopLeft,
         17,
         "Druk je diploma's af."},
        {"cellSum", {120, 80, 329, 59}, clNavy, 2, false, taCenterCenter, 20, "3 + 4 = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWordBankCell* cell = sheet[QString::fromLatin1(c.name)];
        EXPECT_EQ(cell->objectName(), c.name);
        EXPECT_EQ(cell->geometry(), c.geometry);
        EXPECT_EQ(cell->LineColor(), c.line);
        EXPECT_EQ(cell->LineWidth(), c.lineWidth);
        EXPECT_EQ(cell->RoundedCorners(), c.rounded);
        EXPECT_EQ(cell->TextAlign(), c.align);
        EXPECT_EQ(cell->font().pixelSize(), c.pixels);
        EXPECT_EQ(cell->CellText(), c.text);
    }
    EXPECT_TRUE(sheet["cellSum"]->TextInputCell());
    EXPECT_FALSE(sheet["btStop"]->TextInputCell());
    // An unknown name throws, so a mistyped cell name cannot yield a null pointer.
    EXPECT_THROW(sheet["cellMissing"], std::logic_error);
}

TEST_F(CellSheetTest, OneFamilyInPixelsForEveryForm) {
    const QFont font = FormFont(17, true);
    EXPECT_EQ(font.pixelSize(), 17);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(FormFontFamily(), "Liberation Sans");
    // QFont only holds the requested family. QFontInfo tells which font was really matched, so
    // this fails when the family is not installed and another takes its place.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    // The menu texts of the start screen fit their cells at the design's size.
    const CellSheet sheet(host_.get(), kScreen);
    TWordBankCell* menu = sheet["cellMenu"];
    // Text has the cell width less the margin and the line: 260 - 2 = 258 pixels, minus
    // CellTextHMarge().
    const int room = menu->width() - menu->CellTextHMarge() - menu->LineWidth();
    for (const char* text : {"Maak je usb-stick klaar.", "Druk een werkblad af.",
                             "Druk je diploma's af.", "Stop met Vennolt."})
        EXPECT_LE(QFontMetrics(menu->font()).horizontalAdvance(QString::fromUtf8(text)), room)
            << text;
}

TEST_F(CellSheetTest, WiringTablesSetTheHandlersAndHoverComesFromTheStyle) {
    const CellSheet sheet(host_.get(), kScreen);
    QStringList heard;
    // The two rows have different handler types: a click handler gets just the cell, while the
    // handler for finished input also gets the typed text.
    sheet.wire({
        {"btStop", CellEvent::Click, [&](TWordBankCell*) { heard << "stop"; }},
        {"cellSum", [&](TWordBankCell*, const QString& text) { heard << "sum " + text; }},
    });
    show();
    // A row naming a cell that is not on the sheet throws instead of being skipped.
    EXPECT_THROW(sheet.wire({{"btNone", CellEvent::Click, [](TWordBankCell*) {}}}),
                 std::logic_error);

    TWordBankCell* stop = sheet["btStop"];
    // The mouse events go to the host at the cell's place, and Qt finds the cell under that point.
    // geometry() fits as it stands because it is in the parent's coordinates.
    QTest::mouseMove(host_.get(), stop->geometry().center());
    QTest::mouseClick(host_.get(), Qt::LeftButton, {}, stop->geometry().center());
    EXPECT_EQ(heard, QStringList{"stop"});
    // Under the mouse the line takes the hover colour, and back when it leaves.
    EXPECT_EQ(stop->LineColor(), TColor(0x00D37AD0));
    QTest::mouseMove(host_.get(), QPoint(630, 470));
    EXPECT_EQ(stop->LineColor(), clPurple);

    TWordBankCell* sum = sheet["cellSum"];
    // Input has to be started before keys count. The carriage return then ends it, and the handler
    // hears only the typed "7", not the whole sum.
    sum->PrepareInputCell();
    for (QChar key : QStringLiteral("7\r"))
        sum->KeyBoard(key);
    EXPECT_EQ(heard.last(), "sum 7");
}

TEST(CellStyle, HoverScriptsWriteColoursAsScriptsDo) {
    // The first colour is for entering and the second for leaving. Each is written as $ and eight
    // hex digits, so 0x0069D200 becomes $0069D200.
    EXPECT_EQ(HoverScript(clGreen, 0x0069D200),
              QStringList({"onmouseenter;", "ThisCell.LineColor:=$00008000;", "end;",
                           "onmouseleave;", "ThisCell.LineColor:=$0069D200;", "end;"}));
}

} // namespace
