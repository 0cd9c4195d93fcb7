// The which-sum game without a screen: the chance is scripted and the clock stepped.
#include "plugins/lists/whichsum/core/WhichSumSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/plugins/lists/ScriptedRandom.h"
#include "tests/support/ManualClock.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Stands in for the window and keeps what the session tells it. The maps hold only the latest
// value for each card, while the balloons are added to a list, so earlier texts stay available.
// Cards are numbered from 0.
class WhichSumRecorder final : public WhichSumView {
public:
    FrameRecord frame;
    QMap<int, QString> cards;
    QMap<int, bool> marks;
    QMap<int, TColor> colours;
    bool enabled = false;
    QString answer;
    // Starts at a colour the tests do not expect, so that clRed can only come from a call by the
    // session.
    TColor answerColour = clNone;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void setCard(int card, const QString& sum) override { cards[card] = sum; }
    void setCardsEnabled(bool on) override { enabled = on; }
    void showCardMark(int card, bool shown) override { marks[card] = shown; }
    void setCardColour(int card, TColor colour) override { colours[card] = colour; }
    void setAnswer(const QString& text) override { answer = text; }
    void setAnswerColour(TColor colour) override { answerColour = colour; }
};

// Runs the session on a scripted chance and a clock that moves only when stepped. A test calls
// begin, then next to put an item on show, and then clicks or advances the clock. The session
// works on the fixture's plist, view and store, so it is declared last and destroyed first.
class WhichSumTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These two switches live outside the fixture, so they are set before each test and do not
        // depend on what an earlier one left behind.
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    // Replaces the session but not plist, view or store: what an earlier round in the same test
    // left there is still present after a second begin.
    void begin(const QStringList& items, int count, int skip = 2) {
        ListSettings s = settingsFor(items, count, skip);
        s.screen = 53;
        session = std::make_unique<WhichSumSession>(std::move(s), plist, view, store);
        session->start();
    }
    // The card asked is card `asked`; the dice draw the first items not yet drawn.
    void next(int asked) {
        // The dice must be set before the click, because balloonClicked is what draws the item and
        // deals the cards. Assigning the queue also drops numbers left over from an earlier deal.
        random.queued = {asked};
        random.value = 0;
        session->balloonClicked();
    }
    int rightCards() const {
        int count = 0;
        // A bool adds as 0 or 1, so the sum is the number of cards that count as right.
        for (const auto& card : session->cards())
            count += card.right;
        return count;
    }

    ManualClock clock;
    ScriptedRandom random;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    WhichSumRecorder view;
    RecordingStore store;
    std::unique_ptr<WhichSumSession> session;
};

const QStringList kSums = {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]", "4 + 4 = [8]",
                           "5 + 5 = [10]"};

} // namespace

// With five items and all dice at 0, card 0 asks 1 + 1 and the others get 1 + 1, 2 + 2 and 3 + 3,
// so two cards are right. In the last row every answer equals 5, in whatever way it is written, so
// all four are.
TEST_F(WhichSumTest, TheDealRightCardsAndEqualAnswers) {
    struct Row {
        const char* name;
        QStringList items;
        int rightCards;
    } rows[] = {
        // The three other cards are drawn from the whole list, the item asked among them.
        {"five items", kSums, 2},
        {"one item: every card is it", {"7 + 1 = [8]"}, 4},
        {"three items: the shown item comes up once",
         {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]"},
         2},
        // An answer written another way is the same answer.
        {"equal answers", {"2 + 3 = [5]", "10 : 2 = [5,0]", "6 - 1 = [5]"}, 4},
    };
    for (const Row& row : rows) {
        random.value = 0;
        begin(row.items, 1);
        next(0);
        EXPECT_EQ(rightCards(), row.rightCards) << row.name;
        // The expected answer is cut from the item itself: "1 + 1 = [2]" gives "2" between the
        // brackets, and the part before the bracket, trimmed, gives the card text "1 + 1 =".
        EXPECT_EQ(view.answer, row.items.first().section('[', 1).section(']', 0, 0)) << row.name;
        EXPECT_EQ(view.cards[0], QString(row.items.first()).section('[', 0, 0).trimmed())
            << row.name;
        EXPECT_TRUE(view.enabled);
    }
}

