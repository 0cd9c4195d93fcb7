// The exercise context of the plug-in frame, as a plug-in of another family meets it: its
// own name for the pupils database, its own letters for the sum list, its own results row.
#include "plugins/frame/ExerciseContext.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::plugin;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 701;
// The list plug-ins' letters: a line with blanks, braces and signs is one item.
const QString kListLetters = QStringLiteral("0123456789%()f,><x:+-= _{}[]?*/,");

// Every test gets an installation of its own, with two exercises that share list 901 and a pupil
// whose settings record points at the second one, 7302.
class ExerciseContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        // The empty middle line is there on purpose: the tests expect two words from these three
        // lines.
        install->sumList(901, {"3_+_4_=_[7]", "", "{b}8 - 2 = [6]"});
        install->exercise(7301, 70, 1, 4, "Spel", 38, 901);
        install->exercise(7302, 70, 2, 5, "Nog een spel", 38, 901);
        install->pupil(kPupil, "Lotte")
            .settings(kPupil, {{"ExerciseNo", 7302},
                               {"Status", "Toetsen"},
                               {"TestLevelCount", 2},
                               {"Ex38DenkTijd", 9},
                               {"UseAllenDenktijd", false}});
        // Has to come before a context is opened, because the contexts reach the tables through
        // this session.
        ApplyDbLocation(session, ReadDbLocation(install->programFolder(),
                                                DbLocationVariant::Plugin("CDBZAXO")));
        // This switch lives outside the fixture and keeps its value between tests, so it is set
        // again for each one.
        DoAdaptThinkingTime = false;
    }

    // Members are destroyed in reverse order: the session goes first, then the installation, and
    // the folder with the database last. Keep this order when adding members.
    QTemporaryDir dir;
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(11, 0))};
    std::unique_ptr<InstallationBuilder> install;
    db::Session session{"ListPlugin"};
};

} // namespace

TEST_F(ExerciseContextTest, APlugInOfAnotherFamilyReadsItsExerciseAndWritesItsRow) {
    ExerciseContext context(session, "CDBZAXO");
    ASSERT_TRUE(context.openPupil(kPupil));
    EXPECT_EQ(context.firstName(), "Lotte");
    // With -1 the exercise number comes from the pupil's settings record, here 7302.
    context.openExercise(-1);
    EXPECT_TRUE(context.exercise().found);
    EXPECT_EQ(context.exercise().exerciseNo, 7302);
    EXPECT_EQ(context.exercise().page, 5);
    EXPECT_EQ(context.listWords(kListLetters), QStringList({"3_+_4_=_[7]", "{b}8 - 2 = [6]"}));
    // The 9 is the pupil's own Ex38DenkTijd; the argument 38 selects that field.
    EXPECT_EQ(context.thinkingTime(38), 9);
    // Only a plug-in that decides the mode itself resets the pupil program's test state.
    EXPECT_EQ(context.settings().fieldByName("Status").asString(), "Toetsen");

    // The clock moves only here, so the time worked is exactly four minutes. It has to move before
    // the row is built, because the row takes its times at that moment.
    clock.advance(4 * 60 * 1000);
    const ResultsRow row = context.resultsRow(38);
    // The name in the row is put together from the page and the exercise name: page 5 gives "5.
    // Nog een spel".
    EXPECT_EQ(row.exerciseName, "5. Nog een spel");
    EXPECT_EQ(row.exercisePageNo, 38);
    EXPECT_EQ(row.workedTime, QTime(0, 4));
    EXPECT_EQ(row.date, QDate(2026, 3, 2));
    EXPECT_EQ(row.willekeurigeVolgorde, "nee");
    // The number returned is the key for taking the row back. The second removal finds nothing and
    // says so with false instead of throwing.
    const int resultNo = AppendResultsRow(session, row);
    EXPECT_EQ(install->resultCount(), 1);
    EXPECT_TRUE(RemoveResultsRow(session, kPupil, resultNo));
    EXPECT_FALSE(RemoveResultsRow(session, kPupil, resultNo));
    EXPECT_EQ(install->resultCount(), 0);
}

TEST_F(ExerciseContextTest, AGivenExerciseIsFoundAnywhereAndAMissingOneHasNoItems) {
    const struct {
        int given;
        bool found;
        int words;
    } cases[] = {{7301, true, 2}, {-5, true, 2}, {9999, false, 0}};
    // Any negative number, not just -1, falls back on the settings record, so -5 opens 7302. An
    // unknown number such as 9999 does not throw: the exercise is marked as not found and its word
    // list is empty.
    for (const auto& c : cases) {
        ExerciseContext context(session, "CDBZAXO");
        ASSERT_TRUE(context.openPupil(kPupil));
        context.openExercise(c.given);
        EXPECT_EQ(context.exercise().found, c.found) << c.given;
        EXPECT_EQ(context.listWords(kListLetters).size(), c.words) << c.given;
    }
}

TEST_F(ExerciseContextTest, WithoutPupilOrSettingsRecordNothingIsOpened) {
    ExerciseContext nobody(session, "CDBZAXO");
    EXPECT_FALSE(nobody.openPupil(4242));
    EXPECT_FALSE(nobody.isOpen());

    // The record is deleted through the installation's own session, before the context opens the
    // pupil. The deletion works on the current record, so the locate has to succeed first.
    db::Table psettings(install->session(), kProductAlias, "psettings");
    psettings.open();
    ASSERT_TRUE(psettings.locate("PupilNo", {kPupil}));
    psettings.deleteRecord();
    ExerciseContext context(session, "CDBZAXO");
    ASSERT_TRUE(context.openPupil(kPupil));
    // The pupil opens without a settings record; it is opening the exercise that throws. The
    // exception is caught by hand because the message, with the pupil's number in it, is checked
    // too.
    try {
        context.openExercise(-1);
        FAIL() << "a pupil without settings has nothing to run";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), "Er zijn geen instellingen voor leerling 701.");
    }
    // After the failed opening the context counts as closed, and asking for its settings throws
    // rather than giving an empty record.
    EXPECT_FALSE(context.isOpen());
    EXPECT_THROW(context.settings(), db::DbError);
}
