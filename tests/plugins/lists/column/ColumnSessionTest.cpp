// The column game without a screen: a recording view types like the cells do and a
// recording store keeps what the end writes.
#include "plugins/lists/column/core/ColumnSession.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/plugins/lists/ListTestRuns.h"
#include <QSet>

#include <QMap>
#include <gtest/gtest.h>
#include <optional>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

// Plays ColumnSession in memory, with this view in place of the window. Keys enter through
// keyPressed, the session passes them to passKeyToCell, and on Enter the view hands the collected
// text back through answer. The session's replies arrive as calls on the view and are kept in
// fields for the tests to read, while the end of the run goes to the store. begin() must come
// first, since it builds the session and links the view to it.
class ColumnRecorder final : public ColumnView {
public:
    // Not owned; begin() sets it before start(), because passKeyToCell needs it to deliver an
    // answer.
    ColumnSession* session = nullptr;
    FrameRecord frame;
    QStringList cells;
    QList<bool> pencils;
    QMap<int, QString> typed;
    // The cell that takes keys, or -1 when none does; keys for another cell are dropped.
    int entering = -1;
    QSet<int> markers;
    QSet<int> right;
    bool away = true;

    void showBalloon(const QString& text) override { frame.balloons << text; }
    void setScoreColumn(int index, TColor colour) override { frame.score[index] = colour; }
    bool showHardestSums() override {
        ++frame.hardestShown;
        return true;
    }
    void closeWindow() override { frame.closed = true; }
    void setUpCells(const QStringList& items, const QList<bool>& personal) override {
        cells = items;
        pencils = personal;
    }
    void startCell(int index) override {
        entering = index;
        typed[index].clear();
    }
    // Starting the cell again clears its text, so a 2 typed after a wrong 3 is read as 2 and not
    // as 32.
    void retryCell(int index, bool personal) override {
        markers.remove(index);
        pencils[index] = personal;
        startCell(index);
    }
    void markRight(int index) override { right.insert(index); }
    void showMarker(int index) override { markers.insert(index); }
    void hidePencil(int index) override { pencils[index] = false; }
    void endInput(int index) override {
        // Ending the input of another cell leaves the one being typed in alone.
        if (entering == index)
            entering = -1;
    }
    void passKeyToCell(int index, QChar key) override {
        if (entering != index)
            return;
        if (key == kEnter) {
            // Cleared before answer(), because that call may start a cell and set entering again;
            // clearing it afterwards would shut that cell.
            entering = -1;
            session->answer(index, typed[index]);
        } else {
            typed[index] += key;
        }
    }
    QString typedText(int index) const override { return typed.value(index); }
    bool balloonAway() const override { return away; }
};

class ColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        DoSavePSums = true;
        DoSaveWorkReports = true;
    }
    // Overrides the screen and thinking time that settingsFor fills in: this game is screen 3 and
    // runs without a time limit.
    void begin(ListSettings s) {
        s.screen = 3;
        s.denkTijd = 0;
        session = std::make_unique<ColumnSession>(std::move(s), plist, view, store);
        view.session = session.get();
        session->start();
    }
    // Types through the session rather than into the view, so the session's own rules on when keys
    // count apply here too.
    void answer(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
        session->keyPressed(kEnter);
    }

    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    ColumnRecorder view;
    RecordingStore store;
    // Declared last, so it is destroyed before the list, view and store it was built with.
    std::unique_ptr<ColumnSession> session;
};

QStringList fourteenSums() {
    QStringList items;
    for (int i = 1; i <= 14; ++i)
        items << QString("%1 + 1 = [%2]").arg(i).arg(i + 1);
    return items;
}

} // namespace

TEST_F(ColumnTest, TenCellsAtMostAndTheRunEndsAfterTen) {
    begin(settingsFor(fourteenSums(), 10));
    EXPECT_EQ(view.cells.size(), 10);
    EXPECT_EQ(view.frame.balloons.last(),
              "Reken de som uit en klik op Enter. Klik hier om verder te gaan.\r\nKlik hier om "
              "te beginnen.");
    // The space clears the start balloon. Right answers bring no balloon between sums, so the loop
    // needs no further one.
    session->keyPressed(' ');
    for (int i = 1; i <= 10; ++i)
        answer(QString::number(i + 1));
    EXPECT_EQ(session->correct(), 10);
    EXPECT_EQ(view.frame.balloons.last(), "Je bent klaar, je hebt er 10 goed. Je mag stoppen.");
    session->stopClicked();
    ASSERT_TRUE(store.written);
    EXPECT_EQ(store.written->itemCount, 10);
    EXPECT_EQ(store.written->percCorrect, 100);
    EXPECT_EQ(store.written->denkTijd, "-");
    // No sum was missed, so this is not a count of retries; it equals the skipWordCount that
    // settingsFor gives by default.
    EXPECT_EQ(store.written->herkansingen, 2);
    EXPECT_TRUE(store.written->btEmpty);
}

