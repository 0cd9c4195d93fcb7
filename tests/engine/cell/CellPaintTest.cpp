/*
 * Checks what cells store and what they paint, with no mouse or keyboard input. The first tests
 * read values back from cells: defaults, text, variables and lookups among siblings. The paint
 * tests put cells on a host widget, set properties, render the host to an image and compare chosen
 * pixels; an image is a snapshot, so a changed property needs a new render. Properties stay set
 * from one step of a test to the next, so the order of the steps matters. Text is checked by the
 * bounds of its ink, with some slack because fonts differ.
 */
#include "tests/engine/cell/CellTestSupport.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

// Other tests lean on these values without setting them: the line width of 1 in the picture
// positions, ProgressBarMax of 10 in the bar lengths, and the centred, transparent picture.
TEST(CellModel, NewCellDefaults) {
    TWordBankCell cell;
    EXPECT_EQ(cell.geometry(), QRect(50, 50, 75, 50));
    EXPECT_EQ(cell.BackColor(), clWhite);
    EXPECT_EQ(cell.LineColor(), clBlack);
    EXPECT_EQ(cell.LineWidth(), 1);
    EXPECT_EQ(cell.MoveSpeed(), 5);
    EXPECT_EQ(cell.MoveStep(), 3);
    EXPECT_EQ(cell.ProgressBarMax(), 10);
    EXPECT_EQ(cell.ImageAlign(), iaCenterCenter);
    EXPECT_TRUE(cell.TransparentPicture());
    EXPECT_TRUE(cell.PermanentTrackLine());
    EXPECT_EQ(cell.cursor().shape(), Qt::PointingHandCursor);
}

TEST(CellModel, AnswerSlotIsKeptButNeverShown) {
    TWordBankCell cell;
    // Outer spaces are trimmed and the part in brackets is cut from the shown text, but the space
    // before the bracket stays: "7 + 5 = ".
    cell.SetCellText("  7 + 5 = [12]  ");
    EXPECT_EQ(cell.CellText(), "7 + 5 = ");
    EXPECT_EQ(cell.OrgCellText(), "7 + 5 = [12]");
    cell.SetCellText("3 + 4 = [7]");
    EXPECT_EQ(cell.CellText(), "3 + 4 = ");
    // OrgCellText keeps the first text given and ignores later ones until Reset, which empties the
    // shown text and lets the next text become the original.
    EXPECT_EQ(cell.OrgCellText(), "7 + 5 = [12]");
    cell.Reset();
    EXPECT_EQ(cell.CellText(), "");
    cell.SetCellText("3 + 4 = [7]");
    EXPECT_EQ(cell.OrgCellText(), "3 + 4 = [7]");
    // A "[" without a "]" after it is shown unchanged.
    TWordBankCell open;
    open.SetCellText("a ] b [ c");
    EXPECT_EQ(open.CellText(), "a ] b [ c");
}

TEST(CellModel, VariablesAndNumbers) {
    TWordBankCell cell;
    cell.SetVar("Score", "12");
    cell.SetVar("score", "13");
    cell.SetVar("half", "2.5");
    // Names are compared without regard to case. Setting "score" replaces the value of "Score" in
    // place and keeps the first spelling.
    EXPECT_EQ(cell.Vars(), (QStringList{"Score=13", "half=2.5"}));
    EXPECT_EQ(cell.GetVarAsInteger("SCORE"), 13);
    // A value that is not a whole number gives 0, just like a missing one; "2.5" is not cut to 2.
    // A caller cannot tell these from a stored 0.
    EXPECT_EQ(cell.GetVarAsInteger("half"), 0);
    EXPECT_EQ(cell.GetVarAsInteger("missing"), 0);
    EXPECT_EQ(cell.GetVar("missing"), "");
    cell.SetCellText("42");
    EXPECT_EQ(cell.CellTextAsInteger(), 42);
    cell.SetItems({"a", "b"});
    // An empty list is ignored, so SetItems cannot be used to clear the items.
    cell.SetItems({});
    EXPECT_EQ(cell.Items(), (QStringList{"a", "b"}));
}

