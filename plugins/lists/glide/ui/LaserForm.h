#pragma once

#include "plugins/lists/core/Dice.h"
#include "plugins/lists/glide/ui/GlideForm.h"

#include <QList>
#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::lists {

// The laser screen (TExercise_38Form): three beams at the right that flicker on a dice,
// every 50 ms; hidden or shown, a beam stops the sum.
class TExercise38Form final : public TGlideForm {
    Q_OBJECT
public:
    explicit TExercise38Form(QWidget* parent = nullptr);
    ~TExercise38Form() override;

    TWordBankCell* laser(int index) const { return lasers_.value(index); }
    // One tick of the flicker.
    void flicker();

protected:
    bool isDanger(const TWordBankCell& cell) const override;

private:
    QList<TWordBankCell*> lasers_;
    TDice dice_;
    std::unique_ptr<Timer> timer_;
};

} // namespace vnt::lists
