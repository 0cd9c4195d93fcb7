// The drag game without a screen: a recording view keeps what the screen was told and a
// recording store what the end writes.
#include "plugins/lists/dragsums/core/DragSumsSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/lists/core/ListRules.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Plays the drag game through DragSumsSession alone and checks what it tells the view and writes
// at the end. The recorder keeps the calls as plain data; begin() builds the settings, creates the
// session over the shared list, view and store, and starts it, after which the tests click the
// balloon, drop answers and press Stop. Sums and answers are numbered from 1, score columns and
// list positions from 0, so sum 1 has colours[1] but score[0] and pencils[0].
class DragRecorder final : public DragSumsView {
public:
    FrameRecord frame;
    QStringList sums;
    QList<bool> pencils;
    QStringList answers;
    bool answersEnabled = true;
    QList<int> sentBack;
    QSet<int> hidden;
    QMap<int, TColor> colours;
    bool helpEnabled = true;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    bool showHardestSums() override {
        ++frame.hardestShown;
        return true;
    }
    void closeWindow() override { frame.closed = true; }
    // Replaces the three lists whole, so a second begin() on the same recorder gets fresh pencils,
    // while sentBack, hidden and colours keep what they had.
    void setUpSums(const QStringList& s, const QList<bool>& p, const QStringList& a) override {
        sums = s;
        pencils = p;
        answers = a;
    }
    void setAnswersEnabled(bool enabled) override { answersEnabled = enabled; }
    void sendBack(int answer) override { sentBack << answer; }
    void hideAnswer(int answer) override { hidden.insert(answer); }
    void setSumColour(int sum, TColor colour) override { colours[sum] = colour; }
    void hidePencil(int sum) override { pencils[sum - 1] = false; }
    void setHelpEnabled(bool enabled) override { helpEnabled = enabled; }
};

QStringList sumsUpTo(int count) {
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString("%1 + 1 = [%2]").arg(i).arg(i + 1);
    return items;
}

class DragSumsTest : public ::testing::Test {
protected:
    // These switches live outside the fixture, so each test sets them itself and does not lean on
    // what an earlier one left.
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    void begin(QStringList items, int skip = 2, int screen = kDragSumsScreen, int maxItems = 20) {
        ListSettings s = settingsFor(std::move(items), 0, skip, 0);
        s.screen = screen;
        // The count is taken from s.items because items itself has been moved away.
        s.itemCount = RunItemCount(maxItems, int(s.items.size()));
        if (s.itemCount == 0)
            s.missing = MissingText(Missing::ItemCount);
        // Runs after the count and the missing text are set, since it corrects both: the drag game
        // takes its number of sums from the list.
        CountDragSums(s);
        session = std::make_unique<DragSumsSession>(std::move(s), plist, view, store);
        session->start();
    }
    // Drops the right answer of sum k (its own answer cell).
    void right(int k) { session->dropped(k, k, view.answers.at(k - 1)); }

    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    DragRecorder view;
    RecordingStore store;
    // Declared last and so destroyed first, while the list, view and store it was given still
    // exist.
    std::unique_ptr<DragSumsSession> session;
};

} // namespace

