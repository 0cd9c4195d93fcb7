#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/fiveinarow/core/FiveInARowRules.h"

#include <optional>

namespace vnt::lists {

// The screen of five in a row: a board of 10 by 10 sums and the number to make.
class FiveInARowView : public virtual ListView {
public:
    // The board's cells by index (0 to 99, column by column); empty texts stay empty.
    virtual void setUpBoard(const QStringList& texts) {}
    virtual void showNumber(int number) {}
    virtual void clearNumber() {}
    virtual void markGreen(int index) {}
    virtual void flashCells(const QList<int>& indexes, int flashes) {}
    virtual void setBoardEnabled(bool enabled) {}
};

// Exc_55: the pupil clicks a sum that makes the number shown; five green sums in a row,
// a column or a diagonal finish the game.
class FiveInARowSession final : public ListSession {
public:
    FiveInARowSession(ListSettings settings, TPList& personalSums, FiveInARowView& view,
                      ListStore& store);

    void balloonClicked() override { hideBalloon(); }
    void keyPressed(QChar key) override { spaceKey(key); }
    void sumClicked(int index);

    bool finished() const { return finished_; }
    std::optional<int> number() const { return number_; }
    QChar boardOperator() const { return op_; }
    bool isGreen(int index) const { return green_.value(index); }
    const QStringList& numbers() const { return numbers_; }

    static const QString OpeningText;

protected:
    QString openingText() const override { return OpeningText; }
    QString helpText() const override;
    bool stopsAtOnce() const override { return true; }
    bool runFinished() const override { return finished_; }
    void completeOutcome(ListOutcome& outcome) const override;

private:
    // Shows the number of the sum cDone, or of the next one that still has an open sum on
    // the board that makes it.
    void showNumber();
    bool hasOpenSum(int number) const;

    FiveInARowView& view_;
    QStringList sums_; // the board's sums by index, empty where no item is
    QList<bool> green_;
    QStringList numbers_; // WordList: the sums whose outcome is shown, shuffled
    QChar op_;
    std::optional<int> number_;
    bool finished_ = false;
};

} // namespace vnt::lists
