// The sorting game without a screen: its list, drops, the cap and the end.
#include "plugins/lists/sorting/core/SortingSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/plugins/lists/ScriptedRandom.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Placed cards form a set, so its size counts different cards even if one were reported twice.
// Cards sent back form a list, which keeps their order and repeats.
class SortingRecorder final : public SortingView {
public:
    FrameRecord frame;
    QSet<int> placed;
    QList<int> sentBack;
    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void cardPlaced(int card) override { placed.insert(card); }
    void sendCardBack(int card) override { sentBack << card; }
};

class SortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    // The number of items never exceeds the number of lines, container lines included: maxItems 10
    // with two lines becomes 2. The 0 at the end switches the thinking time off. Each call
    // replaces the session but keeps the view and the store, so their records carry over.
    void begin(const QStringList& lines, int maxItems, int skip = 2) {
        ListSettings s = settingsFor(lines, std::min<int>(maxItems, lines.size()), skip, 0);
        s.screen = 1;
        session = std::make_unique<SortingSession>(std::move(s), plist, view, store);
        session->start();
    }
    // Looks for the outcome with its brackets, so "12" finds "6 + 6 = [12]" but not a 12 elsewhere
    // in a sum. It gives the first match, or -1 if there is none.
    int cardWith(const QString& outcome) const {
        for (int card = 0; card < session->itemCount(); ++card)
            if (session->cards().at(card).contains("[" + outcome + "]"))
                return card;
        return -1;
    }

    ScriptedRandom random; // 0: the shuffle leaves the order
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    SortingRecorder view;
    RecordingStore store;
    std::unique_ptr<SortingSession> session;
};

// Two containers, 10 and 12, with two cards for each. "{12)" closes with a round bracket on
// purpose and must still be read as a container line.
const QStringList kList = {"{10}",         "5 + 5 = [10]", "{12)",
                           "6 + 6 = [12]", "3 + 7 = [10]", "20 - 8 = [12]"};

} // namespace

// ReadSortingList must split the lines into two labels and the cards that fit one of them. With
// "{1}", "{2}", "{3}" the middle label is dropped, so "1 + 1 = [2]" has no container left and is
// no card.
TEST(SortingList, ContainersCardsAndCardsThatFitNowhere) {
    struct Row {
        const char* name;
        QStringList lines;
        QString first, second;
        QStringList cards;
    } rows[] = {
        {"two containers",
         kList,
         "10",
         "12",
         {"5 + 5 = [10]", "6 + 6 = [12]", "3 + 7 = [10]", "20 - 8 = [12]"}},
        // Round brackets in a container line count as curly ones.
        {"round brackets", {"(7) {8}", "3 + 4 = [7]", "{8}"}, "7", "8", {"3 + 4 = [7]"}},
        // The first labels the top container, the last the bottom one.
        {"three container lines",
         {"{1}", "{2}", "{3}", "1 + 2 = [3]", "1 + 1 = [2]"},
         "1",
         "3",
         {"1 + 2 = [3]"}},
        // 12 and 12,0 are the same outcome; 13 fits nowhere and is no card.
        {"normalised outcomes",
         {"{12,0}", "{5}", "6 + 6 = [12]", "6 + 7 = [13]"},
         "12,0",
         "5",
         {"6 + 6 = [12]"}},
        {"no container", {"1 + 1 = [2]"}, "", "", {}},
    };
    for (const Row& row : rows) {
        const SortingList list = ReadSortingList(row.lines);
        EXPECT_EQ(list.container1, row.first) << row.name;
        EXPECT_EQ(list.container2, row.second) << row.name;
        EXPECT_EQ(list.cards, row.cards) << row.name;
    }
}