TEST(CellLookups, FirstInChildOrderWinsAndStackingFollowsIt) {
    auto host = makeHost();
    auto* first = addCell(host.get(), "", {0, 0, 10, 10});
    auto* second = addCell(host.get(), "", {0, 0, 10, 10});
    auto* seven = addCell(host.get(), "Zeven", {0, 0, 10, 10});
    first->setObjectName("eerste");
    seven->SetTag(7);
    // An empty ID is searched for like any other. The search covers all children of the panel, the
    // calling cell included, and the first match wins.
    EXPECT_EQ(second->FindCellByID(""), first);
    EXPECT_EQ(first->FindCellByID("zEVEN"), seven);
    EXPECT_EQ(first->FindCellByID("missing"), nullptr);
    EXPECT_EQ(first->FindCellByTag(7), seven);
    EXPECT_EQ(seven->FindCellByName("EERSTE"), first);

    // The other panel is searched when it is given.
    QWidget other;
    auto* elsewhere = addCell(&other, "Zeven", {0, 0, 5, 5});
    EXPECT_EQ(first->FindCellByID("zeven", &other), elsewhere);

    // Qt's raise() moves a widget to the end of its parent's child list. The stacking order and
    // the search order are the same list, so the other cell with an empty ID is now found first.
    first->raise();
    EXPECT_EQ(second->FindCellByID(""), second);

    auto* twelve = addCell(host.get(), "12", {0, 0, 5, 5});
    // The numbers are matched to IDs as text, 12 to "12". No cell has the ID 99, and that number
    // is passed over.
    first->EnableCells({12, 99}, false);
    EXPECT_FALSE(twelve->isEnabled());
}

TEST(CellPaint, FillAndFrame) {
    auto host = makeHost();
    auto* cell = addCell(host.get(), "a", {10, 10, 40, 30});
    cell->SetBackColor(clRed);
    cell->SetLineColor(clBlue);
    // The cell covers x 10 to 49 and y 10 to 39, so the two blue checks below are its outermost
    // corners and (50, 40) is the first pixel beyond.
    QImage image = render(host.get());
    EXPECT_EQ(bgrAt(image, 10, 10), clBlue);
    EXPECT_EQ(bgrAt(image, 49, 39), clBlue);
    EXPECT_EQ(bgrAt(image, 11, 11), clRed);
    EXPECT_EQ(bgrAt(image, 50, 40), clSilver); // outside the cell

    // A wide solid frame stays inside the cell.
    cell->SetLineWidth(3);
    image = render(host.get());
    // Three pixels of frame take 10 to 12 on the near sides and 47 to 49 and 37 to 39 on the far
    // ones; (13, 13) is the first pixel of the fill.
    EXPECT_EQ(bgrAt(image, 12, 12), clBlue);
    EXPECT_EQ(bgrAt(image, 47, 37), clBlue);
    EXPECT_EQ(bgrAt(image, 13, 13), clRed);
    EXPECT_EQ(bgrAt(image, 50, 25), clSilver);

    // No frame at all, and no background: the parent shows through.
    cell->SetLineStyle(psClear);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 10, 10), clRed);
    cell->SetTransparentBackColor(true);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 25, 25), clSilver);

    // A tab open to the right: its right edge takes the back colour.
    cell->SetTransparentBackColor(false);
    cell->SetLineStyle(psSolid);
    cell->SetLineWidth(1);
    cell->SetLeftTab(true);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 49, 25), clRed);
    EXPECT_EQ(bgrAt(image, 10, 25), clBlue);

    // The sunken frame: grey at the top left, white at the bottom right.
    cell->SetLeftTab(false);
    cell->SetLineStyle(psInsideFrame);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 10, 20), clGray);
    EXPECT_EQ(bgrAt(image, 49, 20), clWhite);
    EXPECT_EQ(bgrAt(image, 30, 39), clWhite);
    EXPECT_EQ(bgrAt(image, 30, 25), clRed);
}