TEST_F(DragSumsTest, FiveSumsAndTheirAnswersAndTheEndAfterFiveRightDrops) {
    plist.AddSum("2 + 1 = [3]", "4");
    begin(sumsUpTo(5));
    EXPECT_EQ(view.sums, (QStringList{"1 + 1 =", "2 + 1 =", "3 + 1 =", "4 + 1 =", "5 + 1 ="}));
    EXPECT_EQ(view.answers, (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(view.pencils, (QList<bool>{false, true, false, false, false}));
    EXPECT_FALSE(view.answersEnabled);
    EXPECT_EQ(view.frame.balloons.last(),
              "Sleep het goede antwoord naar de som. Klik hier om te beginnen.");
    session->balloonClicked();
    EXPECT_TRUE(view.answersEnabled);
    // Dropped out of order; the report below follows the drops, 3 + 1 first, and not the list.
    for (int k : {3, 1, 5, 2, 4})
        right(k);
    EXPECT_EQ(session->correct(), 5);
    EXPECT_EQ(view.hidden.size(), 5);
    EXPECT_EQ(view.pencils.at(1), false);
    EXPECT_FALSE(view.helpEnabled);
    EXPECT_EQ(session->action(), "") << "the balloon loses its click";
    EXPECT_EQ(view.frame.balloons.last(), "Alle sommen zijn op.\r\nKlik op de knop Stop.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 5);
    EXPECT_EQ(store.written->percCorrect, 100);
    EXPECT_EQ(store.written->denkTijd, "");
    EXPECT_EQ(store.written->report, "{h}Ontbrekend deel - 2-3-2026\r\n3 + 1 = \r\n1 + 1 = \r\n"
                                     "5 + 1 = \r\n2 + 1 = \r\n4 + 1 = \r\n");
    EXPECT_FALSE(store.written->personalSums.contains("2 + 1")) << "a right drop takes it off";
}

TEST_F(DragSumsTest, TwelveOfALongListAndMaxItemsCountsNothing) {
    // Each row holds the length of the list, MaxItems and the expected count. With 20 sums the
    // count stops at 12 for MaxItems 20 and for 0; with 5 sums and MaxItems 3 it is still 5.
    const int rows[][3] = {{20, 20, 12}, {20, 0, 12}, {5, 3, 5}, {0, 10, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        ListSettings s = settingsFor(sumsUpTo(row[0]), RunItemCount(row[1], row[0]));
        // MaxItems 0 on a filled list starts out with the text for a missing count, and
        // CountDragSums must clear that; an empty list must keep its text.
        s.missing = row[0] == 0 ? MissingText(Missing::Sums)
                                : (s.itemCount == 0 ? MissingText(Missing::ItemCount) : "");
        CountDragSums(s);
        EXPECT_EQ(s.itemCount, row[2]);
        EXPECT_EQ(s.missing.isEmpty(), row[0] > 0);
    }
}

TEST_F(DragSumsTest, SkippedSumsStayOpenAndRepeatTheirSkip) {
    begin(sumsUpTo(3), 2);
    session->balloonClicked();
    session->dropped(1, 2, "3");
    EXPECT_EQ(view.sentBack, (QList<int>{2}));
    EXPECT_FALSE(view.frame.score.contains(0));
    session->dropped(1, 3, "4");
    EXPECT_EQ(view.frame.score[0], clRed);
    EXPECT_EQ(view.colours[1], clRed);
    // A wrong drop on a skipped sum skips it again: its wrong answers grow to 3, 4, 4 and give a
    // second report line, while done() stays 1.
    session->dropped(1, 3, "4");
    // The sum itself turns green, but it was skipped before, so this right drop adds nothing to
    // correct() or done().
    right(1);
    EXPECT_EQ(view.colours[1], clGreen);
    EXPECT_EQ(view.frame.score[0], clRed) << "the score cell stays red";
    EXPECT_EQ(session->correct(), 0);
    EXPECT_EQ(session->done(), 1);
    EXPECT_EQ(session->reportLines().mid(1),
              (QStringList{"{w}1 + 1 = 3, 4 (overgeslagen)", "{w}1 + 1 = 3, 4, 4 (overgeslagen)"}));
    // Every skip puts the sum on the list again.
    TPList kept("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    kept.SetText(plist.Text());
    EXPECT_EQ(kept.RecordCount(), 0) << "its right answer took it off at last";

    // A solved sum sends every answer back and counts nothing.
    session->dropped(1, 2, "3");
    EXPECT_EQ(view.sentBack.last(), 2);
    EXPECT_EQ(session->done(), 1);
    // The three are the drops of 3, 4 and 4; the drop on the solved sum is not added.
    EXPECT_EQ(session->wrongDrops(1), 3);

    // The dropped text is compared by value, with a comma for the decimals, and not letter by
    // letter.
    session->dropped(2, 2, "3,0");
    EXPECT_EQ(session->correct(), 1) << "3,0 is 3";
}

// With no tries to spare the first wrong drop skips a sum; a sum never dropped wrongly
// still counts as right.
TEST_F(DragSumsTest, WithoutTriesEveryRightFirstDropCounts) {
    for (int screen : {kDragSumsScreen, kDragSumsGreenScreen}) {
        SCOPED_TRACE(screen);
        begin(sumsUpTo(2), 0, screen);
        session->balloonClicked();
        right(1);
        // The text is handed over apart from the cell number, so 7 can be dropped although answer
        // cell 1 shows 2.
        session->dropped(2, 1, "7");
        EXPECT_EQ(view.frame.score[1], clRed);
        right(2);
        EXPECT_EQ(view.frame.score[0], clGreen);
        EXPECT_EQ(view.frame.score[1], clRed);
        EXPECT_EQ(session->correct(), 1);
        EXPECT_EQ(session->reportLines().mid(1),
                  (QStringList{"1 + 1 = ", "{w}2 + 1 = 7 (overgeslagen)"}));
        session->stopClicked();
        ASSERT_TRUE(store.written);
        EXPECT_EQ(store.written->percCorrect, 50);
        // Without this the second pass would find the row of the first and go on even if nothing
        // was written.
        store.written.reset();
        view = DragRecorder();
    }
}

TEST_F(DragSumsTest, ThePencilAfterASkipStaysOnlyOnTheSandScreen) {
    for (int screen : {kDragSumsScreen, kDragSumsGreenScreen}) {
        SCOPED_TRACE(screen);
        // Both passes share the list, so it is emptied to give the sum the same single record each
        // time.
        plist.SetText("");
        plist.AddSum("1 + 1 = [2]", "5");
        begin(sumsUpTo(2), 1, screen);
        session->balloonClicked();
        // With a skip count of 1 this first wrong drop skips the sum at once, so the right drop
        // after it comes late.
        session->dropped(1, 2, "3");
        right(1);
        EXPECT_EQ(view.pencils.at(0), screen == kDragSumsScreen);
    }
}

TEST_F(DragSumsTest, TheGreenScreenOpensOnTwoLinesAndStopBeforeTheStartAborts) {
    begin(sumsUpTo(2), 2, kDragSumsGreenScreen);
    EXPECT_EQ(view.frame.balloons.last(),
              "Sleep het goede antwoord naar de som.\r\nKlik hier om te beginnen.");
    session->helpClicked();
    EXPECT_EQ(view.frame.balloons.last(), "Sleep het goede antwoord naar de som.");
    EXPECT_EQ(session->reportLines().last(), "{i}Anna vraagt om uitleg van de oefening");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->afgebroken, 1);
    EXPECT_EQ(store.written->itemCount, 0);
}

TEST(DragSumsRulesTest, AnswersAreKeptOnTheScreenAtTheRightAndBottom) {
    const QSize window(1024, 768);
    struct Row {
        QRect answer;
        QPoint kept;
    };
    // An answer is 72 by 48, so its left edge may be at most 1024 - 72 = 952 and its top at most
    // 768 - 48 = 720. A place beyond the left or top edge is left alone.
    const Row rows[] = {
        {{100, 100, 72, 48}, {100, 100}}, {{1000, 100, 72, 48}, {952, 100}},
        {{100, 760, 72, 48}, {100, 720}}, {{990, 740, 72, 48}, {952, 720}},
        {{-20, -10, 72, 48}, {-20, -10}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(KeptOnScreen(row.answer, window), row.kept);
}
