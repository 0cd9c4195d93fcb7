#pragma once

#include "plugins/lists/sorting/core/SortingSession.h"
#include "plugins/lists/ui/ListForm.h"

namespace vnt::lists {

// The screen of "sort sums into two containers" (TExercise_1Form): sixteen sum cards in
// two columns and two containers on the right, each labelled with an outcome.
class TExercise1Form final : public ListForm, public SortingView {
    Q_OBJECT
public:
    explicit TExercise1Form(QWidget* parent = nullptr);
    ~TExercise1Form() override;

    void bind(SortingSession& session, int page);
    // This game offers no hardest-sums window.
    bool showHardestSums() override { return false; }

    // --- SortingView ------------------------------------------------------------------
    void dealCards(const QStringList& items) override;
    void setContainers(const QString& first, const QString& second) override;
    void cardPlaced(int card) override;
    void sendCardBack(int card) override;

    TWordBankCell* card(int index) const { return cards_.value(index); }
    TWordBankCell* container(int n) const { return n == 1 ? container1_ : container2_; }

private:
    SortingSession* run_ = nullptr;
    QList<TWordBankCell*> cards_;
    TWordBankCell* container1_ = nullptr;
    TWordBankCell* container2_ = nullptr;
};

} // namespace vnt::lists