TEST(CellPaint, RoundedCornersLeaveTheCornersToTheParent) {
    auto host = makeHost();
    auto* cell = addCell(host.get(), "a", {10, 10, 100, 50});
    cell->SetBackColor(clWhite);
    cell->SetLineColor(0x69D200);
    cell->SetRoundedCorners(true);
    cell->SetRoundCornerWidth(20);
    cell->SetRoundCornerHeight(20);
    const QImage image = render(host.get());
    EXPECT_EQ(bgrAt(image, 10, 10), clSilver);
    EXPECT_EQ(bgrAt(image, 60, 35), clWhite);
    // (60, 10) is in the middle of the top edge, well away from the rounded corners, so the frame
    // must show there.
    EXPECT_EQ(bgrAt(image, 60, 10), TColor(0x69D200));
}

TEST(CellPaint, SiblingsShowThroughAndLaterChildrenPaintOnTop) {
    auto host = makeHost();
    auto* below = addCell(host.get(), "below", {10, 10, 40, 40});
    below->SetBackColor(clBlue);
    auto* above = addCell(host.get(), "above", {30, 30, 40, 40});
    above->SetBackColor(clRed);
    QImage image = render(host.get());
    // The cells share the square from (30, 30) to (49, 49), so (40, 40) shows which of them is
    // painted last.
    EXPECT_EQ(bgrAt(image, 40, 40), clRed);
    below->raise();
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 40, 40), clBlue);
    above->raise();
    above->SetTransparentBackColor(true);
    image = render(host.get());
    // The upper cell is on top again but has no background, so the sibling below shows through at
    // (40, 40). At (60, 60), outside that sibling, the host does.
    EXPECT_EQ(bgrAt(image, 40, 40), clBlue);
    EXPECT_EQ(bgrAt(image, 60, 60), clSilver);
}

TEST(CellPaint, TextIsPlacedByItsAlignment) {
    // On a white host and without a frame, the text is the only ink in the image.
    auto host = makeHost(400, 300, clWhite);
    auto* cell = addCell(host.get(), "t", {0, 0, 200, 100});
    cell->SetLineStyle(psClear);
    cell->SetCellText("WWW");
    const QFontMetrics metrics(cell->font());
    const int tw = metrics.horizontalAdvance("WWW");
    const QRect area(0, 0, 200, 100);

    QRect ink = inkBounds(render(host.get()), area);
    EXPECT_NEAR(ink.left(), 1, 2); // top left: one pixel in
    // A capital starts below the top of its text line by the ascent less the capital height, and
    // this depends on the font. That gap is therefore part of the tolerance.
    EXPECT_NEAR(ink.top(), 1, metrics.ascent() - metrics.capHeight() + 2);

    cell->SetCellTextHMarge(40);
    cell->SetCellTextVMarge(15);
    ink = inkBounds(render(host.get()), area);
    EXPECT_NEAR(ink.left(), 41, 2);
    EXPECT_GT(ink.top(), 15);

    cell->SetCellTextHMarge(0);
    cell->SetCellTextVMarge(0);
    cell->SetTextAlign(taCenterCenter);
    ink = inkBounds(render(host.get()), area);
    EXPECT_NEAR(ink.center().x(), 100, 2);
    EXPECT_NEAR(ink.left(), 100 - tw / 2, 2);

    cell->SetTextAlign(taBottomRight);
    ink = inkBounds(render(host.get()), area);
    // The last column is 199, and one pixel is kept free at the edge, which gives 198.
    EXPECT_NEAR(ink.right(), 200 - 1 - 1, 2);
    EXPECT_LE(ink.bottom(), 100 - 1);
    EXPECT_GT(ink.bottom(), 100 - metrics.height());

    cell->SetTextVisible(false);
    EXPECT_TRUE(inkBounds(render(host.get()), area).isEmpty());
}

