#pragma once

#include "plugins/lists/core/Dice.h"
#include "plugins/lists/core/ListSession.h"

#include <QList>
#include <optional>

namespace vnt::lists {

class ListDatabase;

// One line of a splitting-table list: "N: a b c", the parts of N.
struct SplitLine {
    int number = 0;
    QList<int> parts;
};
// The line read: N and at most six parts, all whole numbers, split at runs of blanks.
// Nothing when the line has no ":" or a part (or N) is no whole number.
std::optional<SplitLine> ParseSplitLine(const QString& line);
// The scanner's letters of a splitting-table list besides its own.
QString SplitTableLetters();
// The lines that are tables, in their order.
QStringList SplitTableItems(const QStringList& lines);

// The screen of the splitting table: N above up to six rows, each a given part and an
// empty target, and the complement cards beside them.
class SplitTableView : public virtual ListView {
public:
    // A new table: the cards go home, the rows after the parts are hidden.
    virtual void showTable(const QString& number, const QList<int>& rowParts,
                           const QList<int>& cards) {}
    // Dropped right: the card stays on its target and can no longer be moved.
    virtual void cardPlaced(int card) {}
    // Dropped wrong: the card turns red and glides back.
    virtual void cardRejected(int card) {}
    // The glide ended: the card has its own colour again.
    virtual void cardColourBack(int card) {}
    virtual void setCardsEnabled(bool enabled) {}
};

// Exc_30: the pupil drags, for each part of N, the card N - part beside it; one table is
// one item, right when its wrong drops do not exceed the allowed mistakes.
class SplitTableSession final : public ListSession {
public:
    SplitTableSession(ListSettings settings, TPList& personalSums, SplitTableView& view,
                      ListStore& store, int maxMistakes);
    // The plug-in's run: the list in its own order and the allowed mistakes of the record.
    SplitTableSession(ListSettings settings, TPList& personalSums, SplitTableView& view,
                      ListDatabase& data);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // Card (0-based) dropped on the target of row (0-based).
    void dropped(int card, int row);
    // A card's glide ended.
    void glideEnded(int card);

    int number() const { return number_; }
    const QList<int>& rowParts() const { return rowParts_; }
    const QList<int>& cardValues() const { return cards_; }
    int tableRight() const { return tableRight_; }
    int tableMistakes() const { return tableMistakes_; }
    bool rowFilled(int row) const { return rowFilled_.value(row); }
    bool cardPlaced(int card) const { return cardPlaced_.value(card); }
    int maxMistakes() const { return maxMistakes_; }

    static constexpr int kMaxParts = 6;
    static const QString HelpText;
    static constexpr TColor CardColour = 13279349;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void setUpTable();
    QString line(int part, int card) const;

    SplitTableView& view_;
    int maxMistakes_ = 0;
    TDice dice_;
    int number_ = 0;
    QList<int> rowParts_;
    QList<int> cards_;
    QList<bool> rowFilled_;
    QList<bool> cardPlaced_;
    int tableRight_ = 0;
    int tableMistakes_ = 0;
    bool tableFinished_ = false;
};

} // namespace vnt::lists
