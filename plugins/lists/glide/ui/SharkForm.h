#pragma once

#include "plugins/lists/glide/ui/GlideForm.h"

class QLabel;

namespace vnt::lists {

// The shark screen (TExercise_32Form): the shark waits at the right with its mouth open
// and snaps it shut when a sum arrives.
class TExercise32Form final : public TGlideForm {
    Q_OBJECT
public:
    explicit TExercise32Form(QWidget* parent = nullptr);

    void setMouthOpen(bool open) override;

    TWordBankCell* openMouth() const { return openMouth_; }
    QLabel* closedMouth() const { return closedMouth_; }

protected:
    bool isDanger(const TWordBankCell& cell) const override;

private:
    TWordBankCell* openMouth_ = nullptr;
    QLabel* closedMouth_ = nullptr;
};

} // namespace vnt::lists