TEST(CellPaint, DisabledTextTurnsGreyOnlyWhenAsked) {
    auto host = makeHost(200, 100, clWhite);
    auto* cell = addCell(host.get(), "t", {0, 0, 200, 100});
    cell->SetLineStyle(psClear);
    QFont bold = cell->font();
    // A large bold "I" has a stem several pixels wide, so its middle pixel has the pure font
    // colour and not a blend from smoothed edges.
    bold.setPixelSize(40);
    bold.setBold(true);
    cell->setFont(bold);
    cell->SetCellText("I");
    cell->SetTextAlign(taCenterCenter);
    cell->SetFontColor(clRed);
    cell->setEnabled(false);
    QImage image = render(host.get());
    const QPoint middle = inkBounds(image, image.rect(), 200).center();
    EXPECT_EQ(bgrAt(image, middle.x(), middle.y()), clRed);
    cell->SetColorFontDisabled(true);
    image = render(host.get());
    // The text does not move between the renders, so the point found in the first image still lies
    // on the stem.
    EXPECT_EQ(bgrAt(image, middle.x(), middle.y()), clGray);
}

TEST(CellPaint, ProgressBar) {
    auto host = makeHost(200, 100, clWhite);
    auto* cell = addCell(host.get(), "p", {0, 0, 100, 40});
    cell->SetLineStyle(psClear);
    cell->SetBackColor(clWhite);
    cell->SetProgressBar(true);
    cell->SetProgressBarColor(clGreen);
    // 5 of the default maximum of 10 fills half the width, pixels 0 to 49. The bar takes the
    // bottom rows, 35 to 39.
    cell->SetProgressBarPosition(5);
    QImage image = render(host.get());
    EXPECT_EQ(bgrAt(image, 25, 37), clGreen);
    EXPECT_EQ(bgrAt(image, 75, 37), clWhite);
    EXPECT_EQ(bgrAt(image, 70, 34), clWhite); // the bar is 5 pixels high
    // 100 / 10 puts the first tick at x = 10. The filled part already covers that column, so ticks
    // are painted over the bar.
    EXPECT_EQ(bgrAt(image, 10, 36), clGray);  // the first tick at Width / Max
    // Past the maximum the whole bar turns red, from end to end, and keeps its height. The points
    // read below lie between the ticks.
    cell->SetProgressBarPosition(12);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 95, 37), clRed);
    EXPECT_EQ(bgrAt(image, 5, 37), clRed);
    EXPECT_EQ(bgrAt(image, 5, 34), clWhite);
}

class CellPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // 20 x 10: magenta ground (the bottom-left pixel) with a green block in the middle.
        QImage bitmap(20, 10, QImage::Format_RGB32);
        bitmap.fill(QColor(255, 0, 255));
        // The temporary painter is destroyed at the end of this statement, so the drawing is
        // finished before the bitmap is saved. The block covers x 5 to 14 and y 2 to 7.
        QPainter(&bitmap).fillRect(QRect(5, 2, 10, 6), QColor(0, 128, 0));
        bmpPath_ = dir_.filePath("teken.bmp");
        ASSERT_TRUE(bitmap.save(bmpPath_, "BMP"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(QColor(0, 0, 255));
        // The extension is in capitals on purpose: the tests expect the picture to load whatever
        // the case of its extension.
        jpgPath_ = dir_.filePath("foto.JPG");
        ASSERT_TRUE(photo.save(jpgPath_, "JPEG", 95));
    }
    QTemporaryDir dir_;
    QString bmpPath_;
    QString jpgPath_;
};

