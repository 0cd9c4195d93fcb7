#pragma once

#include "plugins/lists/pairs/core/PairsSession.h"
#include "plugins/lists/ui/ListForm.h"

#include <QMap>
#include <QSet>

class QLCDNumber;

namespace vnt::lists {

// The screen of the pairs game (TExercise_54Form): 40 cards, the free cells under them,
// the splitting machine and the target and score in digit displays.
class TExercise54Form final : public ListForm, public PairsView {
    Q_OBJECT
public:
    explicit TExercise54Form(QWidget* parent = nullptr);
    ~TExercise54Form() override;

    void bind(PairsSession& session, int page);

    // --- PairsView --------------------------------------------------------------------
    bool showHardestSums() override { return false; }
    void showTarget(const QString& target) override;
    void showScore(int pairs) override;
    void dealCard(int id, const QString& text) override;
    void setAllEnabled(bool enabled) override;
    void selectCard(int id, bool selected) override;
    void flashPair(int selected, int clicked) override;
    void flashWrong(int id) override;
    void emptyCard(int id) override;
    void hideCard(int id) override;
    void sendCardBack(int id) override;
    void sendHalf(int freeId, const QString& text) override;

    TWordBankCell* card(int id) const { return cards_.value(id); }
    TWordBankCell* machine() const { return machine_; }
    QLCDNumber* scoreDisplay() const { return score_; }
    QLCDNumber* targetDisplay() const { return target_; }
    // Where a card or free cell lies when it is at home.
    static QPoint homeOf(int id);

private:
    void cardReleased(TWordBankCell* cell);

    PairsSession* pairs_ = nullptr;
    QMap<int, TWordBankCell*> cards_;
    TWordBankCell* machine_ = nullptr;
    QLCDNumber* target_ = nullptr;
    QLCDNumber* score_ = nullptr;
    QSet<int> dragged_;
    QSet<int> leaving_; // free cells gliding out of the machine, not yet back home
};

} // namespace vnt::lists