// With skip 0 the loop does not run and the first wrong click already skips the item. With skip 2
// the first two wrong clicks only flash and are noted, and the third skips.
TEST_F(WhichSumTest, WrongClicksRetryUntilTheSkipAfterSkipWordCountPlusOne) {
    for (int skip : {0, 2}) {
        begin(kSums, 2, skip);
        next(3); // the sum asked on the last card; the others show the first three items
        const QString asked = session->cards()[3].sum;
        EXPECT_EQ(asked, "1 + 1 =");
        EXPECT_EQ(session->cards()[0].sum, "1 + 1 =");
        EXPECT_EQ(session->cards()[1].sum, "2 + 2 =");
        for (int click = 1; click <= skip; ++click) {
            session->cardClicked(1);
            EXPECT_TRUE(view.marks[1]) << "the mark flashes";
            // Card 2 shows 3 + 3 and is wrong as well, so tries would go up by one if this click
            // were taken.
            session->cardClicked(2); // during the wait nothing is taken
            EXPECT_EQ(session->tries(), click);
            // Stepping the clock by the full wait lets the pause end: the mark goes out and the
            // same item can be tried again, so `done` stays 0.
            clock.advance(WhichSumSession::WaitMs);
            EXPECT_FALSE(view.marks[1]);
            EXPECT_EQ(session->reportLines().last(), "{w}1 + 1 =");
            EXPECT_EQ(session->done(), 0);
        }
        // This is wrong click number skip + 1. The item is now done without being right: its score
        // column turns red and the cards are switched off.
        session->cardClicked(1);
        EXPECT_EQ(session->done(), 1) << "skip " << skip;
        EXPECT_EQ(view.frame.score[0], clRed);
        EXPECT_FALSE(view.enabled);
        EXPECT_EQ(view.frame.balloons.last(),
                  "Die som slaan we even over.\rHet moet zijn: \r1 + 1 =\rKlik hier om verder te "
                  "gaan.");
        // The sum asked is what goes to the skip line and the personal sums.
        EXPECT_TRUE(session->reportLines().last().startsWith("{w}1 + 1 = 2"));
        // Only the start and the end of the line are compared, so the check holds for both skip
        // counts.
        EXPECT_TRUE(session->reportLines().last().endsWith(" (overgeslagen)"));
        EXPECT_TRUE(plist.Text().contains("|1 + 1 =")) << plist.Text().toStdString();
        // The list outlives the session; without emptying it, the sum saved in the first round
        // would satisfy the check of the second.
        plist.SetText(QString());
    }
}

// The right answer is counted at once, but the item is only done after the wait. Until then the
// card stays green; afterwards its colour and mark are reset and the second item, with answer 4,
// is on show without another click on the balloon.
TEST_F(WhichSumTest, ARightClickWaitsThenShowsTheNextItem) {
    begin(kSums, 2);
    next(2);
    session->cardClicked(2);
    EXPECT_EQ(session->cards()[2].sum, "1 + 1 =");
    EXPECT_EQ(view.colours[2], clGreen);
    EXPECT_EQ(session->correct(), 1);
    EXPECT_EQ(session->done(), 0);
    EXPECT_EQ(session->reportLines().last(), "1 + 1 = ");
    clock.advance(WhichSumSession::WaitMs);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(view.colours[2], WhichSumSession::CardColour);
    EXPECT_EQ(view.answer, "4");
    EXPECT_FALSE(view.marks[2]);
    EXPECT_TRUE(session->itemOnShow());
}

