// The column game's window bound to a real run in one process, worked by keys and clicks.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/column/ui/ColumnForm.h"
#include "plugins/lists/column/ui/ColumnPlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

using namespace vnt;
using namespace vnt::lists;
using vnt::test::FormDriver;
using vnt::test::ListScreenTest;

namespace {
// Plays three sums through RunColumnPlugin and takes a snapshot of the window after the first and
// after the third right answer. Each snapshot is one line of flags, so a failure shows the state
// of the cells, pencil and score together. The database is checked once the last click has ended
// the turn and the body has returned.
constexpr int kPupil = test::kListScreenPupil;
} // namespace

TEST_F(ListScreenTest, ColumnCellsPencilsAndRightAnswersTurnGreen) {
    // This is the second sum of exercise 8102, so its pencil is the one to watch.
    install->updateSettings(kPupil, {{"PersonalSums", "1|2 + 2 = |1-3-2026|5|1|\r\n"}});
    QStringList seen;
    const QStringList log =
        drive(RunColumnPlugin, 8102,
              {"click:BitBtn1", "call:right", "call:look", "call:right", "call:right", "call:look",
               "click:WordBankCell2"},
              [&](ListForm& form, ListSession& run) {
                  // The cast holds because RunColumnPlugin shows this form.
                  auto& screen = static_cast<TExercise3Form&>(form);
                  seen << QString("%1 cell1:%2 cell2:%3 cell4:%4 pencil2:%5 score0:%6")
                              .arg(run.done())
                              .arg(screen.sumCell(0)->isEnabled())
                              .arg(screen.sumCell(1)->isVisible())
                              .arg(screen.sumCell(3)->isVisible())
                              .arg(screen.pencil(1)->isVisible())
                              .arg(form.scoreColumn(0) == clGreen);
              });
    ASSERT_EQ(seen.size(), 2) << log.join("\n").toStdString();
    // One sum is done: its cell is disabled and its score green, the second cell is on show with
    // its pencil, and there is no fourth cell for three sums.
    EXPECT_EQ(seen.at(0), "1 cell1:0 cell2:1 cell4:0 pencil2:1 score0:1");
    EXPECT_EQ(seen.at(1), "3 cell1:0 cell2:1 cell4:0 pencil2:0 score0:1");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 3);
    EXPECT_EQ(rows.first()["DenkTijd"].toString(), "-");
    // Answering 2 + 2 right took the only personal sum off, which leaves an empty text.
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}
