#pragma once

#include "plugins/lists/splittable/core/SplitTableSession.h"
#include "plugins/lists/ui/ListForm.h"

namespace vnt::lists {

// The screen of the splitting table (TExercise_30Form): the number on top, up to six rows
// of a part and an empty target, and the complement cards on the right.
class TExercise30Form final : public ListForm, public SplitTableView {
    Q_OBJECT
public:
    explicit TExercise30Form(QWidget* parent = nullptr);
    ~TExercise30Form() override;

    void bind(SplitTableSession& session, int page);
    // This game offers no hardest-sums window.
    bool showHardestSums() override { return false; }

    // --- SplitTableView ---------------------------------------------------------------
    void showTable(const QString& number, const QList<int>& rowParts,
                   const QList<int>& cards) override;
    void cardPlaced(int card) override;
    void cardRejected(int card) override;
    void cardColourBack(int card) override;
    void setCardsEnabled(bool enabled) override;

    TWordBankCell* numberCell() const { return numberCell_; }
    TWordBankCell* partCell(int row) const { return parts_.value(row); }
    TWordBankCell* targetCell(int row) const { return targets_.value(row); }
    TWordBankCell* card(int index) const { return cards_.value(index); }

private:
    SplitTableSession* run_ = nullptr;
    TWordBankCell* numberCell_ = nullptr;
    QList<TWordBankCell*> parts_;
    QList<TWordBankCell*> targets_;
    QList<TWordBankCell*> cards_;
};

} // namespace vnt::lists
