// The five money games without a screen: a recording view keeps the messages, a recording
// store what the end writes.
#include "plugins/money/core/MoneySession.h"

#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::money;
using namespace vnt::test;

namespace {

// The tail expected after most balloons. The closing message of the memory game and the help text
// are written out in full in their tests.
const QString kNext = "\r\n\r\nKlik hier om verder te gaan.";

// Stands in for the window: it keeps the texts in order, notes the closing and counts the pauses.
// pause returns at once, so no test in this file waits for a timer.
class MoneyRecorder final : public MoneyView {
public:
    QStringList messages;
    bool closed = false;
    int pauses = 0;
    void showBalloon(const QString& text) override { messages << text; }
    void closeWindow() override { closed = true; }
    void pause(int) override { ++pauses; }
};

// Sets up a game and starts it, so the first item is ready when a test begins. The session is
// declared last and is destroyed before the view, store and list it was given.
struct MoneyRun {
    MoneyRecorder view;
    RecordingStore store;
    TPList personal{PersonalSumsSchema};
    std::unique_ptr<MoneySession> session;

    // skip is the number of wrong answers at which an item is passed over: with 2 the second wrong
    // answer skips it, with 1 the first does.
    MoneyRun(MoneyMode mode, QStringList items, int itemCount, int skip = 2,
             QString unit = QString::fromUtf8("€"), bool notes = true) {
        // Puts one sum below the schema line, so the memory test can see that the end writes the
        // personal sums back unchanged.
        personal.SetText(PersonalSumsSchema + "\r\n3+4|7|1|1-3-2026|");
        lists::ListSettings settings = settingsFor(std::move(items), itemCount, skip);
        settings.screen = PageOfMode(mode);
        session = std::make_unique<MoneySession>(settings, MoneySession::Setup{mode, unit, notes},
                                                 personal, view, store);
        session->begin();
    }
    // Both operators lead to the session: run->correct() asks the game, while run.view and
    // run.store reach the recorders.
    MoneySession& operator*() { return *session; }
    MoneySession* operator->() { return session.get(); }
    // Drops the first report line, the header, so that tests compare only what the game itself
    // added.
    QStringList reportAfterHeader() const { return session->reportLines().mid(1); }
};

// --- memory ----------------------------------------------------------------------------------

QList<int> InOrder(int pairs) {
    // Numbers the cards from 1 to twice the pairs: five pairs give 1 to 10, with each pair side by
    // side.
    QList<int> order;
    for (int card = 1; card <= 2 * pairs; ++card)
        order << card;
    return order;
}

TEST(MoneyMemory, FivePairsUseTenCardsAndTheRestNeverOpen) {
    MoneyRun run(MoneyMode::Memory, {"1 euro", "2 euro", "5 cent", "10 cent", "20 cent"}, 5);
    int inGame = 0;
    // Goes over all kCards places, not just the ten in use, so a stray extra card would be counted
    // too.
    for (int card = 1; card <= kCards; ++card)
        inGame += run->card(card).inGame ? 1 : 0;
    EXPECT_EQ(inGame, 10);
    run->setUpMemory(InOrder(5));
    // A picture without a card takes no click, so two of them never pair on empty hints.
    run->cardClicked(11);
    // If places 11 and 12 took clicks, two empty ones could count as a pair, and done would rise.
    run->cardClicked(12);
    EXPECT_EQ(run->turnClicks(), 0);
    EXPECT_EQ(run->done(), 0);
    EXPECT_FALSE(run->card(11).open);
}

TEST(MoneyMemory, TurnsPairsAndEndsByItselfAfterTheLastPair) {
    MoneyRun run(MoneyMode::Memory, {"1 euro", "2 euro"}, 2);
    // Cards 1 and 2 belong to "1 euro", 3 and 4 to "2 euro". In each pair the first is the picture
    // and the second the text.
    run->setUpMemory({1, 2, 3, 4});
    EXPECT_TRUE(run->card(1).picture);
    EXPECT_FALSE(run->card(2).picture);

    // A second click on the open first card does not pair it with itself.
    run->cardClicked(1);
    run->cardClicked(1);
    EXPECT_EQ(run->turnClicks(), 1);
    EXPECT_EQ(run->done(), 0);

    // Two cards that differ stay open until the next click, which starts a new turn.
    run->cardClicked(3);
    EXPECT_TRUE(run->card(1).open);
    EXPECT_TRUE(run->card(3).open);
    EXPECT_EQ(run->turnClicks(), 2);
    // This third click closes 1 and 3, opens 4 and makes it the first card of a new turn.
    run->cardClicked(4);
    EXPECT_FALSE(run->card(1).open);
    EXPECT_FALSE(run->card(3).open);
    EXPECT_TRUE(run->card(4).open);
    EXPECT_EQ(run->firstCard(), 4);
    // Card 3 matches the open card 4. The find asks for one pause and sets the clicks of the turn
    // back to 0.
    run->cardClicked(3);
    EXPECT_TRUE(run->card(3).found);
    EXPECT_EQ(run->pairsFound(), 1);
    EXPECT_EQ(run.view.pauses, 1);
    run->cardClicked(3); // found cards take no click
    EXPECT_EQ(run->turnClicks(), 0);

    // The text card goes first this time, so a pair is also found in reverse order. It is the last
    // one, and the game ends without a further call.
    run->cardClicked(2);
    run->cardClicked(1);
    EXPECT_EQ(run->done(), 2);
    EXPECT_EQ(run.view.messages.last(), "Je bent klaar met deze oefening. Klik hier.");
    ASSERT_TRUE(run.store.written);
    EXPECT_TRUE(run.view.closed);
    EXPECT_EQ(run.store.written->correctCount, 2);
    EXPECT_EQ(run.store.written->itemCount, 2);
    EXPECT_EQ(run.store.written->percCorrect, 100);
    // herkansingen is the skip count given to the run: 2 by default here, 3 in the pay test that
    // passes 3.
    EXPECT_EQ(run.store.written->herkansingen, 2);
    // Empty for this game, whereas the count game writes "nee".
    EXPECT_TRUE(run.store.written->willekeurigeVolgorde.isEmpty());
    // The memory game notes no mistakes, and says why.
    EXPECT_EQ(run.reportAfterHeader(),
              QStringList({"Bij deze oefening heb ik geen fouten genoteerd, omdat ",
                           "het spelelement bij deze oefening daarvoor te groot is. "}));
    // The personal sums are kept as they were.
    EXPECT_EQ(run.store.written->personalSums, run.personal.Text());
    // The end must write once; a second write would store the same turn twice.
    EXPECT_EQ(run.store.writes, 1);
}

TEST(MoneyFrame, HelpWritesNoReportLine) {
    MoneyRun run(MoneyMode::Exchange, {"1,00+1,00=2,00"}, 1);
    // Counted before the help click, so the check does not depend on how many lines the game
    // starts with.
    const int lines = int(run->reportLines().size());
    run->helpClicked();
    EXPECT_EQ(run.view.messages.last(), "Wissel het geld in.\r\n\r\nKlik hier om verder te gaan.");
    EXPECT_EQ(run->reportLines().size(), lines);
}

TEST(MoneyFrame, StopHalfWayAdvisesOrAborts) {
    for (bool canAbort : {false, true}) {
        // Built by hand because canAbort must be set before the session is made, and MoneyRun has
        // no parameter for it.
        lists::ListSettings settings =
            settingsFor({"1,00+1,00=2,00", "0,50+0,50=1,00", "1,00+1,00=2,00"}, 3);
        settings.canAbort = canAbort;
        MoneyRecorder view;
        RecordingStore store;
        TPList personal(PersonalSumsSchema);
        MoneySession session(settings, {MoneyMode::Exchange, QString::fromUtf8("€"), false},
                             personal, view, store);
        session.begin();
        // Answers the first of three items rightly, 1,00 + 1,00 for 200 cents, so the stop comes
        // in the middle of the exercise.
        session.choiceClicked(200);
        session.exchangeClicked();
        session.stopClicked();
        if (!canAbort) {
            // Without leave to abort, stopping changes nothing: no row is written, the window
            // stays open and may not close.
            EXPECT_FALSE(store.written);
            EXPECT_FALSE(view.closed);
            EXPECT_FALSE(session.canClose());
        } else {
            ASSERT_TRUE(store.written);
            EXPECT_EQ(store.written->afgebroken, 1);
            // An aborted turn is written with no correct answers, although one exchange was right.
            EXPECT_EQ(store.written->correctCount, 0);
            EXPECT_TRUE(store.written->report.endsWith("{b}Oefening afgebroken!\r\n"));
            EXPECT_TRUE(view.closed);
        }
    }
}

// --- pay -------------------------------------------------------------------------------------

TEST(MoneyPay, RightPaymentInEuroWords) {
    MoneyRun run(MoneyMode::Pay, {"boek=3,50", "pen=0,75"}, 2, 2, "euro");
    EXPECT_EQ(run->priceLabel(), "3 euro en 50 cent   alstublieft.");
    EXPECT_EQ(run->article(), "boek");
    // Paying with an empty counter gives a hint and is no attempt: the report line below holds the
    // real payment alone.
    run->payClicked();
    EXPECT_EQ(run.view.messages.last(),
              "Je krijgt het niet voor niks hoor, klik op het geld om te betalen." + kNext);
    // The amounts add up to 200 + 100 + 50 = 350 cents, the price. The report keeps them in the
    // order of clicking.
    run->coinClicked(5); // 2 euro
    run->coinClicked(4); // 1 euro
    run->coinClicked(8); // 50 cent
    EXPECT_EQ(run->counter().total(), 350);
    run->payClicked();
    EXPECT_EQ(run->correct(), 1);
    EXPECT_EQ(run.reportAfterHeader().last(),
              QString::fromUtf8("3 euro en 50 cent <€ 2,00 + € 1,00 + € 0,50> "));
    EXPECT_TRUE(run->counter().isEmpty());
    // The counter is empty and the next item is up. A price below one euro is worded in eurocent,
    // without a euro part.
    EXPECT_EQ(run->priceLabel(), "75 eurocent   alstublieft.");
}

TEST(MoneyPay, TooLittleTooMuchAndSkipKeepTheirMessages) {
    MoneyRun run(MoneyMode::Pay, {"boek=3,50", "pen=1,00"}, 2, 3);
    // First attempt: 200 cents against a price of 350.
    run->coinClicked(5);
    run->payClicked();
    EXPECT_EQ(run.view.messages.last(), "Dat is te weinig, kijk nog eens goed." + kNext);
    EXPECT_EQ(run->counter().total(), 200); // the money stays
    // Second attempt: the note of 5 euro joins the 2 euro still lying there, which makes 700
    // cents.
    run->noteClicked(1);
    run->payClicked();
    EXPECT_EQ(run.view.messages.last(), "Dat is te veel, probeer het nog eens." + kNext);
    // Third attempt: without the coin 500 cents remain, still too much. As skip is 3, the item is
    // passed over instead of giving the "te veel" message again.
    run->counterCoinClicked(0);
    run->payClicked();
    EXPECT_EQ(run.view.messages.last(), "Dat is niet goed, we kopen iets anders." + kNext);
    EXPECT_EQ(run->done(), 1);
    EXPECT_EQ(run->correct(), 0);
    // Each attempt has its own brackets, in order, and {w} opens the line of an item that was not
    // solved.
    EXPECT_EQ(run.reportAfterHeader().last(),
              QString::fromUtf8("{w}3,50 <€ 2,00> <€ 2,00 + € 5,00> <€ 5,00>  (overgeslagen)"));
    run->coinClicked(4);
    run->payClicked();
    EXPECT_EQ(run.view.messages.last(), "Je bent klaar met deze oefening." + kNext);
    ASSERT_TRUE(run.store.written);
    // One of the two items was right, so 50 percent.
    EXPECT_EQ(run.store.written->percCorrect, 50);
    EXPECT_EQ(run.store.written->herkansingen, 3);
}

TEST(MoneyPay, CounterHoldsNineCoinsAndFourNotesAndTakesBackInPlace) {
    MoneyRun run(MoneyMode::Pay, {"fiets=100,00"}, 1);
    // One click more than the counter has room for; the tenth coin is dropped without disturbing
    // the nine.
    for (int i = 0; i < 10; ++i)
        run->coinClicked(6); // 10 cent
    EXPECT_EQ(run->counter().coins().size(), 9);
    // The same for notes: the fifth finds no room.
    for (int i = 0; i < 5; ++i)
        run->noteClicked(2);
    EXPECT_EQ(run->counter().notes().size(), 4);

    MoneyRun three(MoneyMode::Pay, {"fiets=100,00"}, 1);
    three->coinClicked(4);
    three->coinClicked(5);
    three->coinClicked(8);
    // Takes the 200 from between 100 and 50. The others keep their order and the total falls from
    // 350 to 150.
    three->counterCoinClicked(1);
    EXPECT_EQ(three->counter().coins(), QList<int>({100, 50}));
    EXPECT_EQ(three->counter().total(), 150);
    EXPECT_FALSE(three->counter().isEmpty());
    three->counterCoinClicked(5); // no coin there
    EXPECT_EQ(three->counter().total(), 150);

    // The last argument turns notes off, so a click on a note must leave the counter empty.
    MoneyRun coinsOnly(MoneyMode::Pay, {"fiets=100,00"}, 1, 2, QString::fromUtf8("€"), false);
    coinsOnly->noteClicked(1);
    EXPECT_TRUE(coinsOnly->counter().isEmpty());
}

// --- count -----------------------------------------------------------------------------------

void Type(MoneySession& session, const QString& keys) {
    // Sends the text key by key, as a keyboard would. QChar(8) is backspace and QChar(13) is
    // Enter.
    for (QChar key : keys)
        session.keyPressed(key);
}

TEST(MoneyCount, AnswerInTheUnitOfTheList) {
    // With "euro", a sum that is not whole is asked in cents, so 1,00 + 0,50 gives 150, and a
    // whole sum in euros, so 2,00 + 1,00 gives 3. With the euro sign the answer is an amount with
    // a comma, such as 3,50.
    const struct {
        QString unit;
        QString group;
        QString expected;
        QString format;
    } cases[] = {
        {"euro", "1,00+0,50", "150", "%s eurocent"},
        {"euro", "2,00+1,00", "3", "%s euro"},
        {QString::fromUtf8("€"), "2,00+1,00+0,50", "3,50", QString::fromUtf8("€ %s")},
    };
    for (const auto& c : cases) {
        MoneyRun run(MoneyMode::Count, {c.group}, 1, 2, c.unit);
        EXPECT_EQ(run->expectedAnswer(), c.expected);
        EXPECT_EQ(run->answerFormat(), c.format);
    }
}

TEST(MoneyCount, TypingRightWrongAndSkip) {
    MoneyRun run(MoneyMode::Count, {"2,00+1,00", "2,00+0,50", "0,50"}, 3, 2, "euro");
    EXPECT_EQ(run->itemText(), "2,00 + 1,00");
    EXPECT_EQ(run->answerLine(), "  euro");
    // The letter is refused and so is the second comma, which leaves "3,".
    Type(*run, "x3,,");
    EXPECT_EQ(run->typedText(), "3,");
    // Backspace removes the comma, and Enter then judges "3" against 3 euro.
    Type(*run, QString(QChar(8)) + QChar(13));
    EXPECT_EQ(run->correct(), 1);
    // A right count notes only the wrong counts before it.
    EXPECT_EQ(run.reportAfterHeader().last(), "2,00 + 1,00 ");

    // 2,50 in euro: 2 is too little, the amount is compared by value.
    Type(*run, QString("2") + QChar(13));
    // The typed 2 stands for 200 cents against 250. The field is cleared, so the next attempt
    // starts from nothing.
    EXPECT_EQ(run.view.messages.last(), "Dat is te weinig, tel het nog eens na." + kNext);
    EXPECT_TRUE(run->typedText().isEmpty());
    Type(*run, QString("2,5") + QChar(13));
    EXPECT_EQ(run->correct(), 2);
    // The wrong 2 stands in brackets; the right 2,5 that followed is not noted.
    EXPECT_EQ(run.reportAfterHeader().last(), "2,00 + 0,50 <2> ");

    // 0,50 is not a whole euro, so this item is answered in cents: 60 is above 50, and the 40
    // after it is below.
    Type(*run, QString("60") + QChar(13));
    EXPECT_EQ(run.view.messages.last(), "Nee, dat is te veel, tel het nog eens na." + kNext);
    Type(*run, QString("40") + QChar(13));
    // The second wrong answer skips the last item, so the closing message comes after this one and
    // it is the last but one.
    EXPECT_EQ(run.view.messages.at(run.view.messages.size() - 2),
              "We proberen de volgende opdracht." + kNext);
    EXPECT_EQ(run.reportAfterHeader().last(), "{w}0,50 <60> <40>  (overgeslagen)");
    ASSERT_TRUE(run.store.written);
    EXPECT_EQ(run.store.written->willekeurigeVolgorde, "nee");
}

TEST(MoneyCount, EuroSignAddsCentsAndTenDigitsAtMost) {
    MoneyRun run(MoneyMode::Count, {"2,00+1,00"}, 1, 1);
    Type(*run, "12345678901234");
    EXPECT_EQ(run->typedText().size(), 9);
    // Together with the loop this makes ten backspaces for nine characters, so the final one meets
    // an empty field and must do no harm.
    run->keyPressed(QChar(8));
    for (int i = 0; i < 9; ++i)
        run->keyPressed(QChar(8));
    Type(*run, QString("3") + QChar(13));
    // A whole "3" counts as 3,00 here. With skip 1 a wrong answer would have passed the item over
    // at once and put {w} before the line.
    EXPECT_EQ(run.reportAfterHeader().last(), "2,00 + 1,00 ");
}

TEST(MoneyCount, SortingMovesPiecesAsideAndBack) {
    MoneyRun run(MoneyMode::Count, {"1,00+0,50+5,00+0,20"}, 1);
    // Coins and notes have separate lists, each counted from 0: coins 1,00, 0,50 and 0,20 are 0, 1
    // and 2, and the 5,00 is note 0.
    EXPECT_EQ(run->tableCoins().size(), 3);
    EXPECT_EQ(run->tableNotes().size(), 1);
    run->tableCoinClicked(0);
    run->tableCoinClicked(2);
    run->tableCoinClicked(2); // already aside
    run->tableNoteClicked(0);
    // The list holds table positions in the order they were put aside. The repeated click on coin
    // 2 must not enter it twice.
    EXPECT_EQ(run->sortedCoins(), QList<int>({0, 2}));
    EXPECT_TRUE(run->tableCoins().at(2).sorted);
    run->sortedCoinClicked(0);
    // A coin sent back leaves this list and loses its mark. It never left tableCoins, so the
    // positions of the others stay valid.
    EXPECT_EQ(run->sortedCoins(), QList<int>({2}));
    EXPECT_FALSE(run->tableCoins().at(0).sorted);
    run->sortedNoteClicked(0);
    EXPECT_FALSE(run->tableNotes().at(0).sorted);
}

// --- change ----------------------------------------------------------------------------------

TEST(MoneyChange, RightTooMuchTooLittleAndSkip) {
    MoneyRun run(MoneyMode::Change, {"pen=1,20:2,00", "bal=3,00:5,00"}, 2, 2, "euro");
    EXPECT_EQ(run->priceLabel(), "1 euro en 20 cent pen");
    EXPECT_EQ(run->paidLabel(), "Je krijgt 2,00");
    EXPECT_EQ(run->paidCents(), 200);
    // The change due is what was paid less the price: 200 - 120 = 80 cents.
    EXPECT_EQ(run->targetCents(), 80);
    // Gives 50 + 20 + 10 = 80 cents, exactly the change due.
    run->coinClicked(8);
    run->coinClicked(7);
    run->coinClicked(6);
    run->changeClicked();
    EXPECT_EQ(run->correct(), 1);
    EXPECT_EQ(run.reportAfterHeader().last(),
              QString::fromUtf8("Prijs: 1,20 betaald: 2,00 <€ 0,50 + € 0,20 + € 0,10> "));

    // The change due is now 500 - 300 = 200 cents, and 200 + 200 + 100 = 500 is given.
    run->coinClicked(5);
    run->coinClicked(5);
    run->coinClicked(4);
    run->changeClicked();
    EXPECT_EQ(run.view.messages.last(),
              "Nee, je geeft te veel terug, probeer het nog eens." + kNext);
    // Unlike in the pay game, a wrong amount does not stay on the counter.
    EXPECT_TRUE(run->counter().isEmpty()); // given anew
    // 100 cents against 200: the second wrong answer, which skips the item and ends the exercise.
    run->coinClicked(4);
    run->changeClicked();
    EXPECT_EQ(run.view.messages.at(run.view.messages.size() - 2),
              "We proberen de volgende opdracht." + kNext);
    EXPECT_EQ(run.reportAfterHeader().last(),
              QString::fromUtf8("{w}Prijs: 3,00 betaald: 5,00 <€ 2,00 + € 2,00 + € 1,00> "
                                "<€ 1,00>  (overgeslagen)"));
    ASSERT_TRUE(run.store.written);
}

TEST(MoneyChange, TooLittle) {
    MoneyRun run(MoneyMode::Change, {"pen=1,20:2,00"}, 1);
    // Gives 50 of the 80 cents due. It is the first wrong answer, so the message names the error
    // instead of moving on.
    run->coinClicked(8);
    run->changeClicked();
    EXPECT_EQ(run.view.messages.last(), "Je geeft te weinig terug, probeer nog eens." + kNext);
}

// --- exchange --------------------------------------------------------------------------------

TEST(MoneyExchange, ChoiceIsJudgedByValue) {
    MoneyRun run(MoneyMode::Exchange, {"1,00+1,00=2,00", "0,50+0,50=1,00"}, 2, 1);
    EXPECT_EQ(run->exchangePieces(), QList<int>({100, 100}));
    // Without a choice there is a hint and no attempt: with skip 1 an attempt would already have
    // passed this item over.
    run->exchangeClicked();
    EXPECT_EQ(run.view.messages.last(), "Kies een munt waarvoor je het wilt wisselen." + kNext);
    // The choice is given in cents: 200 equals the two pieces of 100.
    run->choiceClicked(200);
    run->exchangeClicked();
    EXPECT_EQ(run->correct(), 1);
    EXPECT_EQ(run.reportAfterHeader().last(), "Wissel in: ");
    // The choice is cleared for the next item, so an old one cannot be judged again by accident.
    EXPECT_FALSE(run->choiceMade());
    // SkipWordCount 1: the first wrong choice skips the item.
    run->choiceClicked(500);
    run->exchangeClicked();
    EXPECT_EQ(run.reportAfterHeader().last(), "{w}Wissel in: (overgeslagen)");
    ASSERT_TRUE(run.store.written);
    EXPECT_EQ(run.store.written->itemCount, 2);
}

TEST(MoneyExchange, TooMuchAndTooLittle) {
    MoneyRun run(MoneyMode::Exchange, {"1,00+1,00=2,00"}, 1, 3);
    // 500 is above the 200 of the two pieces, and the 100 chosen next is below it. With skip 3,
    // two wrong choices leave the item in play.
    run->choiceClicked(500);
    run->exchangeClicked();
    EXPECT_EQ(run.view.messages.last(), "Nee, dat is te veel, probeer het nog eens." + kNext);
    run->choiceClicked(100);
    run->exchangeClicked();
    EXPECT_EQ(run.view.messages.last(), "Dat is te weinig terug, probeer nog eens." + kNext);
    EXPECT_EQ(run->tries(), 2);
}

TEST(MoneyFrame, NotesScrollStaysWithinItsForty) {
    MoneyRun run(MoneyMode::Pay, {"boek=1,00"}, 1);
    NotesScroll& scroll = run->scroll();
    scroll.direction = 1;
    // At the start there is nothing before the first position, so step reports that it did not
    // move.
    EXPECT_FALSE(scroll.step());
    scroll.direction = 2;
    // 45 steps forward end at 39, the last of forty positions counted from 0. The first step back
    // then gives 38 at once.
    for (int i = 0; i < 45; ++i)
        scroll.step();
    EXPECT_EQ(scroll.pos, 39);
    scroll.direction = 1;
    EXPECT_TRUE(scroll.step());
    EXPECT_EQ(scroll.pos, 38);
}

} // namespace
