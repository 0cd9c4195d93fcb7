// The pairs game without a screen: a recording view keeps the cards as dealt, and the
// test ends the flashes and glides itself.
#include "plugins/lists/pairs/core/PairsSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Plays the pairs game with a recorder in place of the window. The session deals cards, flashes
// pairs and sends out halves through the view, and then waits to hear that each flash or glide is
// over; as nothing moves here, the fixture's pair and split report that themselves. Until they do,
// the session keeps the cards disabled. The recorder only collects, so cards that were emptied,
// hidden or sent back stay in its lists for the whole test.
class PairsRecorder final : public PairsView {
public:
    FrameRecord frame;
    QString target;
    int score = -1;
    // Holds dealt cards only; halves from the machine go into halves, so cardWith does not find
    // them.
    QMap<int, QString> cards;
    bool enabled = true;
    QSet<int> selected;
    QList<int> flashedPair;
    QList<int> flashedWrong;
    QSet<int> empty;
    QSet<int> hidden;
    QList<int> sentBack;
    QList<std::pair<int, QString>> halves;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void closeWindow() override { frame.closed = true; }
    void showTarget(const QString& value) override { target = value; }
    void showScore(int value) override { score = value; }
    void dealCard(int id, const QString& text) override { cards[id] = text; }
    void setAllEnabled(bool on) override { enabled = on; }
    void selectCard(int id, bool on) override {
        if (on)
            selected.insert(id);
        else
            selected.remove(id);
    }
    void flashPair(int a, int b) override { flashedPair = {a, b}; }
    void flashWrong(int id) override { flashedWrong << id; }
    void emptyCard(int id) override { empty.insert(id); }
    void hideCard(int id) override { hidden.insert(id); }
    void sendCardBack(int id) override { sentBack << id; }
    void sendHalf(int id, const QString& text) override { halves << std::pair(id, text); }

    // The map is ordered by id, so this gives the lowest id with that text that is still on the
    // table. Dealt ids start at 1, which leaves 0 free to mean "none".
    int cardWith(const QString& text) const {
        for (auto card = cards.cbegin(); card != cards.cend(); ++card)
            if (card.value() == text && !empty.contains(card.key()) && !hidden.contains(card.key()))
                return card.key();
        return 0;
    }
};

class PairsTest : public ::testing::Test {
protected:
    void SetUp() override { DoSaveWorkReports = true; }
    // The default norm of 0 lets a run pass on any percentage, as long as it is not aborted.
    void begin(const QStringList& lines, int norm = 0) {
        ListSettings s = settingsFor(lines, int(lines.size()));
        s.screen = 54;
        s.percCorrect = norm;
        s.header = "{h}Paren - 2-3-2026";
        session = std::make_unique<PairsSession>(std::move(s), plist, view, store);
        session->start();
    }
    // Clicks two cards and lets their flash end.
    void pair(int first, int second) {
        session->cardClicked(first);
        session->cardClicked(second);
        // Both ends must be reported, for the cards stay disabled after the first one.
        session->flashEnded(first);
        session->flashEnded(second);
    }
    void split(int id) {
        session->cardDropped(id);
        // The second half comes out once the first is home.
        while (halvesSeen < view.halves.size())
            session->halfHome(view.halves.at(halvesSeen++).first);
    }

    SeededRandomSource random{5};
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    PairsRecorder view;
    RecordingStore store;
    std::unique_ptr<PairsSession> session;
    int halvesSeen = 0;
};

// Thirteen lines: the target in braces first, then the card values 1 to 12.
QStringList twelveValues() {
    QStringList lines{"{20}"};
    for (int v = 1; v <= 12; ++v)
        lines << QString::number(v);
    return lines;
}

} // namespace

TEST(PairsRules, TheTargetStandsBetweenBraces) {
    EXPECT_EQ(PairsTarget("{20}"), 20);
    EXPECT_EQ(PairsTarget("maak { 15 } "), 15);
    // No braces, a word instead of a number, an unclosed brace, braces the wrong way round and
    // empty braces all give no target.
    for (const char* none : {"20", "{twintig}", "{", "}20{", "{}"})
        EXPECT_FALSE(PairsTarget(none)) << none;
    EXPECT_EQ(CardValue("7"), 7);
    // Text that is no number counts as 0 instead of failing.
    EXPECT_EQ(CardValue("zeven"), 0);
}

TEST_F(PairsTest, TwelveValuesFillTheFortyCardsInRoundsAndElevenIsTheItemCount) {
    begin(twelveValues());
    EXPECT_EQ(session->itemCount(), 11);
    EXPECT_EQ(view.target, "20");
    EXPECT_EQ(view.frame.balloons.last(), "Kies steeds twee kaartjes die samen 20 zijn.");
    ASSERT_EQ(view.cards.size(), 40);
    QMap<QString, int> dealt;
    for (int id = 1; id <= 40; ++id) {
        ++dealt[view.cards[id]];
        // Each round deals the values in the same order, so card 13 repeats card 1 and card 40
        // repeats card 28.
        if (id > 12)
            EXPECT_EQ(view.cards[id], view.cards[id - 12]) << id;
    }
    EXPECT_EQ(dealt.size(), 12);
    // Forty cards are three full rounds of 12 and 4 more, so four values come four times and the
    // other eight three times.
    for (int count : dealt)
        EXPECT_TRUE(count == 3 || count == 4) << count;
}

