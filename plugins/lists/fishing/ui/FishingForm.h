#pragma once

#include "plugins/lists/fishing/core/FishingSession.h"
#include "plugins/lists/ui/ListForm.h"

class QLabel;

namespace vnt::lists {

// The fishing screen (TExercise_56Form): the eskimo on the ice, the fish that comes up
// from below the water with its number, and the answer box that slides in from the right.
class TExercise56Form final : public ListForm, public FishingView {
    Q_OBJECT
public:
    explicit TExercise56Form(QWidget* parent = nullptr);

    void bind(FishingSession& session, int page);

    // This screen has no hardest-sums window.
    bool showHardestSums() override { return false; }

    // --- FishingView ------------------------------------------------------------------
    void sendFish(const QString& number, int intervalMs) override;
    void fishHome() override;
    void answerAway() override;
    void answerIn() override;
    void startAnswerInput() override;
    void endAnswer() override;
    void clearAnswer() override;
    bool answerEntering() const override;
    QString typedAnswer() const override;
    void passKeyToAnswer(QChar key) override;

    TWordBankCell* fishCell() const { return fish_; }
    TWordBankCell* answerCell() const { return answer_; }
    QLabel* question() const { return lbHoeveel_; }
    int fishHomeTop() const { return fishHomeTop_; }
    int answerHomeX() const { return answerHomeX_; }

private:
    FishingSession* fishing_ = nullptr;
    TWordBankCell* fish_ = nullptr;
    TWordBankCell* answer_ = nullptr;
    QLabel* lbHoeveel_ = nullptr;
    int fishHomeTop_ = 0;
    int answerHomeX_ = 0;
};

} // namespace vnt::lists
