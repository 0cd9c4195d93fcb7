// The drag game's window bound to a real run in one process: answers dragged onto sums,
// sent back on the stepped clock.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/dragsums/ui/DragSumsForm.h"
#include "plugins/lists/dragsums/ui/DragSumsPlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

using namespace vnt;
using namespace vnt::lists;
using vnt::test::ListScreenTest;

namespace {
// Plays one drag game in its real window and looks at it three times: at the start, after a wrong
// drop has had time to go back, and after three right drops. The looks are gathered as text and
// compared once the window has closed, followed by the row that was stored.
constexpr int kPupil = test::kListScreenPupil;
} // namespace

TEST_F(ListScreenTest, DragSumsAnswersGoBackOrStayAndTheSumsTurnGreen) {
    install->sumList(851, {"1 + 1 = [2]", "2 + 3 = [5]", "4 + 4 = [8]"});
    install->exercise(8151, 71, 5, 6, "Slepen", 51, 851);
    install->updateSettings(kPupil, {{"Ex51MaxItems", 0},
                                     {"Ex51PercCorrect", 60},
                                     {"Ex51SkipWordCount", 2},
                                     {"PersonalSums", ""}});
    QStringList seen;
    // uitkomst2 is dragged a second time, so the clock must first be stepped far enough for it to
    // be back in its place.
    const QStringList log =
        drive(RunDragSumsPlugin, 8151,
              {"call:look", "click:InfoCell", "drag:uitkomst2>som1", "call:advance:2000",
               "call:look", "drag:uitkomst1>som1", "drag:uitkomst2>som2", "drag:uitkomst3>som3",
               "call:look", "click:WordBankCell2"},
              [&](ListForm& form, ListSession& run) {
                  auto& screen = static_cast<TDragSumsForm&>(form);
                  const TWordBankCell* answer2 = screen.answerCell(2);
                  seen << QString("%1 sum1:%2 %3 answer2:%4,%5 shown:%6 sum4:%7")
                              .arg(run.done())
                              .arg(screen.sumCell(1)->CellText())
                              .arg(screen.sumCell(1)->BackColor() == clGreen ? "green" : "plain")
                              .arg(answer2->x())
                              .arg(answer2->y())
                              .arg(answer2->isVisible())
                              .arg(screen.sumCell(4)->isVisible());
              });
    ASSERT_EQ(seen.size(), 3) << log.join("\n").toStdString();
    // The list holds three sums, so the cell of a fourth stays hidden.
    EXPECT_EQ(seen.at(0), "0 sum1:1 + 1 = plain answer2:560,100 shown:1 sum4:0");
    EXPECT_EQ(seen.at(1), "0 sum1:1 + 1 = plain answer2:560,100 shown:1 sum4:0")
        << "the wrong answer went back";
    // Eighteen characters end inside the word green, before the place of answer 2, which no longer
    // matters after its right drop.
    EXPECT_EQ(seen.at(2).left(18), "3 sum1:1 + 1 = gre");
    EXPECT_TRUE(seen.at(2).contains("shown:0"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << "MaxItems 0 does not stop the drag game";
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 3);
    // The wrong 5 on the first sum still leaves 3 of 3 right, because one wrong drop stays below
    // the two that skip a sum.
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 3);
    EXPECT_TRUE(rows.first()["Report"].toString().contains("\r\n1 + 1 = 5\r\n"));
}
