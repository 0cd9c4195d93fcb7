// The fishing game's window bound to a real run in one process: the fish come up on the
// stepped clock and the answer box slides in.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/fishing/ui/FishingForm.h"
#include "plugins/lists/fishing/ui/FishingPlugin.h"
#include "tests/plugins/lists/ListScreenFixture.h"

#include <QLabel>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::ListScreenTest;

namespace {
// Drives the real fishing window and its session together, with the clock stepped by the script
// instead of real waiting. At three moments a look records both sides as one line of text: the
// session's done count and total, and the form's fish, speed, answer box and question. The lines
// are compared after the run, followed by the stored result row.
constexpr int kPupil = test::kListScreenPupil;
} // namespace

// Two fish an item by the list's braces; a speed of 0 is read as 1 (20 ms a step).
TEST_F(ListScreenTest, FishingTheFishComeUpAndTheTotalIsTyped) {
    install->sumList(856, {"{2}", "3", "4", "5", "6"});
    install->exercise(8156, 71, 5, 6, "Vissen", 56, 856);
    install->updateSettings(kPupil, {{"Ex56MaxItems", 10},
                                     {"Ex56PercCorrect", 60},
                                     {"Ex56SkipWordCount", 2},
                                     {"Ex56Snelheid", 0},
                                     {"PersonalSums", ""}});
    QStringList seen;
    const QStringList log = drive(
        RunFishingPlugin, 8156,
        {"space", "call:advance:3000", "call:look", "call:advance:4000", "call:look", "answer:7",
         "call:advance:7000", "answer:11", "call:advance:2000", "call:look", "click:WordBankCell2"},
        [&](ListForm& form, ListSession& run) {
            // These casts are unchecked, so they hold only while the run function given to drive
            // opens this form with this session.
            auto& screen = static_cast<TExercise56Form&>(form);
            const auto& fishing = static_cast<FishingSession&>(run);
            seen << QString("%1 fish:%2 total:%3 speed:%4 box:%5 typing:%6 question:%7")
                        .arg(run.done())
                        .arg(screen.fishCell()->CellText())
                        .arg(fishing.total())
                        .arg(screen.fishCell()->MoveSpeed())
                        .arg(screen.answerCell()->x() == screen.answerHomeX() ? "home" : "away")
                        .arg(screen.answerCell()->IsEnteringText())
                        .arg(screen.question()->isVisible());
        });
    // Only the look steps may add a line; the advance steps are calls too. The size is asserted
    // first because at() must not go past the end.
    ASSERT_EQ(seen.size(), 3) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "0 fish:4 total:3 speed:20 box:away typing:0 question:0");
    EXPECT_EQ(seen.at(1), "0 fish:4 total:7 speed:20 box:home typing:1 question:1");
    EXPECT_EQ(seen.at(2), "2 fish:6 total:0 speed:20 box:away typing:0 question:0");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 2);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 2);
    EXPECT_EQ(rows.first()["DenkTijd"].toString(), "");
    EXPECT_TRUE(rows.first()["Report"].toString().endsWith("\r\n3 + 4 = \r\n5 + 6 = \r\n"));
}
