#pragma once

#include "plugins/lists/core/ListSession.h"

#include <QMap>
#include <optional>

namespace vnt::lists {

// The screen of the pairs game. Cards 1 to 40 are dealt; the free cells 100 to 119 stay
// hidden until the machine sends a half into one.
class PairsView : public virtual ListView {
public:
    virtual void showTarget(const QString& target) {}
    virtual void showScore(int pairs) {}
    virtual void dealCard(int id, const QString& text) {}
    // The cards, the free cells, Stop and Help.
    virtual void setAllEnabled(bool enabled) {}
    virtual void selectCard(int id, bool selected) {}
    // A pair: both flash lime; PairsSession::flashEnded for each when it ends.
    virtual void flashPair(int selected, int clicked) {}
    virtual void flashWrong(int id) {}
    virtual void emptyCard(int id) {}
    virtual void hideCard(int id) {}
    // The machine refused the card: it glides back to where the drag began.
    virtual void sendCardBack(int id) {}
    // A half comes out of the machine into the free cell and glides to its place;
    // PairsSession::halfHome when it is there.
    virtual void sendHalf(int freeId, const QString& text) {}
};

// Exc_54: pairs of cards that make the target; a card dropped on the machine is split in
// two halves that come out as new cards.
class PairsSession final : public ListSession {
public:
    PairsSession(ListSettings settings, TPList& personalSums, PairsView& view, ListStore& store);

    void balloonClicked() override { hideBalloon(); }
    void keyPressed(QChar key) override { spaceKey(key); }
    void cardClicked(int id);
    void flashEnded(int id);
    void cardDropped(int id);
    void halfHome(int freeId);

    QString target() const { return targetStr_; }
    // A card or free cell on show with a number (not an empty place).
    bool isCard(int id) const;
    QString cardText(int id) const { return cards_.value(id).text; }
    int selected() const;
    bool busy() const { return busy_; }

    static constexpr int kCards = 40;
    static constexpr int kFirstFree = 100;
    static constexpr int kFreeCells = 20;
    static constexpr int kMaxItems = 11;
    static const QString NoSplitText;

protected:
    QString openingText() const override;
    QString helpText() const override { return openingText(); }
    bool stopsAtOnce() const override { return true; }
    // A run stopped before any pair was found is aborted.
    bool runFinished() const override { return cCorrect_ > 0; }
    void completeOutcome(ListOutcome& outcome) const override;

private:
    struct Card {
        QString text;
        bool shown = false;
        bool empty = false;
        bool selected = false;
    };
    QList<int> freeCells() const;
    void setAllEnabled(bool enabled);

    PairsView& view_;
    QString targetStr_;
    int target_ = 0;
    QMap<int, Card> cards_;
    QList<int> flashingPair_;
    QList<int> halves_; // the free cells of a split: first and second half
    bool busy_ = false;
};

// The target of a pairs list: the whole number between "{" and "}" of its first line.
std::optional<int> PairsTarget(const QString& firstLine);
// A card's number: its text as a whole number, 0 when it is none.
int CardValue(const QString& text);

} // namespace vnt::lists
