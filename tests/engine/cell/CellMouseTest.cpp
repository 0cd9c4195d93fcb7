// Mouse input goes through the window system, as a pupil's would: Qt routes it to the cell
// under the pointer, grabs it for the pressed cell and makes double clicks itself.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/engine/cell/CellTestSupport.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

// Each test gets its own shown window. gtest runs SetUp, the test body and TearDown in that order
// and destroys the members after that, so both pointer moves still meet a living window.
class CellMouse : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = makeHost(640, 480);
        host_->show();
        // Events sent through the window system need a window that is really on screen. If this
        // ASSERT fails, SetUp ends here and gtest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        // Start each test with the pointer outside every cell.
        QTest::mouseMove(host_.get(), QPoint(630, 470));
    }
    void TearDown() override { QTest::mouseMove(host_.get(), QPoint(630, 470)); }

    QWidget* host() { return host_.get(); }
    void press(QPoint p) { QTest::mousePress(host(), Qt::LeftButton, {}, p); }
    void release(QPoint p) { QTest::mouseRelease(host(), Qt::LeftButton, {}, p); }
    void moveTo(QPoint p) { QTest::mouseMove(host(), p); }
    // A drag in small steps, as a hand would make it.
    void drag(QPoint from, QPoint to, int steps = 8) {
        press(from);
        // Every point is worked out from the start, so rounding does not add up, and i == steps
        // lands exactly on the end point. From (20, 20) to (320, 210) in 8 steps, the first offset
        // is (37.5, 23.75), which QPoint rounds to (38, 24), so the pointer goes to (58, 44).
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        release(to);
    }

    // Members are destroyed in reverse order: the window and the cells on it go first, while the
    // clock and the prompter still exist. Keep host_ last.
    ManualClock clock_;
    ScriptedPrompter prompter_;
    std::unique_ptr<QWidget> host_;
};

TEST_F(CellMouse, HoverScriptChangesTheLineColour) {
    auto* menu = addCell(host(), "menu", {100, 100, 260, 49});
    menu->SetLineColor(0x69D200);
    // One script holds two handlers, each closed by its own "end;". $0069D200 is the same number
    // as the 0x69D200 set above, so leaving the cell restores its first colour.
    menu->SetScriptText({"onmouseenter;", "ThisCell.LineColor:=clGreen;", "end;", "onmouseleave;",
                         "ThisCell.LineColor:=$0069D200;", "end;"});
    int entered = 0;
    menu->OnMouseEnter = [&](TWordBankCell*) { ++entered; };
    moveTo({150, 120});
    EXPECT_EQ(menu->LineColor(), clGreen);
    EXPECT_EQ(entered, 1);
    // x = 100 is the leftmost column of the cell, so this reads the frame itself: the new colour
    // was painted, not just stored.
    EXPECT_EQ(bgrAt(render(host()), 100, 120), clGreen);
    moveTo({50, 50});
    EXPECT_EQ(menu->LineColor(), TColor(0x69D200));

    // A disabled cell ignores the enter but still hears the leave.
    menu->setEnabled(false);
    // Red is the colour of neither script. If it stays, the enter script did not run; if it
    // becomes 0x69D200, the leave script did.
    menu->SetLineColor(clRed);
    moveTo({150, 120});
    EXPECT_EQ(menu->LineColor(), clRed);
    EXPECT_EQ(entered, 1);
    moveTo({50, 50});
    EXPECT_EQ(menu->LineColor(), TColor(0x69D200));
    EXPECT_TRUE(prompter_.messages().isEmpty());
}