TEST_F(PairsTest, ARightPairEmptiesBothAWrongOneFlashesRedAndKeepsTheSelection) {
    begin({"{20}", "7", "13", "12"});
    const int seven = view.cardWith("7");
    const int twelve = view.cardWith("12");
    const int thirteen = view.cardWith("13");
    session->cardClicked(seven);
    EXPECT_TRUE(view.selected.contains(seven));
    session->cardClicked(twelve);
    // Only the second card flashes red; the 7 stays selected, so the 13 clicked next is paired
    // with it.
    EXPECT_EQ(view.flashedWrong, (QList<int>{twelve}));
    EXPECT_EQ(session->selected(), seven);
    EXPECT_TRUE(view.enabled);

    session->cardClicked(thirteen);
    EXPECT_EQ(view.flashedPair, (QList<int>{seven, thirteen}));
    EXPECT_FALSE(view.enabled) << "nothing is clicked while the pair flashes";
    EXPECT_EQ(view.score, 1);
    // The pair is still flashing, so this click must not select anything.
    session->cardClicked(twelve);
    EXPECT_EQ(session->selected(), 0);
    session->flashEnded(seven);
    EXPECT_FALSE(view.enabled);
    session->flashEnded(thirteen);
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(view.empty, (QSet<int>{seven, thirteen}));
    session->cardClicked(seven);
    EXPECT_EQ(session->selected(), 0) << "an empty place is no card";

    // The selected card clicked again is let go.
    session->cardClicked(twelve);
    session->cardClicked(twelve);
    EXPECT_EQ(session->selected(), 0);
    EXPECT_FALSE(view.selected.contains(twelve));

    session->stopClicked();
    ASSERT_TRUE(store.written);
    // The game notes its mistakes, so no line says it does not.
    EXPECT_EQ(store.written->report, "{h}Paren - 2-3-2026\r\n"
                                     "{w}7 + 12 = 20\r\n"
                                     "7 + 13 = 20\r\n");
    EXPECT_EQ(store.written->correctCount, 1);
    EXPECT_EQ(store.written->itemCount, 0);
    // One pair out of three card values. The mistake does not count in it, or one right out of two
    // tries would give 50.
    EXPECT_EQ(store.written->percCorrect, 33);
    EXPECT_TRUE(store.written->resultsOK);
    EXPECT_EQ(store.written->afgebroken, 0);
}

TEST_F(PairsTest, MorePairsThanItemsStillMakeAHundredPercent) {
    begin({"{10}", "5"}, 80);
    EXPECT_EQ(session->itemCount(), 1);
    // Ids 1 to 27 in steps of 2 make 14 pairs from 28 of the 40 cards. Against an item count of 1
    // that would be 1400 percent, so the result is held at 100.
    for (int id = 1; id <= 27; id += 2)
        pair(id, id + 1);
    EXPECT_EQ(session->correct(), 14);
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->correctCount, 14);
    EXPECT_EQ(store.written->percCorrect, 100);
    EXPECT_TRUE(store.written->resultsOK);
}

TEST_F(PairsTest, StopBeforeAnyPairIsAnAbortedRun) {
    begin({"{10}", "5"});
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "Kies steeds twee kaartjes die samen 10 zijn.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->afgebroken, 1);
    // The norm is 0 here, so the 0 percent alone would pass; being aborted is what makes the
    // result fail.
    EXPECT_FALSE(store.written->resultsOK);
    EXPECT_TRUE(store.written->report.endsWith("{b}Oefening afgebroken!\r\n"));
    EXPECT_TRUE(view.frame.closed);
}

TEST_F(PairsTest, TheMachineSplitsIntoTwoHalvesAndRefusesWithoutTwoFreeCells) {
    begin({"{9}", "9"});
    split(1);
    EXPECT_TRUE(view.hidden.contains(1));
    ASSERT_EQ(view.halves.size(), 2);
    // An odd value is split with the smaller half first, and the halves get ids from 100 up, apart
    // from the dealt cards 1 to 40.
    EXPECT_EQ(view.halves.at(0), std::pair(100, QString("4")));
    EXPECT_EQ(view.halves.at(1), std::pair(101, QString("5")));
    EXPECT_TRUE(view.enabled);
    // The halves are cards: together they make the target.
    pair(100, 101);
    EXPECT_EQ(session->correct(), 1);

    // Eight more splits take the free cells up to 117.
    for (int id = 2; id <= 9; ++id)
        split(id);
    EXPECT_EQ(view.halves.size(), 18);
    // A half dropped on the machine: its halves take the last two cells and its own cell
    // is the one free cell left.
    split(102);
    EXPECT_EQ(view.halves.size(), 20);
    // Cells 100 and 101 were emptied by the pair above, yet the count goes on at 118, so they are
    // not used again.
    EXPECT_EQ(view.halves.at(18).first, 118);
    EXPECT_TRUE(view.hidden.contains(102));
    // A split needs two free cells and one is left. The card goes back with its value intact, and
    // the session must not stay busy waiting for halves that never come.
    session->cardDropped(11);
    EXPECT_EQ(view.frame.balloons.last(), "Je kan geen kaartjes meer splitsen.");
    EXPECT_EQ(view.sentBack, (QList<int>{11}));
    EXPECT_EQ(view.halves.size(), 20) << "no half is sent out and lost";
    EXPECT_TRUE(view.enabled);
    EXPECT_EQ(session->cardText(11), "9");
    EXPECT_FALSE(session->busy());
}
