// The splitting table without a screen: its lines, drops, the end of a table and of the run.
#include "plugins/lists/splittable/core/SplitTableSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include "tests/plugins/lists/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Keeps the table on show together with what happened to its cards. Rejected cards are kept
// through the whole run, with repeats, so their order can be compared.
class SplitTableRecorder final : public SplitTableView {
public:
    FrameRecord frame;
    QString number;
    QList<int> parts;
    QList<int> cards;
    QList<int> placed;
    QList<int> rejected;
    bool enabled = true;
    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    void showTable(const QString& n, const QList<int>& p, const QList<int>& c) override {
        number = n;
        parts = p;
        cards = c;
        // Card numbers start again at 0 with each table, so cards placed in the previous table
        // must not be mixed with the new ones.
        placed.clear();
    }
    void cardPlaced(int card) override { placed << card; }
    void cardRejected(int card) override { rejected << card; }
    void setCardsEnabled(bool on) override { enabled = on; }
};

class SplitTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    // The item limit is the number of lines, including those that are no table. The opening
    // balloon is clicked away at once, so a test starts with the first table ready for drops.
    void begin(const QStringList& lines, int maxMistakes = 1) {
        ListSettings s = settingsFor(lines, int(lines.size()), 2, 0);
        s.screen = 30;
        session =
            std::make_unique<SplitTableSession>(std::move(s), plist, view, store, maxMistakes);
        session->start();
        session->balloonClicked();
    }
    // The card that completes the row, dropped there, its glide ended.
    void fillRow(int row) {
        // The missing part is the number less the part already in the row: for 10 with 6 that is
        // 4. Cards already placed are passed over, which matters when two cards have the same
        // value.
        const int want = session->number() - session->rowParts().at(row);
        for (int card = 0; card < session->cardValues().size(); ++card)
            if (session->cardValues().at(card) == want && !session->cardPlaced(card)) {
                session->dropped(card, row);
                // There is no screen to move the card, so the test itself reports that the glide
                // has ended.
                session->glideEnded(card);
                return;
            }
        // FAIL() only leaves this helper; the test that called it goes on, with the failure
        // recorded.
        FAIL() << "no card for row " << row;
    }

    ScriptedRandom random; // 0: the dice deal in order
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    SplitTableRecorder view;
    RecordingStore store;
    std::unique_ptr<SplitTableSession> session;
};

} // namespace

// A table line needs a whole number, a colon and at least one part, all of them whole numbers.
// Extra blanks are harmless, and parts after the sixth are dropped: "7: 1 2 3 4 5 6 0" loses its
// 0.
TEST(SplitTableLines, NumberPartsAndLinesThatAreNoTable) {
    struct Row {
        const char* line;
        bool table;
        int number;
        QList<int> parts;
    } rows[] = {
        {"10: 3 6 8", true, 10, {3, 6, 8}},
        {"10:3 6 8", true, 10, {3, 6, 8}},
        {" 20 :  5   15 ", true, 20, {5, 15}},             // runs of blanks split once
        {"7: 1 2 3 4 5 6 0", true, 7, {1, 2, 3, 4, 5, 6}}, // six rows at most
        {"10 3 6 8", false, 0, {}},
        {"10: 3 a 8", false, 0, {}},
        {"tien: 3", false, 0, {}},
        {"10:", false, 0, {}},
    };
    for (const Row& row : rows) {
        const std::optional<SplitLine> split = ParseSplitLine(row.line);
        ASSERT_EQ(split.has_value(), row.table) << row.line;
        // A line that is no table has no number or parts to compare.
        if (!split)
            continue;
        EXPECT_EQ(split->number, row.number) << row.line;
        EXPECT_EQ(split->parts, row.parts) << row.line;
    }
    // The lines that are tables keep their text and order, and one part is enough for a table.
    EXPECT_EQ(SplitTableItems({"10: 3 6 8", "geen tabel", "5: 1"}),
              (QStringList{"10: 3 6 8", "5: 1"}));
}

