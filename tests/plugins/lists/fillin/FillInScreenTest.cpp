// The fill-in game's window bound to a real run in one process, worked by keys and clicks.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/fillin/ui/FillInForm.h"
#include "plugins/lists/fillin/ui/FillInPlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

using namespace vnt;
using namespace vnt::lists;
using vnt::test::FormDriver;
using vnt::test::ListScreenTest;

namespace {
// Starts the fill-in plug-in in its real window and works it with scripted clicks, keys and clock
// steps. At each call:look the callback reads the form and adds a line to a list, which is
// compared once the window has closed. The first test also checks the stored row, the second just
// the text of the sum.
constexpr int kPupil = test::kListScreenPupil;
} // namespace

TEST_F(ListScreenTest, FillInAWholeTurnThroughTheWindow) {
    // Stays -1 if the callback never runs, which keeps that apart from a window shown zero times.
    int hardestShown = -1;
    QStringList seen;
    // BitBtn1 is the OK that starts the run. After one right answer come two wrong ones with a
    // space between them, which skips the second sum; then ten seconds pass and the third runs out
    // of time.
    const QStringList log = drive(RunFillInPlugin, 8101,
                                  {"click:BitBtn1", "close", "call:look", "call:right", "answer:1",
                                   "space", "answer:2", "space", "call:look", "call:advance:10000",
                                   "call:look", "space", "call:right", "click:WordBankCell2"},
                                  [&](ListForm& form, ListSession& run) {
                                      auto& screen = static_cast<TExercise4Form&>(form);
                                      hardestShown = form.hardestSumsShown();
                                      seen << QString("%1 pencil:%2 balloon:%3 bar:%4")
                                                  .arg(run.done())
                                                  .arg(screen.pencil()->isVisible())
                                                  .arg(form.infoCell()->isVisible())
                                                  .arg(screen.thinkingTimePanel()->isVisible());
                                  });
    EXPECT_TRUE(log.contains("close:refused")) << log.join("\n").toStdString();
    EXPECT_EQ(hardestShown, 1);
    ASSERT_EQ(seen.size(), 3) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "0 pencil:0 balloon:0 bar:1") << "OK started the first sum";
    EXPECT_EQ(seen.at(1), "2 pencil:0 balloon:0 bar:1");
    EXPECT_EQ(seen.at(2), "3 pencil:0 balloon:1 bar:1") << "the time ran out";

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    // Right, skipped and late make three; the space and the right answer sent after that add
    // nothing. One of three right is stored as 33.
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 3);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["BT"].toInt(), 1);
    EXPECT_EQ(rows.first()["PercCorrect"].toInt(), 33);
}

// The sum shows where its missing part goes until the child types, and again when the
// typed text is taken back or the sum is tried again.
TEST_F(ListScreenTest, TheSumShowsAnEmptyPlaceForTheMissingPart) {
    QStringList shown;
    // type:5 leaves the sum open, while answer:5 also enters it. The wrong 5 stays in the sum
    // until the space starts a new try and brings the empty place back.
    const QStringList log =
        drive(RunFillInPlugin, 8101,
              {"click:BitBtn1", "call:look", "type:5", "call:look", "bs", "call:look", "answer:5",
               "call:look", "space", "call:look", "click:WordBankCell2"},
              [&](ListForm& form, ListSession&) {
                  shown << static_cast<TExercise4Form&>(form).sumCell()->CellText();
              });
    EXPECT_EQ(shown,
              (QStringList{"3 + ___ = 7", "3 + 5 = 7", "3 + ___ = 7", "3 + 5 = 7", "3 + ___ = 7"}))
        << log.join("\n").toStdString();
}
