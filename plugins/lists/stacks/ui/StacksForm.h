/*
 * Declares the window that shows the falling-stacks game and returns timer and steering events to
 * its session. The form is both the list window and the session's view: bind links the two, and
 * from then on the session calls the overrides while the form calls back.
 */
#pragma once

#include "plugins/lists/stacks/core/StacksSession.h"
#include "plugins/lists/ui/ListForm.h"

#include <QMap>
#include <memory>

class QLCDNumber;

namespace vnt {
class Timer;
}

namespace vnt::lists {

// The screen of the falling-stacks game (TExercise_31Form): the target and the score in
// digit displays, the three columns the blocks fall into and the steering cells below.
class TExercise31Form final : public ListForm, public StacksView {
    Q_OBJECT
public:
    explicit TExercise31Form(QWidget* parent = nullptr);
    ~TExercise31Form() override;

    void bind(StacksSession& session, int page);

    // --- StacksView -------------------------------------------------------------------
    bool showHardestSums() override { return false; }
    void showTarget(int target) override;
    void showScore(int score) override;
    void setSteeringEnabled(bool enabled) override;
    void newBlock(int tag, const QString& text, QPoint place) override;
    void moveBlock(int tag, QPoint place) override;
    void flashBlocks(const QList<int>& tags) override;
    void startTimer(int ms) override;
    void stopTimer() override;
    void startPause(int ms) override;

    // Null for a tag that was never shown or whose flash has ended.
    TWordBankCell* block(int tag) const { return blocks_.value(tag); }
    QLCDNumber* targetDisplay() const { return target_; }
    QLCDNumber* scoreDisplay() const { return score_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Null until bind and not owned by the form.
    StacksSession* stacks_ = nullptr;
    // Holds falling and landed blocks by tag; an entry goes when its cell's flashing ends.
    QMap<int, TWordBankCell*> blocks_;
    QList<TWordBankCell*> steering_;
    QLCDNumber* target_ = nullptr;
    QLCDNumber* score_ = nullptr;
    // Drives the fall, one step per start.
    std::unique_ptr<Timer> fall_;
    // Times the flashing of a stack, independently of the fall.
    std::unique_ptr<Timer> pause_;
};

} // namespace vnt::lists
