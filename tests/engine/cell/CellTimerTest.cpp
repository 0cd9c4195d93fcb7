// Glides, flashes and the caret run on timers from the installed factory; the tests step
// a manual clock instead of waiting.
#include "tests/engine/cell/CellTestSupport.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

class CellTimers : public ::testing::Test {
protected:
    // Glides, flashes and the caret only progress when a test calls advance() on this clock, which
    // makes the tick counts below exact.
    ManualClock clock_;
    ScriptedPrompter prompter_;
    std::unique_ptr<QWidget> host_ = makeHost(640, 480);
};

TEST_F(CellTimers, GlideStepsAlongTheLongerAxisAndEndsOnTheTarget) {
    auto* cell = addCell(host_.get(), "s", {10, 20, 40, 30});
    QList<QPoint> starts;
    QList<QPoint> ends;
    cell->OnStartMove = [&](TWordBankCell*, int x, int y) { starts.append({x, y}); };
    cell->OnEndMove = [&](TWordBankCell*, int x, int y) { ends.append({x, y}); };
    // The way is 100 across and 37 down. The longer axis takes the full step of 3 and the other a
    // proportional part: 37 * 3 / 100 = 1.11.
    cell->MoveTo(110, 57);
    EXPECT_EQ(starts, QList<QPoint>{QPoint(10, 20)});
    EXPECT_TRUE(cell->IsSelfMoving());
    EXPECT_DOUBLE_EQ(cell->MoveRec().XIncrement, 3.0);
    EXPECT_NEAR(cell->MoveRec().YIncrement, 1.11, 0.001);

    clock_.advance(5); // one tick of MoveSpeed 5 ms
    EXPECT_EQ(cell->pos(), QPoint(13, 21));
    // These are ticks 2 to 33, which leave the cell one pixel short of the target.
    clock_.advance(5 * 32);
    EXPECT_EQ(cell->pos(), QPoint(109, 57)); // 10 + 33 * 3; y rounds 56.63 up to 57
    EXPECT_TRUE(ends.isEmpty());
    // A full step would reach 112, past the target. The last tick lands on 110 instead and raises
    // OnEndMove.
    clock_.advance(5);
    EXPECT_EQ(cell->pos(), QPoint(110, 57));
    EXPECT_EQ(ends, QList<QPoint>{QPoint(110, 57)});
    EXPECT_FALSE(cell->IsSelfMoving());
    clock_.advance(1000);
    EXPECT_EQ(ends.size(), 1);
    EXPECT_EQ(clock_.activeTimerCount(), 0);
}

TEST_F(CellTimers, GlideBackwardsSpeedAndStops) {
    auto* cell = addCell(host_.get(), "s", {200, 200, 40, 30});
    cell->SetMoveSpeed(16);
    cell->SetMoveStep(18);
    int ended = 0;
    cell->OnEndMove = [&](TWordBankCell*, int, int) { ++ended; };
    // x runs down by 18 a tick, and y moves half as far: 50 * 18 / 100 = 9, hence (182, 209).
    cell->MoveTo(100, 250);
    clock_.advance(16);
    EXPECT_EQ(cell->pos(), QPoint(182, 209));
    // A new glide replaces the running one.
    cell->MoveTo(0, 0);
    // The longer way is now 209 pixels up, or 12 ticks of 18, so 100 ticks are ample. Only this
    // glide reports its end; the one it replaced does not.
    clock_.advance(16 * 100);
    EXPECT_EQ(cell->pos(), QPoint(0, 0));
    EXPECT_EQ(ended, 1);
    // Stopped halfway it stays.
    cell->MoveTo(100, 0);
    // Two ticks of 18 bring x to 36. StopMoving raises no OnEndMove, so the count stays at 1.
    clock_.advance(16 * 2);
    cell->StopMoving();
    clock_.advance(1000);
    EXPECT_EQ(cell->pos(), QPoint(36, 0));
    EXPECT_EQ(ended, 1);
}

TEST_F(CellTimers, GlideToTheCurrentPlaceRaisesNothing) {
    auto* cell = addCell(host_.get(), "s", {10, 20, 40, 30});
    int events = 0;
    cell->OnStartMove = [&](TWordBankCell*, int, int) { ++events; };
    cell->OnEndMove = [&](TWordBankCell*, int, int) { ++events; };
    cell->MoveTo(10, 20);
    clock_.advance(1000);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(cell->IsSelfMoving());
}