TEST_F(SortingTest, SixteenCardsAtMostAndTheRunEndsAfterThem) {
    QStringList lines = {"{10}", "{20}"};
    // Makes twenty cards, even ones with outcome 10 and odd ones with 20: i = 3 gives "3 + 17 =
    // [20]". That is more than the sixteen the game deals, so the cap must cut the list.
    for (int i = 0; i < 20; ++i)
        lines << QString("%1 + %2 = [%3]").arg(i).arg((i % 2 ? 20 : 10) - i).arg(i % 2 ? 20 : 10);
    begin(lines, 20);
    EXPECT_EQ(session->itemCount(), 16);
    EXPECT_EQ(view.frame.balloons.last(),
              "Bij welke uitkomst horen deze sommen? Sleep de som naar de goede uitkomst. "
              "\r\nKlik hier om te beginnen.");
    // Container 1 is the top one, labelled 10, and container 2 the bottom one, labelled 20, so
    // every drop here is right. The opening balloon was not clicked first; drops count all the
    // same.
    for (int card = 0; card < 16; ++card)
        session->dropped(card, session->cards().at(card).contains("[10]") ? 1 : 2);
    EXPECT_EQ(session->done(), 16);
    EXPECT_EQ(session->correct(), 16);
    EXPECT_EQ(view.placed.size(), 16);
    EXPECT_EQ(view.frame.balloons.last(), "Alle sommen zijn op.\r\nKlik op de knop Stop.");
    // A click normally removes the balloon, but after the last card it must leave the closing text
    // in place.
    session->balloonClicked();
    EXPECT_TRUE(session->balloonShown()) << "the last words stay";
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 16);
    EXPECT_EQ(store.written->percCorrect, 100);
    EXPECT_EQ(store.written->bt, 0);
    EXPECT_EQ(store.written->herkansingen, 0);
}

// With a skip count of 2 the first wrong drop only sends the card back. The second also colours
// its cell red and reports it as skipped, but it is not done until it lies in the right container.
TEST_F(SortingTest, WrongDropsGoBackAndTheSecondGivesTheCardUp) {
    begin(kList, 4, 2);
    session->balloonClicked();
    // The card "6 + 6 = [12]" belongs in container 2, so both drops on container 1 are wrong.
    const int card = cardWith("12");
    session->dropped(card, 1);
    EXPECT_EQ(view.sentBack, QList<int>{card});
    EXPECT_FALSE(view.frame.score.contains(card));
    session->dropped(card, 1);
    EXPECT_EQ(view.frame.score[card], clRed);
    // Each wrong drop adds the label it was dropped on, so two drops on container 1 give "10, 10".
    EXPECT_EQ(session->reportLines().last(), "{w}6 + 6 = [12] 10, 10 (overgeslagen)");
    EXPECT_TRUE(plist.Text().contains("|10|")) << plist.Text().toStdString();
    EXPECT_EQ(session->done(), 0);
    // Placed right at last: done, but not correct, and its score cell stays red.
    session->dropped(card, 2);
    EXPECT_TRUE(view.placed.contains(card));
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->correct(), 0);
    EXPECT_EQ(view.frame.score[card], clRed);
    // Once the card is placed, the last report line keeps the wrong outcomes but no longer has
    // "{w}" or "(overgeslagen)".
    EXPECT_EQ(session->reportLines().last(), "6 + 6 = [12] 10, 10");
    session->dropped(card, 1); // a placed card is done with
    EXPECT_EQ(session->done(), 1);
}

// A skip count of 0 must not make every card wrong from the start. A right first drop is still
// correct, and a single wrong drop already turns the cell red.
TEST_F(SortingTest, SkipWordCountZeroStillCountsARightFirstDrop) {
    begin(kList, 4, 0);
    session->dropped(cardWith("10"), 1);
    EXPECT_EQ(session->correct(), 1);
    const int other = cardWith("12");
    session->dropped(other, 1);
    EXPECT_EQ(view.frame.score[other], clRed);
}

// The first list has a card but only one container; the second has two containers but a card with
// outcome 2, which fits neither. Both leave no items, and stopping then writes no row at all.
TEST_F(SortingTest, NothingToPractiseWithoutLabelOrCard) {
    for (const QStringList& lines :
         {QStringList{"{10}", "5 + 5 = [10]"}, QStringList{"{10}", "{12}", "1 + 1 = [2]"}}) {
        begin(lines, 10);
        EXPECT_EQ(session->itemCount(), 0);
        EXPECT_EQ(view.frame.balloons.last(),
                  "Bij deze oefening staan geen sommen. Vertel het aan je juf of meester.\r\nKlik "
                  "op de knop Stop.");
        session->stopClicked();
        EXPECT_FALSE(store.written);
    }
}
