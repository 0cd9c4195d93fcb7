#pragma once

#include "plugins/lists/column/core/ColumnSession.h"
#include "plugins/lists/ui/ListForm.h"

namespace vnt::lists {

// The screen of "ten sums in a column" (TExercise_3Form): ten sum cells one under the
// other with a pencil beside each, the symbol cells and the balloon at the top left.
class TExercise3Form final : public ListForm, public ColumnView {
    Q_OBJECT
public:
    explicit TExercise3Form(QWidget* parent = nullptr);
    ~TExercise3Form() override;

    void bind(ColumnSession& session, int page);

    // --- ColumnView -------------------------------------------------------------------
    void setUpCells(const QStringList& items, const QList<bool>& personal) override;
    void setCellsEnabled(bool enabled) override;
    void startCell(int index) override;
    void retryCell(int index, bool personal) override;
    void markRight(int index) override;
    void showMarker(int index) override;
    void hidePencil(int index) override;
    void endInput(int index) override;
    void passKeyToCell(int index, QChar key) override;
    QString typedText(int index) const override;
    bool cellEnabled(int index) const override;
    bool balloonAway() const override;

    TWordBankCell* sumCell(int index) const { return cells_.value(index); }
    QWidget* pencil(int index) const { return pencils_.value(index); }
    TWordBankCell* symbolCell(int tag) const { return symbols_.value(tag - 1); }

private:
    ColumnSession* column_ = nullptr;
    QList<TWordBankCell*> cells_;
    QList<QWidget*> pencils_;
    QList<TWordBankCell*> symbols_;
    int filled_ = 0;
};

} // namespace vnt::lists