TEST_F(CellTimers, GlideChecksCollisionsOnEveryTickAfterTheEnd) {
    auto* shark = addCell(host_.get(), "haai", {0, 0, 40, 30});
    auto* fish = addCell(host_.get(), "vis", {100, 0, 40, 30});
    QStringList trace;
    traceEvents(fish, "vis", {"oncellenter", "oncellleave", "oncollision"}, &trace);
    // OnLog is set per cell, so the shark needs its own copy for its reports to land in the same
    // trace.
    shark->OnLog = fish->OnLog;
    shark->OnEndMove = [&](TWordBankCell*, int, int) { trace << "OnEndMove"; };
    // "oncollision" only runs when the moving cell has an OnCollision handler.
    shark->OnCollision = [&](TWordBankCell* s, TWordBankCell* d) {
        EXPECT_EQ(s, shark);
        EXPECT_EQ(d, fish);
        trace << "OnCollision";
    };
    // The overlap starts on the last tick, after the glide has ended.
    shark->MoveTo(61, 0);
    clock_.advance(1000);
    EXPECT_EQ(trace,
              (QStringList{"OnEndMove", "vis:oncollision", "OnCollision", "vis:oncellenter"}));
    EXPECT_EQ(shark->TargetCell(), fish);
    EXPECT_EQ(fish->ActionCell(), shark);
    trace.clear();
    // The first ticks still overlap the fish but raise no second collision or enter. The leave
    // event comes once, on the way, and so before OnEndMove.
    shark->MoveTo(300, 0);
    clock_.advance(1000);
    EXPECT_EQ(trace, (QStringList{"vis:oncellleave", "OnEndMove"}));
    EXPECT_EQ(shark->IDLastCollision(), "");
}

TEST_F(CellTimers, FlashBlinksAndEndsOnTheStartingColour) {
    auto* cell = addCell(host_.get(), "f", {10, 10, 40, 30});
    cell->SetBackColor(clWhite);
    cell->SetFlashColor(clLime);
    int ended = 0;
    cell->OnEndFlash = [&](TWordBankCell*) { ++ended; };
    // Six colour changes of 400 ms take 2400 ms. An even count comes back to the starting colour.
    cell->Flash(6);
    clock_.advance(400);
    EXPECT_EQ(cell->BackColor(), clLime);
    EXPECT_EQ(bgrAt(render(host_.get()), 30, 25), clLime);
    clock_.advance(400);
    EXPECT_EQ(cell->BackColor(), clWhite);
    // This brings the clock to 2399 ms, one short of the end, to pin down the exact moment of
    // OnEndFlash.
    clock_.advance(1599);
    EXPECT_EQ(ended, 0);
    clock_.advance(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cell->BackColor(), clWhite);
    clock_.advance(2000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cell->BackColor(), clWhite);
    // An odd count ends on the flash colour.
    cell->Flash(3);
    clock_.advance(1200);
    EXPECT_EQ(cell->BackColor(), clLime);
    EXPECT_EQ(ended, 2);
}

TEST_F(CellTimers, CaretBlinksAtTheEndOfTheTypedAnswer) {
    auto* sum = addCell(host_.get(), "som", {10, 10, 200, 40});
    sum->SetBackColor(clWhite);
    // Without a border line, the pixels sampled below show only background, text or caret.
    sum->SetLineStyle(psClear);
    sum->SetTextInputCell(true);
    sum->SetCellText("7 + 5 = [12]");
    sum->PrepareInputCell();
    EXPECT_TRUE(sum->IsEnteringText());
    sum->KeyBoard('1');
    sum->KeyBoard('3');
    EXPECT_EQ(sum->CellText(), "7 + 5 = 13");
    EXPECT_EQ(sum->TextInput(), "13");
    // Character 8 is backspace and takes off the last typed character, not the fixed text before
    // it.
    sum->KeyBoard(QChar(8));
    EXPECT_EQ(sum->CellText(), "7 + 5 = 1");
    sum->KeyBoard('2');

    // Taken before the first blink, while the caret is still hidden, as a reference for the image
    // with the caret.
    QImage off = render(host_.get());
    const QFontMetrics metrics(sum->font());
    // Host coordinates: the cell's left edge at 10, one pixel of inset, then the width of the
    // text. CursorPos() counts from the cell itself, so 10 comes off again below.
    const int caretX = 10 + 1 + metrics.horizontalAdvance("7 + 5 = 12");
    EXPECT_EQ(sum->CursorPos().x(), caretX - 10);
    clock_.advance(500);
    EXPECT_TRUE(sum->IsCursorVisible());
    QImage on = render(host_.get());
    const int caretY = 10 + 1 + metrics.height() / 2;
    EXPECT_EQ(bgrAt(off, caretX, caretY), clWhite);
    EXPECT_EQ(bgrAt(on, caretX, caretY), clBlack); // white inverted
    clock_.advance(500);
    EXPECT_FALSE(sum->IsCursorVisible());
    EXPECT_EQ(bgrAt(render(host_.get()), caretX, caretY), clWhite);

    QString finished;
    sum->OnTextFinished = [&](TWordBankCell*, const QString& text) { finished = text; };
    // Character 13 ends the input. The handler gets only the typed part, and the caret timer must
    // be gone afterwards.
    sum->KeyBoard(QChar(13));
    EXPECT_EQ(finished, "12");
    EXPECT_FALSE(sum->IsEnteringText());
    EXPECT_EQ(sum->CellText(), "7 + 5 = 12");
    EXPECT_EQ(clock_.activeTimerCount(), 0);

    // A failing "ontextfinished" script is shown; the handler still hears the answer.
    sum->SetScriptText({"ontextfinished;", "ThisCell.CellText:=1:2", "end;"});
    // Input starts empty again, so the second answer is "9" and not "129".
    sum->PrepareInputCell();
    sum->KeyBoard('9');
    sum->KeyBoard(QChar(13));
    EXPECT_EQ(prompter_.messageTexts(), QStringList{"Syntax error"});
    EXPECT_EQ(finished, "9");
}