// For 10 with parts 3, 6 and 8 the cards are 7, 4 and 2, in row order because the dice are
// scripted to 0. One mistake, two refused drops and three right cards finish the table as correct,
// after which the next one is shown.
TEST_F(SplitTableTest, ATableIsDealtAndFilledRowByRow) {
    begin({"10: 3 6 8", "5: 1 2"});
    EXPECT_EQ(view.number, "10");
    EXPECT_EQ(view.parts, (QList<int>{3, 6, 8}));
    EXPECT_EQ(view.cards, (QList<int>{7, 4, 2}));
    EXPECT_EQ(view.frame.balloons.first(),
              "Sleep de cijfers naar het goede vak.\r\nKlik hier om te beginnen.");
    // A right card on the wrong row is wrong: 7 + 6 is not 10.
    session->dropped(0, 1);
    EXPECT_EQ(view.rejected, QList<int>{0});
    EXPECT_EQ(session->reportLines().last(), "{w}10 = 6 +  7");
    EXPECT_EQ(session->tableMistakes(), 1);
    session->dropped(0, 0);
    EXPECT_EQ(session->reportLines().last(), "10 = 3 +  7");
    // A filled target takes no other card, and the placed card stays.
    session->dropped(1, 0);
    // Card 0 already lies in row 0 and may not be moved to another row. Together with the card
    // refused just before, this gives the rejected cards 0, 1, 0.
    session->dropped(0, 1);
    EXPECT_EQ(session->tableRight(), 1);
    EXPECT_EQ(view.rejected, (QList<int>{0, 1, 0}));
    EXPECT_EQ(session->tableMistakes(), 1) << "a refused drop is no mistake";
    fillRow(1);
    EXPECT_EQ(session->done(), 0);
    fillRow(2);
    // The table is done only when its third and last row is filled; the table for 5 then follows
    // without a click.
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->correct(), 1) << "one mistake is allowed";
    EXPECT_EQ(view.frame.score[0], clGreen);
    EXPECT_EQ(view.number, "5");
    EXPECT_EQ(view.parts.size(), 2);
}

// For 6 with parts 2 and 4 the cards are 4 and 2. Card 4 on the part 4 makes 8, one mistake where
// none is allowed. The table can still be filled and counts as done, but not as correct.
TEST_F(SplitTableTest, NoMistakesAllowedMakesTheTableRedButItIsFinished) {
    begin({"6: 2 4"}, 0);
    session->dropped(0, 1); // 4 + 4
    fillRow(0);
    fillRow(1);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->correct(), 0);
    EXPECT_EQ(view.frame.score[0], clRed);
    EXPECT_EQ(view.frame.balloons.last(), "We zijn klaar, Anna. \r\nKlik op de knop Stop.");
    EXPECT_FALSE(view.enabled);
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 1);
    EXPECT_EQ(store.written->denkTijd, "");
    EXPECT_EQ(store.written->bt, 0);
    EXPECT_EQ(store.written->herkansingen, 0);
    // The wrong drop is not kept as a personal sum, even though saving them is switched on in
    // SetUp.
    EXPECT_EQ(store.written->personalSums, "");
}

// The first list keeps its one real table. The second has none, since "a" is no number, so the run
// has no items and shows the text for an empty exercise.
TEST_F(SplitTableTest, LinesThatAreNoTableAreSkippedOrLeaveNothingToPractise) {
    begin({"geen tabel", "4: 1 3"});
    EXPECT_EQ(session->itemCount(), 1);
    EXPECT_EQ(view.number, "4");
    begin({"geen tabel", "4:  a"});
    EXPECT_EQ(session->itemCount(), 0);
    EXPECT_TRUE(view.frame.balloons.last().startsWith("Bij deze oefening staan geen sommen."));
}
