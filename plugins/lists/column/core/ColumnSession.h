#pragma once

#include "plugins/lists/core/ListSession.h"

#include <QList>

namespace vnt::lists {

// The screen of "ten sums in a column": up to ten sum cells, answered one after another.
class ColumnView : public virtual ListView {
public:
    // Fills the first cells with the items, a pencil beside the personal sums.
    virtual void setUpCells(const QStringList& items, const QList<bool>& personal) {}
    virtual void setCellsEnabled(bool enabled) {}
    // The cell takes input.
    virtual void startCell(int index) {}
    // The cell takes input again: its marker gone, its typed text cleared.
    virtual void retryCell(int index, bool personal) {}
    // Answered right: green, without marker, no longer enabled.
    virtual void markRight(int index) {}
    virtual void showMarker(int index) {}
    virtual void hidePencil(int index) {}
    virtual void endInput(int index) {}
    virtual void passKeyToCell(int index, QChar key) {}
    virtual QString typedText(int index) const { return {}; }
    virtual bool cellEnabled(int index) const { return true; }
    // The balloon is hidden or wholly off the left edge, so typing goes to the sum.
    virtual bool balloonAway() const { return true; }
};

// Exc_3: up to ten sums on show at once; the pupil types each answer and Enter.
class ColumnSession final : public ListSession {
public:
    ColumnSession(ListSettings settings, TPList& personalSums, ColumnView& view, ListStore& store);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // The cell finished its input with Enter.
    void answer(int index, const QString& typed);

    int currentIndex() const { return current_; }

    // Never more sums than cells.
    static constexpr int kMaxCells = 10;
    static const QString SumKeys;
    static const QString SymbolKeys;

protected:
    QString openingText() const override;
    QString helpText() const override;
    QString stopAdviceSuffix() const override;
    void beforeHardestSums() override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    bool nextSum();

    ColumnView& view_;
    int current_ = 0;
};

} // namespace vnt::lists
