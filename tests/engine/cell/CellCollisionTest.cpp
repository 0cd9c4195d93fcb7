#include "tests/engine/cell/CellTestSupport.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

class CellCollision : public ::testing::Test {
protected:
    // Puts the moving cell at p and runs the test a drag step or glide tick runs.
    void stepTo(QPoint p) {
        mover_->move(p);
        mover_->CheckCollision();
    }

    ScriptedPrompter prompter_;
    std::unique_ptr<QWidget> host_ = makeHost(640, 480);
    TWordBankCell* mover_ = addCell(host_.get(), "mover", {0, 0, 100, 100});
};

TEST_F(CellCollision, OverlapMustExceedTheMinimumInBothDirections) {
    auto* target = addCell(host_.get(), "t", {300, 300, 100, 100});
    mover_->SetMinCollisionSize(20);
    stepTo({220, 250}); // 20 x 50
    EXPECT_EQ(mover_->IDLastCollision(), "");
    stepTo({221, 221}); // 21 x 21
    EXPECT_EQ(mover_->IDLastCollision(), "t");
    EXPECT_EQ(mover_->TargetCell(), target);
    // Only touching is no overlap at all: the last collision ends.
    stepTo({200, 300});
    EXPECT_EQ(mover_->IDLastCollision(), "");
}

TEST_F(CellCollision, WhichCellsTakePart) {
    auto* ignored = addCell(host_.get(), "genegeerd", {0, 0, 640, 480});
    ignored->SetIgnoreCollision(true);
    auto* twin = addCell(host_.get(), "MOVER", {0, 0, 640, 480}); // same ID, other case
    auto* hidden = addCell(host_.get(), "verborgen", {50, 50, 100, 100});
    hidden->hide();
    stepTo({10, 10});
    EXPECT_EQ(mover_->IDLastCollision(), "verborgen");
    EXPECT_EQ(mover_->TargetCell(), hidden);
    Q_UNUSED(twin);
}

TEST_F(CellCollision, LargestOverlapWinsAndTiesGoToTheFirstChild) {
    addCell(host_.get(), "a", {0, 0, 50, 100});
    addCell(host_.get(), "b", {50, 0, 50, 100});
    addCell(host_.get(), "c", {90, 0, 50, 100});
    stepTo({0, 0});
    EXPECT_EQ(mover_->IDLastCollision(), "a");
    stepTo({45, 0}); // a 5, b 50, c 50 wide: b comes first
    EXPECT_EQ(mover_->IDLastCollision(), "b");
    stepTo({70, 0}); // b 30, c 50
    EXPECT_EQ(mover_->IDLastCollision(), "c");
}

TEST_F(CellCollision, LeaveComesBeforeEnterAndEmptySpaceLeavesOnce) {
    QStringList trace;
    auto* a = addCell(host_.get(), "a", {200, 0, 100, 100});
    auto* b = addCell(host_.get(), "b", {400, 0, 100, 100});
    traceEvents(a, "a", {"oncellenter", "oncellleave", "oncollision"}, &trace);
    traceEvents(b, "b", {"oncellenter", "oncellleave", "oncollision"}, &trace);
    stepTo({150, 0});
    stepTo({160, 0}); // still a: nothing new
    stepTo({350, 0});
    stepTo({600, 0});
    stepTo({610, 0});
    // Without an OnCollision handler on the mover, "oncollision" does not run.
    EXPECT_EQ(trace,
              (QStringList{"a:oncellenter", "a:oncellleave", "b:oncellenter", "b:oncellleave"}));
}

} // namespace