TEST_F(CellMouse, DragSnapsToTheGridAndDropsOnTheTarget) {
    auto* target = addCell(host(), "2", {300, 200, 80, 60});
    target->SetMagneticAlign(maCenter);
    auto* card = addCell(host(), "1", {16, 16, 40, 30});
    card->SetCanMove(true);
    QStringList trace;
    traceEvents(card, "card", {"onmousedown", "onmouseup", "onput"}, &trace);
    traceEvents(target, "target", {"oncellenter", "oncellleave", "ondrop"}, &trace);
    QList<QPoint> dragSteps;
    card->OnCellDrag = [&](TWordBankCell*, int x, int y) { dragSteps.append({x, y}); };
    // Expected to stay silent: the trace below has no "card OnDrop". The cell dropped on gets
    // OnDrop, the dragged one gets OnPut.
    card->OnDrop = [&](TWordBankCell*, TWordBankCell*) { trace << "card OnDrop"; };
    target->OnDrop = [&](TWordBankCell* s, TWordBankCell* d) {
        EXPECT_EQ(s, card);
        EXPECT_EQ(d, target);
        trace << "target OnDrop";
    };
    card->OnPut = [&](TWordBankCell* s, TWordBankCell* d) {
        EXPECT_EQ(s, card);
        EXPECT_EQ(d, target);
        trace << "card OnPut";
    };

    drag({20, 20}, {320, 210});
    ASSERT_FALSE(dragSteps.isEmpty());
    // The pointer passes through points such as (58, 44), so multiples of 8 can only come from the
    // cell's own snapping to the grid.
    for (const QPoint& p : dragSteps) {
        EXPECT_EQ(p.x() % 8, 0);
        EXPECT_EQ(p.y() % 8, 0);
    }
    // The whole order matters here. The target is entered during the drag; the release then runs
    // both scripts, onput before ondrop, next both handlers, OnDrop before OnPut, and the card's
    // own onmouseup last. The target is not left, because the card stays on it.
    EXPECT_EQ(trace,
              (QStringList{"card:onmousedown", "target:oncellenter", "card:onput", "target:ondrop",
                           "target OnDrop", "card OnPut", "card:onmouseup"}));
    // After a drop both cells hold the same pair: ActionCell is the dragged card and TargetCell
    // the cell under it, whichever of the two is asked.
    EXPECT_EQ(card->ActionCell(), card);
    EXPECT_EQ(card->TargetCell(), target);
    EXPECT_EQ(target->ActionCell(), card);
    EXPECT_EQ(target->TargetCell(), target);
    // The card glides until the centres meet.
    EXPECT_TRUE(card->IsSelfMoving());
    // Glides run on the manual clock, so one advance finishes the movement without any real
    // waiting.
    clock_.advance(5000);
    // Half the difference in size on each axis: (80 - 40) / 2 = 20 to the right and (60 - 30) / 2
    // = 15 down from the target's corner, which gives (320, 215). This is off the 8-pixel grid, so
    // the magnet is not bound to it.
    EXPECT_EQ(card->pos(), QPoint(300 + 40 - 20, 200 + 30 - 15));
    EXPECT_FALSE(card->IsSelfMoving());

    // Sent back, it leaves the target and glides to where the drag started.
    trace.clear();
    card->SendBack();
    // The leave is traced before the clock moves on, so it belongs to SendBack itself and not to
    // the glide. value(0) gives an empty string for an empty trace, which fails the check without
    // a crash.
    EXPECT_EQ(trace.value(0), "target:oncellleave");
    clock_.advance(5000);
    EXPECT_EQ(card->pos(), QPoint(16, 16));
}

TEST_F(CellMouse, ShortDragIsNoDropAndDropIgnoresTheButton) {
    auto* target = addCell(host(), "2", {40, 16, 80, 60});
    auto* card = addCell(host(), "1", {16, 16, 40, 30});
    card->SetCanMove(true);
    int drops = 0;
    target->OnDrop = [&](TWordBankCell*, TWordBankCell*) { ++drops; };
    // The overlap is noticed on the first drag step, but the card ends where it started.
    drag({20, 20}, {23, 22}, 2);
    // The two cells overlap by 16 x 30 from the start. A pointer move of (3, 2) is less than one
    // grid step, so the card stays at (16, 16), and releasing it there is no drop even though a
    // collision is known.
    EXPECT_EQ(card->IDLastCollision(), "2");
    EXPECT_EQ(card->pos(), QPoint(16, 16));
    EXPECT_EQ(drops, 0);

    // The release of another button drops as well.
    press({20, 20});
    // (24, 8) from the press is three grid steps right and one down, so this time the card has
    // really moved.
    moveTo({44, 28});
    QTest::mousePress(host(), Qt::RightButton, {}, QPoint(44, 28));
    QTest::mouseRelease(host(), Qt::RightButton, {}, QPoint(44, 28));
    EXPECT_EQ(drops, 1);
    release({44, 28});
}

TEST_F(CellMouse, CellsCannotBeDraggedOffTheTopLeft) {
    auto* card = addCell(host(), "1", {16, 16, 40, 30});
    card->SetCanMove(true);
    press({30, 30});
    moveTo({10, 10});
    // 28 pixels left and up from the press would put the card at 16 - 28 = -12 on both axes; it is
    // held at 0.
    moveTo({2, 2});
    EXPECT_EQ(card->pos(), QPoint(0, 0));
    release({2, 2});
    // Without CanMove nothing moves.
    auto* fixed = addCell(host(), "2", {200, 200, 40, 30});
    drag({210, 210}, {300, 300});
    EXPECT_EQ(fixed->pos(), QPoint(200, 200));
}