TEST_F(WhichSumTest, TimeUpOnTheLastItemLeadsToTheEndText) {
    begin(kSums, 1);
    next(0);
    // The items from settingsFor get ten seconds when no time is passed, the same 10 that is
    // written as denkTijd below.
    clock.advance(10000);
    EXPECT_FALSE(view.enabled);
    EXPECT_EQ(view.answerColour, clRed);
    EXPECT_EQ(session->outOfTime(), 1);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->reportLines().last(), "{w}1 + 1 =  (buiten de tijd)");
    EXPECT_EQ(view.frame.balloons.last(), "Je denktijd is om, Anna.\rKlik hier om verder te gaan.");
    EXPECT_TRUE(plist.Text().isEmpty()) << "a late item is no personal sum";
    // Card 0 is the asked card, so this click would be right if it still counted; after the time
    // is up it must change nothing.
    session->cardClicked(0);
    EXPECT_EQ(session->correct(), 0);
    // The only item is done, so this click brings the end text and no new item. The stop after it
    // is what hands the result to the store.
    session->balloonClicked();
    EXPECT_EQ(view.frame.balloons.last(),
              "We zijn klaar, Anna. Je had er 0 goed.\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->bt, 1);
    EXPECT_EQ(store.written->denkTijd, "10");
    EXPECT_EQ(store.written->herkansingen, 0);
}

TEST_F(WhichSumTest, AThinkingTimeOfZeroNeverRunsOut) {
    // begin has no parameter for the thinking time, so the settings and the session are made here.
    // The last argument, 0, is that time.
    ListSettings s = settingsFor(kSums, 1, 2, 0);
    session = std::make_unique<WhichSumSession>(std::move(s), plist, view, store);
    session->start();
    next(0);
    // Ten minutes is sixty times the ten seconds of the other tests, and the item must still be on
    // show.
    clock.advance(600000);
    EXPECT_TRUE(session->itemOnShow());
    EXPECT_EQ(session->outOfTime(), 0);
}

// A card before the asked one with an equal answer (5,0 for 5) counts as right, but the
// lines of a wrong click, a skip and a time-up name the item asked, as does the personal
// sum of a skip.
TEST_F(WhichSumTest, TheLinesNameTheItemAskedWhenAnEarlierCardHasAnEqualAnswer) {
    const QStringList items = {"2 + 3 = [5]", "10 : 2 = [5,0]", "4 + 4 = [8]", "1 + 1 = [2]"};
    // Both endings start from the same deal: first two wrong clicks up to the skip, then a round
    // in which the time runs out. The list is emptied for each, so the saved sum can only come
    // from its own round.
    for (const bool timeUp : {false, true}) {
        plist.SetText(QString());
        begin(items, 1, 1);
        // The asked card is the last; the dice put 10 : 2 on the first card.
        random.queued = {3, 1};
        // Two numbers are needed here, which is why next is not used: 3 puts the asked item on the
        // last card and 1 takes the second item for card 0. The zeros after that take the first
        // items left, which brings 4 + 4 to card 2.
        random.value = 0;
        session->balloonClicked();
        ASSERT_EQ(session->cards()[0].sum, "10 : 2 =");
        ASSERT_TRUE(session->cards()[0].right);
        ASSERT_EQ(session->cards()[2].sum, "4 + 4 =");
        ASSERT_EQ(session->cards()[3].sum, "2 + 3 =");
        if (timeUp) {
            clock.advance(10000);
            EXPECT_EQ(session->reportLines().last(), "{w}2 + 3 =  (buiten de tijd)");
            continue;
        }
        session->cardClicked(2);
        EXPECT_EQ(session->reportLines().last(), "{w}2 + 3 =");
        clock.advance(WhichSumSession::WaitMs);
        // With a skip count of 1 the second wrong click ends the item. The line then names 5
        // twice, the answer of the sum asked, and not the 8 of the card that was clicked.
        session->cardClicked(2);
        EXPECT_EQ(session->reportLines().last(), "{w}2 + 3 = 5, 5 (overgeslagen)");
        EXPECT_EQ(view.frame.balloons.last(),
                  "Die som slaan we even over.\rHet moet zijn: \r2 + 3 =\rKlik hier om verder te "
                  "gaan.");
        EXPECT_TRUE(plist.Text().contains("|2 + 3 =")) << plist.Text().toStdString();
        EXPECT_FALSE(plist.Text().contains("10 : 2")) << plist.Text().toStdString();
    }
}
