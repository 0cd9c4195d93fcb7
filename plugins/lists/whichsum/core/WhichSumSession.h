#pragma once

#include "plugins/lists/core/Dice.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/core/ThinkingTime.h"

#include <array>
#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::lists {

// The screen of "which sum belongs to the answer": four sum cards, the answer and the
// thinking-time bar.
class WhichSumView : public virtual ListView {
public:
    virtual void setCard(int card, const QString& sum) {}
    virtual void setCardsEnabled(bool enabled) {}
    // The small mark on a card that was clicked wrongly.
    virtual void showCardMark(int card, bool shown) {}
    virtual void setCardColour(int card, TColor colour) {}
    virtual void setAnswer(const QString& answer) {}
    virtual void setAnswerColour(TColor colour) {}
    virtual void setProgress(int percent) {}
    virtual void setTimerPanelVisible(bool visible) {}
};

// Exc_53: an answer and four sums, one of them the item asked and three drawn from the
// list with the dice; the pupil clicks the sum that belongs to the answer in time.
class WhichSumSession final : public ListSession {
public:
    WhichSumSession(ListSettings settings, TPList& personalSums, WhichSumView& view,
                    ListStore& store);
    ~WhichSumSession() override;

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    void cardClicked(int card);
    // One look of the thinking timer; the end of a short wait after a click.
    void timerTick() { thinking_.tick(); }
    void waitEnded();

    struct Card {
        QString sum;
        bool right = false;
    };
    static constexpr int kCards = 4;
    const std::array<Card, kCards>& cards() const { return cards_; }
    QString answer() const { return answer_; }
    bool itemOnShow() const { return thinking_.running(); }
    // A short wait after a click: clicks are not taken meanwhile.
    bool waiting() const { return waitingCard_ >= 0; }
    bool timerPanelVisible() const { return timerPanelVisible_; }

    static const QString HelpText;
    static constexpr TColor CardColour = 0x00C08000;
    static constexpr TColor AnswerColour = 0x00FF9A35;
    static constexpr int WaitMs = 400;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void setNewSum();
    void timeUp();
    void skip(int card);
    // The sum of the item asked: what the lines of a wrong card, a skip and a time-up name,
    // also when another card with an equal answer counts as right.
    QString askedSum() const;
    void wait(int card, bool rightClick);

    WhichSumView& view_;
    ThinkingTime thinking_;
    TDice dice_;
    std::unique_ptr<Timer> waitTimer_;
    std::array<Card, kCards> cards_;
    QString answer_;
    int askedCard_ = 0;
    int waitingCard_ = -1;
    bool waitAfterRight_ = false;
    bool timerPanelVisible_ = false;
};

} // namespace vnt::lists