TEST_F(ColumnTest, WrongRetrySkipAndTheLastSkipOnlyHidesTheBalloon) {
    // Put on the list before begin(), so the session finds it at the start and gives the second
    // cell its pencil.
    plist.AddSum("2 + 2 = [4]", "5");
    begin(settingsFor({"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]"}, 3));
    EXPECT_EQ(view.pencils, (QList<bool>{false, true, false}));
    session->keyPressed(' ');
    answer("3");
    EXPECT_EQ(view.frame.balloons.last(),
              "Dat is niet goed, probeer opnieuw.\rKlik hier om verder te gaan.");
    EXPECT_TRUE(view.markers.contains(0));
    session->keyPressed(' ');
    EXPECT_FALSE(view.markers.contains(0));
    answer("2");
    EXPECT_TRUE(view.right.contains(0));
    EXPECT_EQ(view.frame.score[0], clGreen);

    answer("4,0"); // 4,0 is 4
    EXPECT_EQ(session->correct(), 2);
    EXPECT_FALSE(plist.Text().contains("2 + 2")) << "a right answer takes it off the list";

    // With a skipWordCount of 2, the wrong 5 earns a retry and the wrong 7 skips the sum, which
    // turns its score red and shows the answer 6.
    answer("5");
    session->keyPressed(' ');
    answer("7");
    EXPECT_EQ(view.frame.balloons.last(),
              "Die som slaan we over.\rHet antwoord moet zijn: 6\rKlik hier om verder te gaan.");
    EXPECT_EQ(view.frame.score[2], clRed);
    EXPECT_EQ(session->action(), "");
    const int balloons = int(view.frame.balloons.size());
    session->balloonClicked();
    EXPECT_EQ(view.frame.balloons.size(), balloons) << "no end text after the last skip";
    session->stopClicked();
    ASSERT_TRUE(store.written);
    // Wrong answers follow each sum: the first keeps its 3 although it came right later, the
    // second has none, and the skipped one is marked {w}.
    EXPECT_EQ(store.written->report, "{h}Ontbrekend deel - 2-3-2026\r\n"
                                     "1 + 1 = [2] 3\r\n"
                                     "2 + 2 = [4] \r\n"
                                     "{w}3 + 3 = [6] 5, 7 (overgeslagen)\r\n");
    EXPECT_TRUE(store.written->personalSums.contains("3 + 3 = |"));
}

// The early key is dropped and not saved up: after the second press the cell holds 2, not 22.
TEST_F(ColumnTest, TypingWaitsUntilTheBalloonIsAway) {
    begin(settingsFor({"1 + 1 = [2]"}, 1));
    session->keyPressed(' ');
    view.away = false; // still gliding off
    session->keyPressed('2');
    EXPECT_EQ(view.typed[0], "");
    view.away = true;
    session->keyPressed('2');
    EXPECT_EQ(view.typed[0], "2");
}

TEST_F(ColumnTest, HardestSumsDropTheStartLineAndStartTheFirstSum) {
    plist.AddSum("1 + 1 = [2]", "3");
    begin(settingsFor({"1 + 1 = [2]"}, 1));
    session->offerHardestSums();
    EXPECT_EQ(view.frame.hardestShown, 1);
    // The first cell takes input without a space or click on the start balloon.
    EXPECT_EQ(view.entering, 0);
    EXPECT_FALSE(view.frame.balloons.join("|").contains(
        "Klik op Enter. Klik hier om verder te gaan.\r\nKlik hier om te beginnen.|Reken"));
    // Balloon 0 is the start text from begin(); this second one is the same text without its
    // closing line about beginning, as the sum has already started.
    EXPECT_EQ(view.frame.balloons.at(1),
              "Reken de som uit en klik op Enter. Klik hier om verder te gaan.\r\n");
}

// One of the two sums is still open, so the first click on stop brings advice and writes nothing
// to the store.
TEST_F(ColumnTest, StopAdviceAsksToGoOn) {
    begin(settingsFor({"1 + 1 = [2]", "2 + 2 = [4]"}, 2));
    session->keyPressed(' ');
    answer("2");
    session->stopClicked();
    EXPECT_TRUE(view.frame.balloons.last().endsWith("\rKlik hier om door te gaan."));
    EXPECT_FALSE(store.written);
}
