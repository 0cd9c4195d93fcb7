#pragma once

#include "plugins/lists/core/ListSession.h"

#include <QList>

namespace vnt::lists {

class ListDatabase;

// The screen of "sort sums into two containers": up to sixteen sum cards and two
// containers labelled with an outcome.
class SortingView : public virtual ListView {
public:
    // Card n (0-based, CellID n + 1) shows the item; the cards after the last are hidden.
    virtual void dealCards(const QStringList& items) {}
    virtual void setContainers(const QString& first, const QString& second) {}
    // Dropped right: green, and gone once it has glided into the container.
    virtual void cardPlaced(int card) {}
    // Dropped wrong: the card glides back to where its drag began.
    virtual void sendCardBack(int card) {}
};

// The two containers and the cards of a sorting list.
struct SortingList {
    QString container1;
    QString container2;
    QStringList cards;
};
// Reads the list's lines: a line with "{" labels a container (round brackets count as
// curly ones there; the first labels the top container, the last the bottom one); every
// other line is a card. Cards whose outcome matches neither container could never be
// placed, so they are left out.
SortingList ReadSortingList(const QStringList& lines);
// Whether the card's outcome is the container's, however either is written.
bool BelongsIn(const QString& item, const QString& container);

// Exc_1: the pupil drags every card into the container whose outcome is the card's answer.
class SortingSession final : public ListSession {
public:
    // settings.items: the list's lines, container lines among them. The cards are shuffled.
    SortingSession(ListSettings settings, TPList& personalSums, SortingView& view,
                   ListStore& store);
    // The plug-in's run: the list in its own order, and the thinking-time setting of the
    // mode, kept only in the row.
    SortingSession(ListSettings settings, TPList& personalSums, SortingView& view,
                   ListDatabase& data);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // A card (0-based) was dropped on container 1 or 2.
    void dropped(int card, int container);

    QString container(int n) const { return n == 1 ? list_.container1 : list_.container2; }
    const QStringList& cards() const { return list_.cards; }
    bool placed(int card) const { return cards_.value(card).placed; }
    int cardTries(int card) const { return cards_.value(card).tries; }

    static constexpr int kMaxCards = 16;
    static const QString HelpText;

protected:
    QString openingText() const override;
    QString helpText() const override;
    QString stopAdviceSuffix() const override { return {}; }
    void completeOutcome(ListOutcome& outcome) const override;

private:
    struct CardState {
        int tries = 0;
        bool givenUp = false;
        bool placed = false;
        QString errorStr;
    };

    SortingList list_;
    SortingView& view_;
    QList<CardState> cards_;
};

} // namespace vnt::lists