TEST_F(CellPictures, TransparentBitmapPlacedByAlignment) {
    auto host = makeHost(200, 100, clWhite);
    auto* cell = addCell(host.get(), "b", {0, 0, 60, 40});
    cell->SetBackColor(clYellow);
    cell->SetImageFileName(bmpPath_);
    ASSERT_EQ(cell->Picture().size(), QSize(20, 10));
    // Centred: x = 30 - 10 = 20, y = 20 - 5 = 15; the magenta ground is see-through.
    QImage image = render(host.get());
    EXPECT_EQ(bgrAt(image, 30, 20), clGreen);
    // (21, 16) is pixel (1, 1) of the picture, part of the magenta ground, so the cell's yellow
    // shows until transparency is switched off.
    EXPECT_EQ(bgrAt(image, 21, 16), clYellow);
    cell->SetTransparentPicture(false);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 21, 16), clFuchsia);
    // Top left inside the frame, moved by the margins.
    cell->SetImageAlign(iaTopLeft);
    cell->SetImageHMarge(4);
    cell->SetImageVMarge(2);
    image = render(host.get());
    // Frame 1 plus margins 4 and 2 put the picture's first pixel at (5, 3); one column to the left
    // is still the cell. The green check reads picture pixel (6, 3), inside the block.
    EXPECT_EQ(bgrAt(image, 5, 3), clFuchsia);
    EXPECT_EQ(bgrAt(image, 4, 3), clYellow);
    EXPECT_EQ(bgrAt(image, 1 + 4 + 6, 1 + 2 + 3), clGreen);
    // Bottom right.
    cell->SetImageAlign(iaBottomRight);
    image = render(host.get());
    // At the right and bottom the same margins count inwards. The picture starts at (35, 27) and
    // ends at (54, 36), so (55, 37) is just past it.
    EXPECT_EQ(bgrAt(image, 60 - 20 - 1 - 4, 40 - 10 - 1 - 2), clFuchsia);
    EXPECT_EQ(bgrAt(image, 60 - 1 - 4, 40 - 1 - 2), clYellow);
    // Stretched over the inside of the frame.
    cell->SetStretchPicture(true);
    cell->SetTransparentPicture(true);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 30, 20), clGreen);
    EXPECT_EQ(bgrAt(image, 3, 3), clYellow);
    cell->SetImageVisible(false);
    image = render(host.get());
    EXPECT_EQ(bgrAt(image, 30, 20), clYellow);
}

TEST_F(CellPictures, JpegAndStretchingCell) {
    TWordBankCell clear;
    clear.SetLineStyle(psClear);
    clear.SetStretchCell(true);
    clear.SetImageFileName(jpgPath_);
    ASSERT_EQ(clear.Picture().size(), QSize(40, 30));
    // The line width is added on both sides even when no frame is drawn: 40 + 2 x 1 by 30 + 2 x 1.
    // With a width of 3 below, that becomes 46 x 36.
    EXPECT_EQ(clear.size(), QSize(42, 32));

    auto screen = makeHost();
    TWordBankCell& cell = *addCell(screen.get(), "s", {0, 0, 75, 50});
    cell.SetLineWidth(3);
    cell.SetStretchCell(true);
    cell.SetImageFileName(jpgPath_);
    EXPECT_EQ(cell.size(), QSize(46, 36));
    // A shown cell that is given another size takes its picture's size again.
    screen->show();
    // Qt holds back the resize event of a hidden widget until it is shown, so the host must be
    // visible for the cell to react here.
    cell.resize(80, 80);
    EXPECT_EQ(cell.size(), QSize(46, 36));
    // With this flag the cell keeps the size it is given, even though StretchCell is still on.
    cell.SetIgnoreXYWH(true);
    cell.resize(10, 10);
    EXPECT_EQ(cell.size(), QSize(10, 10));

    auto host = makeHost(100, 100, clWhite);
    auto* shown = addCell(host.get(), "j", {0, 0, 60, 50});
    shown->SetTransparentPicture(false);
    shown->SetImageFileName(jpgPath_);
    const QColor centre = QColor::fromRgb(render(host.get()).pixel(30, 25));
    // JPEG compression changes colours slightly, so the blue is checked with limits and not for an
    // exact value.
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 50);
}

TEST_F(CellPictures, MissingFileKeepsThePicture) {
    TWordBankCell cell;
    cell.SetImageFileName(bmpPath_);
    cell.SetImageFileName(dir_.filePath("weg.bmp"));
    // The new name is stored although nothing was loaded, so the name and the picture can disagree
    // after a failed load.
    EXPECT_EQ(cell.ImageFileName(), dir_.filePath("weg.bmp"));
    EXPECT_EQ(cell.Picture().size(), QSize(20, 10));
}

} // namespace