TEST_F(CellTimers, KeysGoToTheCellThatIsEnteringText) {
    auto* button = addCell(host_.get(), "knop", {10, 100, 50, 30});
    auto* input = addCell(host_.get(), "in", {10, 10, 200, 40});
    input->SetTextInputCell(true);
    // Nobody is entering text: the key goes nowhere.
    button->KeyBoard('5');
    EXPECT_EQ(input->TextInput(), "");
    input->PrepareInputCell();
    button->KeyBoard('5');
    button->KeyBoard('6');
    EXPECT_EQ(input->CellText(), "56");
    // "~" clears the typed text; resetting an input cell without a slot empties it.
    input->KeyBoard('~');
    EXPECT_EQ(input->CellText(), "");
    input->KeyBoard('7');
    input->ResetInput();
    EXPECT_EQ(input->CellText(), "");
    // "~" shows the cell's own text again: with an empty slot, or as it was without one.
    const struct {
        const char* text;
        const char* afterTilde;
    } tildeCases[] = {{"Typ hier", "Typ hier"}, {"7 + 5 = [12]", "7 + 5 ="}};
    for (const auto& c : tildeCases) {
        auto* cell = addCell(host_.get(), "tilde", {10, 300, 200, 40});
        cell->SetTextInputCell(true);
        cell->SetCellText(c.text);
        cell->PrepareInputCell();
        cell->KeyBoard('4');
        cell->KeyBoard('~');
        EXPECT_EQ(cell->CellText(), c.afterTilde) << c.text;
        EXPECT_EQ(cell->TextInput(), "");
        // Removes the cell that is entering text before the next round adds another with the same
        // ID.
        delete cell;
    }
    // The cells in the loop had taken over the input. It is given back here so that the last check
    // can show that the disabled cell did not take it away.
    input->PrepareInputCell();
    // A disabled cell does not start input.
    auto* off = addCell(host_.get(), "uit", {10, 200, 50, 30});
    off->SetTextInputCell(true);
    off->setEnabled(false);
    off->PrepareInputCell();
    EXPECT_FALSE(off->IsEnteringText());
    EXPECT_TRUE(input->IsEnteringText());
}

TEST_F(CellTimers, AHandlerMayFreeTheCellWhenItsGlideEnds) {
    auto* block = addCell(host_.get(), "blok", {10, 20, 40, 30});
    addCell(host_.get(), "bodem", {0, 60, 640, 20});
    // At y = 40 the block reaches down to 69 and overlaps the floor at 60. The collision check
    // that follows the end of a glide must therefore not touch the sender, which is already
    // deleted.
    block->OnEndMove = [](TWordBankCell* sender, int, int) { delete sender; };
    block->MoveTo(10, 40);
    clock_.advance(1000);
    EXPECT_EQ(TWordBankCell::cellsOf(host_.get()).size(), 1);
    EXPECT_EQ(clock_.activeTimerCount(), 0);
    EXPECT_TRUE(prompter_.messages().isEmpty());
}

TEST_F(CellTimers, PauseDoesNotWaitForAClockOnlyTheTestMoves) {
    auto* cell = addCell(host_.get(), "p", {10, 20, 40, 30});
    cell->SetScriptText({"wacht;", "Pause(500)", "ThisCell.CellText:=klaar", "end;"});
    // Nothing advances the clock during this call, so a Pause that waited for 500 ms of it would
    // never return.
    cell->ExecScript("wacht");
    EXPECT_EQ(cell->CellText(), "klaar");
}

TEST_F(CellTimers, ErrorInAnEndOfMoveHandlerIsShown) {
    auto* cell = addCell(host_.get(), "s", {10, 20, 40, 30});
    // The exception is thrown inside a timer tick. It must not escape through advance(); its text
    // goes to the prompter, and the cell stays on its target.
    cell->OnEndMove = [](TWordBankCell*, int, int) { throw std::runtime_error("mis"); };
    cell->MoveTo(20, 20);
    clock_.advance(1000);
    EXPECT_EQ(prompter_.messageTexts(), QStringList{"mis"});
    EXPECT_EQ(cell->pos(), QPoint(20, 20));
}

} // namespace
