#pragma once

#include "plugins/lists/ui/ListForm.h"
#include "plugins/lists/whichsum/core/WhichSumSession.h"

namespace vnt::lists {

class ThinkingTimePanel;

// The screen of "which sum belongs to the answer" (TExercise_53Form): four sum cards with
// their boxes, the answer and the thinking-time bar.
class TExercise53Form final : public ListForm, public WhichSumView {
    Q_OBJECT
public:
    explicit TExercise53Form(QWidget* parent = nullptr);
    ~TExercise53Form() override;

    void bind(WhichSumSession& session, int page);
    // This game offers no hardest-sums window.
    bool showHardestSums() override { return false; }

    // --- WhichSumView -----------------------------------------------------------------
    void setCard(int card, const QString& sum) override;
    void setCardsEnabled(bool enabled) override;
    void showCardMark(int card, bool shown) override;
    void setCardColour(int card, TColor colour) override;
    void setAnswer(const QString& answer) override;
    void setAnswerColour(TColor colour) override;
    void setProgress(int percent) override;
    void setTimerPanelVisible(bool visible) override;

    TWordBankCell* card(int index) const { return cards_.value(index); }
    TWordBankCell* answerCell() const { return uitkomst_; }
    ThinkingTimePanel* thinkingTime() const { return thinkingTime_; }

private:
    WhichSumSession* run_ = nullptr;
    QList<TWordBankCell*> cards_;
    TWordBankCell* uitkomst_ = nullptr;
    ThinkingTimePanel* thinkingTime_ = nullptr;
};

} // namespace vnt::lists
