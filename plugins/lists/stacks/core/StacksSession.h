#pragma once

#include "plugins/lists/core/Dice.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/stacks/core/StacksRules.h"

#include <QPoint>

namespace vnt::lists {

// The screen of the falling-stacks game.
class StacksView : public virtual ListView {
public:
    virtual void showTarget(int target) {}
    virtual void showScore(int score) {}
    virtual void setSteeringEnabled(bool enabled) {}
    virtual void newBlock(int tag, const QString& text, QPoint place) {}
    virtual void moveBlock(int tag, QPoint place) {}
    // The blocks turn green and flash; each goes once its flashing ended.
    virtual void flashBlocks(const QList<int>& tags) {}
    // The fall's timer: StacksSession::tick after ms; a new start replaces the old one.
    virtual void startTimer(int ms) {}
    virtual void stopTimer() {}
    // The pause while a stack flashes: StacksSession::pauseOver after ms.
    virtual void startPause(int ms) {}
};

// Exc_31: numbered blocks fall one at a time into three columns; the pupil steers each
// one, and top blocks that add up to the target flash and go, for 8 points. The game is
// the run's one item: it is done when column 1 is full.
class StacksSession final : public ListSession {
public:
    StacksSession(ListSettings settings, TPList& personalSums, StacksView& view, ListStore& store);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    enum class Steer { Left, Right, Down };
    void steer(Steer direction);
    void tick();
    void pauseOver();

    int target() const { return line_.target; }
    int score() const { return score_; }
    bool running() const { return running_; }
    bool over() const { return over_; }
    // The falling block: its tag and place; tag 0 when none falls.
    int fallingTag() const { return falling_ ? block_.tag : 0; }
    QPoint fallingPlace() const { return {block_.left, block_.top}; }
    // The values of a column (1 to 3), bottom to top.
    QList<int> column(int number) const;

    static constexpr int kPointsPerStack = 8;
    static constexpr int kFirstFallMs = 1700;
    static constexpr int kFallMs = 400;
    static constexpr int kFlashPauseMs = 500;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    bool stopsAtOnce() const override { return true; }
    bool runFinished() const override { return over_; }
    void completeOutcome(ListOutcome& outcome) const override;

private:
    struct Block {
        int tag = 0;
        int value = 0;
        int left = 0;
        int top = 0;
    };
    bool playing() const { return running_ && !over_ && !stopped_ && !resultsWritten(); }
    void newBlock();
    void land();
    QList<Block>& columnOf(const Block& block) {
        return columns_[stacks::ColumnOf(block.left) - 1];
    }

    StacksView& view_;
    stacks::StackLine line_;
    TDice dice_;
    QList<Block> columns_[stacks::kColumns];
    Block block_;
    int blockNo_ = 100;
    int score_ = 0;
    int flashing_ = 0; // blocks of the stack on show while it flashes
    bool running_ = false;
    bool over_ = false;
    bool falling_ = false;
    bool dropped_ = false;
    bool stopped_ = false;
};

} // namespace vnt::lists
