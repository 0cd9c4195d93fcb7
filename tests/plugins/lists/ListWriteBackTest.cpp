// The end of a list game's turn while another program changes the pupil's settings record:
// the game's session and the other program's session on one installation, on each engine.
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/frame/PersonalSumsChanges.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::DbEngine;

namespace {

// Plays a turn directly on ListDatabase: load fills the turn's own list, updateSettings then
// changes the stored record as another program would, and write ends the turn. The stored settings
// are read back to see whose change survived. SetUp gives each test a fresh installation and a
// second session, game, on the same database, so the two sides meet only in the stored record. The
// order load, outside change, write is what makes the conflict.
constexpr int kPupil = 611;
// Screen 4 goes with the Ex4 fields that SetUp stores for the pupil.
const ListScreen kFillIn{.screen = 4,
                         .letterSymbols = "~%()f,><x:+-= _[]?*/,",
                         .euroForF = false,
                         .maxItemsCap = -1,
                         .timed = true};

// The stored text of a list holding these sums, each answered wrongly once today.
QString ListOf(const QStringList& sums) {
    TPList list(PersonalSumsSchema);
    for (const QString& sum : sums)
        list.AddSum(sum, QStringLiteral("0"));
    return list.Text();
}

// Parses the stored text back into its sums, so a test can compare which sums are there without
// the dates, counts and answers stored beside them.
QStringList SumsOf(const QString& stored) {
    TPList list(PersonalSumsSchema);
    list.SetText(stored);
    QStringList sums;
    for (int i = 0; i < list.RecordCount(); ++i) {
        list.SetRP(i);
        sums << list.GetValueAsString(QStringLiteral("SumStr"));
    }
    // Sorted, so the order of the records does not matter; the expected lists must therefore be
    // written in sorted order as well.
    sums.sort();
    return sums;
}

class ListWriteBackTest : public testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override {
        VNT_SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(dir.isValid());
        // These switches are globals, so they are set anew for each test instead of relying on
        // what an earlier test left.
        DoSavePSums = true;
        DoSaveWorkReports = true;
        DoAdaptThinkingTime = false;
        install = test::MakeInstallation(dir.path(), GetParam());
        install->sumList(821, {"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8"});
        install->exercise(8101, 71, 1, 2, "Ontbrekend deel", 4, 821);
        install->exercise(8102, 71, 2, 3, "Verder", 4, 821);
        install->exercise(8201, 72, 1, 1, "Andere map", 4, 821);
        install->pupil(kPupil, "Noor")
            .settings(kPupil, {{"ExerciseMapNo", 71},
                               {"ExerciseNo", 8101},
                               {"Status", "Oefenen"},
                               {"Ex4MaxItems", 3},
                               {"Ex4PercCorrect", 70},
                               {"PersonalSums", ListOf({"2 + 2 = 4", "9 - 4 = 5"})}});
        // The game's own session, as the plug-in opens it.
        ApplyDbLocation(
            game, ReadDbLocation(install->programFolder(), DbLocationVariant::Plugin("CDBZAXO")));
    }

    // Members are destroyed in reverse order: the game session and the installation go first, and
    // the folder is removed last.
    QTemporaryDir dir;
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    test::SeededRandomSource random{5};
    std::unique_ptr<test::InstallationBuilder> install;
    db::Session game{"Default"};
};

} // namespace

// The turn takes 9 - 4 = 5 off and puts 7 - 5 = 2 on. Applied to the emptied list, that leaves 7 -
// 5 = 2 alone; applied to the list with three sums, it leaves 2 + 2 = 4, 6 + 6 = 12 and the new
// one.
TEST_P(ListWriteBackTest, TheTurnsChangesAreMadeOnTheListAsItIsAtTheEnd) {
    const struct {
        const char* what;
        QString meanwhile; // the list another program left during the turn
        QStringList after;
    } cases[] = {
        {"the teacher emptied the list", QString(), {"7 - 5 = 2"}},
        {"another turn added a sum",
         ListOf({"2 + 2 = 4", "9 - 4 = 5", "6 + 6 = 12"}),
         {"2 + 2 = 4", "6 + 6 = 12", "7 - 5 = 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one installation, so the list is put back to its two sums before each
        // load. The result rows are not cleared and add up to the 2 checked after the loop.
        install->updateSettings(kPupil, {{"PersonalSums", ListOf({"2 + 2 = 4", "9 - 4 = 5"})}});
        ListDatabase data(game, "CDBZAXO");
        TPList own(PersonalSumsSchema);
        ASSERT_TRUE(data.load(kFillIn, kPupil, -1, own).missing.isEmpty());

        install->updateSettings(kPupil, {{"PersonalSums", c.meanwhile}});

        // The turn: one sum answered right at last, one wrongly.
        ListOutcome out;
        out.status = "Oefenen";
        out.personalSumsChanges.remove(own, "9 - 4 = 5");
        out.personalSumsChanges.add(own, "7 - 5 = 2", "3");
        // Storing this text as it is would fail both cases: it would bring back 2 + 2 = 4 after
        // the teacher emptied the list, and it would lose 6 + 6 = 12.
        out.personalSums = own.Text();
        EXPECT_EQ(data.write(out), "");
        EXPECT_EQ(SumsOf(install->settingsOf(kPupil)["PersonalSums"].toString()), c.after);
    }
    EXPECT_EQ(install->resultCount(), 2) << "every turn keeps its row";
}

// The outcome records no changes to the sums, yet its personalSums still holds the two sums from
// the load. Writing that text would undo the other program's list.
TEST_P(ListWriteBackTest, ATurnWithoutMistakesLeavesTheListAsAnotherProgramLeftIt) {
    ListDatabase data(game, "CDBZAXO");
    TPList own(PersonalSumsSchema);
    ASSERT_TRUE(data.load(kFillIn, kPupil, -1, own).missing.isEmpty());
    const QString meanwhile = ListOf({"1 + 1 = 2"});
    // The teacher plans the pupil anew at the same time.
    install->updateSettings(
        kPupil, {{"PersonalSums", meanwhile}, {"ExerciseMapNo", 72}, {"ExerciseNo", 8201}});
    ListOutcome out;
    out.status = "Oefenen";
    // A turn with good results must still leave the new map and exercise, 72 and 8201, as the
    // teacher planned them.
    out.resultsOK = true;
    out.personalSums = own.Text();
    out.storeShowTimer = true;
    out.showTimer = true;
    EXPECT_EQ(data.write(out), "");
    const QVariantMap s = install->settingsOf(kPupil);
    // Compared as raw text, not through SumsOf, because the field has to stay exactly as the other
    // program wrote it.
    EXPECT_EQ(s["PersonalSums"].toString(), meanwhile);
    EXPECT_EQ(s["ExerciseMapNo"].toInt(), 72);
    EXPECT_EQ(s["ExerciseNo"].toInt(), 8201);
    // The timer choice is stored all the same, so the write does reach the settings record and
    // merely leaves the other fields alone.
    EXPECT_TRUE(s["ShowTimer"].toBool());
    EXPECT_EQ(install->resultCount(), 1);
}

VNT_ENGINE_SUITE(ListWriteBackTest);