TEST_F(CellMouse, TopLeftMagnetLinesCardsUp) {
    auto* target = addCell(host(), "bak", {200, 200, 130, 50});
    target->SetMagneticAlign(maTopLeft);
    QList<TWordBankCell*> cards;
    for (int i = 0; i < 4; ++i) {
        auto* card = addCell(host(), QString::number(i + 1), {16 + 48 * i, 16, 40, 30});
        card->SetCanMove(true);
        cards << card;
    }
    // The clock advances inside the loop so that one card has reached its slot before the next is
    // dragged. The slots therefore fill in the order of the list.
    for (TWordBankCell* card : cards) {
        const QPoint grip = card->geometry().center();
        drag(grip, QPoint(260, 215));
        clock_.advance(5000);
    }
    EXPECT_EQ(cards[0]->pos(), QPoint(200, 200));
    EXPECT_EQ(cards[1]->pos(), QPoint(240, 200));
    EXPECT_EQ(cards[2]->pos(), QPoint(280, 200));
    // The target remembers how much of its width is taken: three cards of 40 make 120. A fourth
    // would need 160, and the target is only 130 wide.
    EXPECT_EQ(target->LastMagneticX(), 120);
    // The fourth no longer fits and stays where it was let go.
    const QPoint dropped = cards[3]->pos();
    // (320, 200) would have been the next slot: 200 + 120.
    EXPECT_NE(dropped, QPoint(320, 200));
    EXPECT_FALSE(cards[3]->IsSelfMoving());
}

