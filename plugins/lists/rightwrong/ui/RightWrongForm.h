#pragma once

#include "plugins/lists/rightwrong/core/RightWrongSession.h"
#include "plugins/lists/ui/ListForm.h"

class QLCDNumber;

namespace vnt::lists {

class ThinkingTimePanel;

// The screen of "right or wrong" (TExercise_52Form): the sum, "goed" and "fout" on their
// boxes, the score display and the thinking-time bar.
class TExercise52Form final : public ListForm, public RightWrongView {
    Q_OBJECT
public:
    explicit TExercise52Form(QWidget* parent = nullptr);
    ~TExercise52Form() override;

    void bind(RightWrongSession& session, int page);
    // This game offers no hardest-sums window.
    bool showHardestSums() override { return false; }

    // --- RightWrongView ---------------------------------------------------------------
    void showSum(const QString& text) override;
    void showMarker(bool shown) override;
    void markOutOfTime(bool late) override;
    void setChoicesEnabled(bool enabled) override;
    void setScore(int score) override;
    void setProgress(int percent) override;
    void setTimerPanelVisible(bool visible) override;

    TWordBankCell* sumCell() const { return som1_; }
    TWordBankCell* rightCell() const { return goed_; }
    TWordBankCell* wrongCell() const { return fout_; }
    QLCDNumber* scoreDisplay() const { return numScore_; }
    ThinkingTimePanel* thinkingTime() const { return thinkingTime_; }

private:
    RightWrongSession* run_ = nullptr;
    TWordBankCell* som1_ = nullptr;
    TWordBankCell* goed_ = nullptr;
    TWordBankCell* fout_ = nullptr;
    QList<TWordBankCell*> choices_;
    QLCDNumber* numScore_ = nullptr;
    ThinkingTimePanel* thinkingTime_ = nullptr;
};

} // namespace vnt::lists
