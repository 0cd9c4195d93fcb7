#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/money/core/MoneyCounter.h"
#include "plugins/money/core/MoneyList.h"

#include <QList>
#include <QString>

namespace vnt::money {

// What the money screen shows besides the frame. The screen paints the session's state
// again on refresh(); messages come through showBalloon as a small modal window.
class MoneyView : public virtual lists::ListView {
public:
    // The state changed: paint it again.
    virtual void refresh() {}
    // A new item is on show (the count game lays its pieces out one by one).
    virtual void itemShown() {}
    // Clicks are ignored for a while; painting goes on.
    virtual void pause(int ms) {}
};

// A memory card: a picture card shows the picture named by its amount, its twin the
// amount as text; both keep the amount as their hint.
struct MemoryCard {
    bool inGame = false;
    bool picture = false;
    QString hint;
    bool open = false;
    bool found = false;
};

// The notes box scrolls in steps of 20 pixels, at most 39 of them, and no further than
// its strip of notes reaches (the screen sets lastStep).
struct NotesScroll {
    int direction = 0; // 1 back, 2 on
    int pos = 0;
    static constexpr int kLastStep = 39;
    static constexpr int kStepPixels = 20;
    int lastStep = kLastStep;
    // One step in the direction; false when the box is at its end.
    bool step();
    // The steps that bring a strip hidden by so many pixels wholly into sight.
    static int stepsFor(int hiddenPixels);
};

// A piece on the count game's table: lying at its place, or sorted aside.
struct TablePiece {
    int cents = 0;
    bool sorted = false;
};

// The run of one money page. Every message goes through the modal message window, and
// after its last item the run writes its row and ends by itself.
class MoneySession final : public lists::ListSession {
public:
    struct Setup {
        MoneyMode mode = MoneyMode::Memory;
        QString moneyUnit;
        bool notes = false;
    };
    MoneySession(lists::ListSettings settings, Setup setup, TPList& personalSums, MoneyView& view,
                 lists::ListStore& store);

    // Shows the first item (or what is missing).
    void begin() { start(); }

    void balloonClicked() override {}
    void keyPressed(QChar key) override;

    MoneyMode mode() const { return setup_.mode; }
    const QString& moneyUnit() const { return setup_.moneyUnit; }
    bool notesAllowed() const { return setup_.notes; }
    const QString& attemptStr() const { return attemptStr_; }
    const QString& itemText() const { return itemText_; }
    NotesScroll& scroll() { return scroll_; }

    // --- memory ------------------------------------------------------------------------
    // cardOrder gives, for each item in turn, the picture card and then the text card
    // (numbers 1 to 16); empty: drawn by the dice.
    void setUpMemory(const QList<int>& cardOrder = {});
    void cardClicked(int card);
    const MemoryCard& card(int number) const { return cards_.at(number - 1); }
    int firstCard() const { return firstCard_; }
    int secondCard() const { return secondCard_; }
    int turnClicks() const { return turnClicks_; }
    int pairsFound() const { return pairsFound_; }

    // --- pay and change: money laid down and taken back --------------------------------
    void coinClicked(int tag);
    void noteClicked(int tag);
    void counterCoinClicked(int place);
    void counterNoteClicked(int place);
    const MoneyCounter& counter() const { return counter_; }
    // Pay: "Betalen"; change: the check.
    void payClicked();
    void changeClicked();
    // The price line of the pay game, the price and paid lines of the change game.
    QString priceLabel() const { return priceLabel_; }
    QString paidLabel() const { return paidLabel_; }
    // The article's picture name and the paid piece of the current item.
    QString article() const { return article_; }
    int paidCents() const { return paidCents_; }
    int targetCents() const { return targetCents_; }

    // --- count --------------------------------------------------------------------------
    const QList<TablePiece>& tableCoins() const { return tableCoins_; }
    const QList<TablePiece>& tableNotes() const { return tableNotes_; }
    // The sorted places, each the table place its piece came from.
    const QList<int>& sortedCoins() const { return sortedCoins_; }
    const QList<int>& sortedNotes() const { return sortedNotes_; }
    void tableCoinClicked(int place);
    void tableNoteClicked(int place);
    void sortedCoinClicked(int place);
    void sortedNoteClicked(int place);
    const QString& typedText() const { return typedText_; }
    // The answer line: the answer format filled with the typed text (a blank when empty).
    QString answerLine() const;
    // The unit's format: "€ %s", "%s eurocent" or "%s euro".
    QString answerFormat() const { return answerFormat_; }
    QString expectedAnswer() const { return answerStr_; }

    // --- exchange -----------------------------------------------------------------------
    const QList<int>& exchangePieces() const { return exchangePieces_; }
    void choiceClicked(int cents);
    void exchangeClicked();
    int chosenCents() const { return chosenCents_; }
    bool choiceMade() const { return choiceMade_; }

    static const QString NextText;

protected:
    // No opening text: the first item is on show at once; Help writes no report line.
    QString openingText() const override { return {}; }
    void started() override;
    QString helpText() const override;
    bool reportsHelp() const override { return false; }
    QString doneHelpText() const override;
    bool offersHardestSums() const override { return false; }
    void completeOutcome(lists::ListOutcome& outcome) const override;

private:
    // Every message with "Klik hier om verder te gaan." when it does not end with a click
    // sentence of its own.
    void say(const QString& text);
    void showItem();
    void nextOrFinish();
    void finish(const QString& text);
    // A wrong try: true when it was the last one and the item is skipped.
    bool wrongTry();
    void itemDone(bool right, const QString& line);
    // A piece was taken back.
    void movedUp();

    void showPayItem();
    void showCountItem();
    void showChangeItem();
    void showExchangeItem();
    void countAnswered();

    Setup setup_;
    MoneyView& view_;
    QString attemptStr_;
    QString itemText_;
    NotesScroll scroll_;
    bool finished_ = false;

    QList<MemoryCard> cards_;
    int firstCard_ = 0;
    int secondCard_ = 0;
    int turnClicks_ = 0;
    int pairsFound_ = 0;

    MoneyCounter counter_;
    QString priceLabel_;
    QString paidLabel_;
    QString article_;
    QString priceText_;
    QString paidText_;
    int paidCents_ = 0;
    int targetCents_ = 0;
    int priceCents_ = 0;

    QList<TablePiece> tableCoins_;
    QList<TablePiece> tableNotes_;
    QList<int> sortedCoins_;
    QList<int> sortedNotes_;
    int countTotal_ = 0;
    QString typedText_;
    QString answerStr_;
    QString answerFormat_;

    QList<int> exchangePieces_;
    int chosenCents_ = 0;
    bool choiceMade_ = false;
};

// Whether a typed count, read in the unit the answer is asked in (cents or euros), is
// worth the total: below 0 too little, 0 right, above 0 too much. Nothing when the text is
// no number.
std::optional<int> CompareTypedCount(const QString& typed, int totalCents, int unitCents);

} // namespace vnt::money
