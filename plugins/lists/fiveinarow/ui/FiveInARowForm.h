#pragma once

#include "plugins/lists/fiveinarow/core/FiveInARowSession.h"
#include "plugins/lists/ui/ListForm.h"

namespace vnt::lists {

// The screen of five in a row (TExercise_55Form): the number to make over a board of
// 10 by 10 sums.
class TExercise55Form final : public ListForm, public FiveInARowView {
    Q_OBJECT
public:
    explicit TExercise55Form(QWidget* parent = nullptr);
    ~TExercise55Form() override;

    void bind(FiveInARowSession& session, int page);

    // --- FiveInARowView ---------------------------------------------------------------
    bool showHardestSums() override { return false; }
    void setUpBoard(const QStringList& texts) override;
    void showNumber(int number) override;
    void clearNumber() override;
    void markGreen(int index) override;
    void flashCells(const QList<int>& indexes, int flashes) override;
    void setBoardEnabled(bool enabled) override;

    // The board cell of an index (0 to 99, column by column).
    TWordBankCell* sumCell(int index) const { return cells_.value(index); }
    TWordBankCell* numberCell() const { return number_; }

private:
    FiveInARowSession* five_ = nullptr;
    QList<TWordBankCell*> cells_;
    TWordBankCell* number_ = nullptr;
};

} // namespace vnt::lists