TEST_F(CellMouse, SimpleDragPicksUpAndPutsDownWithClicks) {
    auto* target = addCell(host(), "2", {300, 200, 80, 60});
    auto* card = addCell(host(), "1", {16, 16, 40, 30});
    card->SetCanMove(true);
    card->SetSimpleDrag(true);
    int drops = 0;
    target->OnDrop = [&](TWordBankCell*, TWordBankCell*) { ++drops; };

    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(card->IsSimpleDrag());
    // It follows the pointer without a button held.
    QPoint p(20, 20);
    // Twenty moves of (15, 10) bring the pointer from (20, 20) to (320, 220), which lies inside
    // the target.
    for (int i = 0; i < 20; ++i) {
        p += QPoint(15, 10);
        moveTo(p);
    }
    EXPECT_TRUE(target->geometry().intersects(card->geometry()));
    QTest::mouseClick(host(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(card->IsSimpleDrag());
    EXPECT_EQ(drops, 1);
}

TEST_F(CellMouse, DoubleClickKeepsEveryPressAndClick) {
    auto* card = addCell(host(), "1", {16, 16, 40, 30});
    card->SetCanMove(true);
    card->SetSimpleDrag(true);
    QStringList trace;
    traceEvents(card, "card", {"onmousedown", "onmouseup"}, &trace);
    int clicks = 0;
    int doubleClicks = 0;
    card->OnClick = [&](TWordBankCell*) { ++clicks; };
    card->OnDblClick = [&](TWordBankCell*) { ++doubleClicks; };
    // Qt delivers the second press of a double click as a double-click event instead of a press.
    // The cell must treat it as a press too, or the second onmousedown would be missing and the
    // card would stay picked up.
    QTest::mouseDClick(host(), Qt::LeftButton, {}, QPoint(20, 20));
    // Picked up by the first click and put down by the second, however quick.
    EXPECT_FALSE(card->IsSimpleDrag());
    EXPECT_EQ(trace, (QStringList{"card:onmousedown", "card:onmouseup", "card:onmousedown",
                                  "card:onmouseup"}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(CellMouse, ClickComesBeforeTheReleaseHandling) {
    auto* button = addCell(host(), "stop", {100, 100, 100, 49});
    QStringList trace;
    traceEvents(button, "stop", {"onmousedown", "onmouseup"}, &trace);
    button->OnMouseDown = [&](TWordBankCell*, Qt::MouseButton b, Qt::KeyboardModifiers m, int x,
                              int y) {
        EXPECT_EQ(b, Qt::LeftButton);
        EXPECT_EQ(m, Qt::ShiftModifier);
        EXPECT_EQ(QPoint(x, y), QPoint(10, 20));
        trace << "OnMouseDown";
    };
    button->OnMouseUp = [&](TWordBankCell*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        trace << "OnMouseUp";
    };
    button->OnClick = [&](TWordBankCell*) { trace << "OnClick"; };
    QTest::mouseClick(host(), Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 120));
    // For presses and releases the handler runs before the script, the other way round from a
    // drop, where the ondrop script comes before OnDrop.
    EXPECT_EQ(trace, (QStringList{"OnMouseDown", "stop:onmousedown", "OnClick", "OnMouseUp",
                                  "stop:onmouseup"}));

    // Released outside the cell: no click. A right click runs no press script.
    trace.clear();
    // The handler expects Shift and the point (10, 20), so it must go before the plain presses
    // below.
    button->OnMouseDown = nullptr;
    press({110, 120});
    release({300, 300});
    EXPECT_FALSE(trace.contains("OnClick"));
    trace.clear();
    QTest::mouseClick(host(), Qt::RightButton, {}, QPoint(110, 120));
    EXPECT_EQ(trace, (QStringList{"OnMouseUp", "stop:onmouseup"}));
}

TEST_F(CellMouse, AClickHandlerMayDeleteTheCell) {
    auto* button = addCell(host(), "stop", {100, 100, 100, 49});
    // This script would show a message if the release were still handled after OnClick had deleted
    // the cell. An empty message list therefore proves that handling stopped there.
    button->SetScriptText({"onmouseup;", "ShowStr('niet')", "end;"});
    button->OnClick = [](TWordBankCell* sender) { delete sender; };
    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(110, 120));
    EXPECT_TRUE(TWordBankCell::cellsOf(host()).isEmpty());
    EXPECT_TRUE(prompter_.messages().isEmpty());
}

TEST_F(CellMouse, ErrorsInHandlersAndScriptsAreShownNotThrown) {
    auto* cell = addCell(host(), "a", {100, 100, 100, 49});
    // "10:2" is no valid expression, so the press script fails, while the exception below comes
    // from the click on release. Qt does not support exceptions that leave an event handler, so
    // the cell has to catch both.
    cell->SetScriptText({"onmousedown;", "ThisCell.CellText:=10:2", "end;"});
    cell->OnClick = [](TWordBankCell*) { throw std::runtime_error("kapot"); };
    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(110, 120));
    // The second text also shows that a failed press script does not stop the click that follows.
    EXPECT_EQ(prompter_.messageTexts(), (QStringList{"Syntax error", "kapot"}));
    EXPECT_EQ(prompter_.messages().value(0).kind, MessageKind::Error);
}

TEST_F(CellMouse, TrackLineRunsToItsDestinationWhileDragging) {
    // Only its ID, "trackLineTo" followed by the card's ID, ties this cell to the card. Renaming
    // one of them breaks the link.
    auto* home = addCell(host(), "trackLineTokaart", {400, 48, 48, 48});
    home->SetBackColor(clSilver);
    home->SetLineStyle(psClear);
    auto* card = addCell(host(), "kaart", {48, 48, 48, 48});
    card->SetCanMove(true);
    card->SetDrawTrack(true);
    card->SetTrackLineWidth(3);
    card->SetPermanentTrackLine(false);
    press({60, 60});
    moveTo({68, 60});
    moveTo({76, 60});
    // The line runs from the card's centre (96, 72) to the destination's (424, 72).
    QImage image = render(host());
    // Both cells are 48 high with their top at 48, so the line lies level at y = 72. At 3 pixels
    // wide it does not reach y = 80, where the silver host shows.
    EXPECT_EQ(bgrAt(image, 300, 72), clRed);
    EXPECT_EQ(bgrAt(image, 300, 80), clSilver);
    // With PermanentTrackLine off, the line lasts only as long as the drag, so the same pixel is
    // silver again.
    release({76, 60});
    image = render(host());
    EXPECT_EQ(bgrAt(image, 300, 72), clSilver);
    // Clicks reach the cells under the line.
    int clicks = 0;
    home->OnClick = [&](TWordBankCell*) { ++clicks; };
    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(410, 60));
    EXPECT_EQ(clicks, 1);
}

TEST_F(CellMouse, ClickOnAnInputCellStartsInput) {
    auto* first = addCell(host(), "a", {100, 100, 100, 40});
    auto* second = addCell(host(), "b", {100, 200, 100, 40});
    first->SetTextInputCell(true);
    second->SetTextInputCell(true);
    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_TRUE(first->IsEnteringText());
    // Only one cell takes input at a time: starting the second ends the first without a further
    // call.
    QTest::mouseClick(host(), Qt::LeftButton, {}, QPoint(110, 210));
    EXPECT_FALSE(first->IsEnteringText());
    EXPECT_TRUE(second->IsEnteringText());
}

} // namespace
