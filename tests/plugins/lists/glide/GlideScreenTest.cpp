// The glide games' windows bound to real runs in one process: the sum glides on the
// stepped clock into the lasers or the shark.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/glide/ui/GlidePlugin.h"
#include "plugins/lists/glide/ui/LaserForm.h"
#include "plugins/lists/glide/ui/SharkForm.h"
#include "tests/plugins/lists/ListScreenFixture.h"

#include <QLabel>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::ListScreenTest;

namespace {
// Plays both glide games through their real plug-in entry points, using the script steps that
// drive feeds to the form and its session. Each "call:look" step runs the test's lambda, which
// writes the state of the window and the run into one string, so a test reads as a list of
// snapshots. After the script, the tests check what the run stored for the pupil: one result row
// and, for the laser, the personal sums.
constexpr int kPupil = test::kListScreenPupil;

class GlideScreenTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        // Both exercises below use this list of two sums, which is why a finished run counts 2
        // items although the settings allow 10.
        install->sumList(831, {"2 x 5 = [10]", "3 x 5 = [15]"});
        install->exercise(8131, 71, 5, 6, "Laser", 38, 831);
        install->exercise(8132, 71, 6, 7, "Haai", 32, 831);
        // The three thinking times differ so that the glide speed tells which one was used:
        // Ex38Denktijd 1 gives 20, AllenDenktijd 2 gives 40, and Ex32Denktijd 9 would give 180.
        install->updateSettings(kPupil, {{"Ex38MaxItems", 10},
                                         {"Ex38PercCorrect", 50},
                                         {"Ex38SkipWordCount", 2},
                                         {"Ex38Denktijd", 1},
                                         {"Ex32MaxItems", 10},
                                         {"Ex32PercCorrect", 50},
                                         {"Ex32SkipWordCount", 2},
                                         {"Ex32Denktijd", 9},
                                         {"AllenDenktijd", 2},
                                         {"UseAllenDenktijd", false},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

TEST_F(GlideScreenTest, TheLaserStopsTheSumAndTheNextOneIsAnsweredInTime) {
    QStringList seen;
    // The first 500 ms are the laser's pause before the glide, and the 8000 ms bring the sum to
    // the laser. The second space goes on to 3 x 5, and the 1000 ms after the answer are the pause
    // before the end text.
    const QStringList log = drive(
        RunLaserPlugin, 8131,
        {"space", "call:advance:500", "call:look", "call:advance:8000", "call:look", "space",
         "call:advance:500", "answer:15", "call:advance:1000", "call:look", "click:WordBankCell2"},
        [&](ListForm& form, ListSession& run) {
            // The cast is unchecked, so it holds only while the form behind RunLaserPlugin is a
            // TExercise38Form.
            auto& screen = static_cast<TExercise38Form&>(form);
            const TWordBankCell* sum = screen.sumCell();
            // Only the balloon's text before the first carriage return is kept, which leaves out
            // the lines telling where to click.
            seen << QString("%1 speed:%2 x:%3 moving:%4 bt:%5 balloon:%6")
                        .arg(run.done())
                        .arg(sum->MoveSpeed())
                        .arg(sum->x() > screen.sumHomeX() ? "away" : "home")
                        .arg(sum->IsSelfMoving())
                        .arg(run.outOfTime())
                        .arg(run.balloonText().section('\r', 0, 0));
        });
    // The at() calls below need three entries, so a script that broke off must stop the test here,
    // with its log.
    ASSERT_EQ(seen.size(), 3) << log.join("\n").toStdString();
    // The look comes just as the pause ends: the sum already counts as moving but has not yet left
    // its home place.
    EXPECT_EQ(seen.at(0), "0 speed:20 x:home moving:1 bt:0 balloon:Pas op de laser! Reken de som "
                          "op tijd uit. ");
    EXPECT_EQ(seen.at(1), "1 speed:20 x:away moving:0 bt:1 balloon:Brrr!");
    // The out-of-time count runs over the whole turn, so it is still 1 after the second sum was
    // answered in time.
    EXPECT_EQ(seen.at(2), "2 speed:20 x:home moving:0 bt:1 balloon:Alle sommen zijn klaar. Je "
                          "hebt er 1 goed.");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 2);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["BT"].toInt(), 1);
    EXPECT_EQ(rows.first()["DenkTijd"].toString(), "");
    // The missed sum is kept without its bracketed answer, so the field separator follows the
    // equals sign directly.
    EXPECT_TRUE(install->settingsOf(kPupil)["PersonalSums"].toString().contains("2 x 5 = |"));
}

TEST_F(GlideScreenTest, TheSharkSnapsShutOnTheCommonThinkingTime) {
    // This must come before drive, because the run takes its thinking time from the settings; the
    // speed of 40 below is the common 2 times 20.
    install->updateSettings(kPupil, {{"UseAllenDenktijd", true}});
    QStringList seen;
    // No 500 ms step stands before the first look, since the shark's sum glides without a pause.
    const QStringList log = drive(RunSharkPlugin, 8132,
                                  {"space", "call:look", "call:advance:15000", "call:look", "space",
                                   "answer:15", "call:advance:1000", "click:WordBankCell2"},
                                  [&](ListForm& form, ListSession& run) {
                                      auto& screen = static_cast<TExercise32Form&>(form);
                                      seen << QString("%1 speed:%2 open:%3 shut:%4 balloon:%5")
                                                  .arg(run.done())
                                                  .arg(screen.sumCell()->MoveSpeed())
                                                  .arg(screen.openMouth()->isVisible())
                                                  .arg(screen.closedMouth()->isVisible())
                                                  .arg(run.balloonText().section('\r', 0, 0));
                                  });
    ASSERT_EQ(seen.size(), 2) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "0 speed:40 open:1 shut:0 balloon:Pas op de haai. Reken de som op tijd "
                          "uit.");
    EXPECT_EQ(seen.at(1), "1 speed:40 open:0 shut:1 balloon:Hap!");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 2);
    EXPECT_EQ(rows.first()["BT"].toInt(), 1);
}
