// The sorting plug-in under the test host: cards dragged into the containers.
#include "tests/plugins/lists/ListPluginHostFixture.h"

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;

class SortingHostTest : public ListPluginHostTest {
protected:
    void SetUp() override {
        ListPluginHostTest::SetUp();
        // Both cards belong in the top container, whatever order the shuffle deals them in;
        // the card with 9 fits neither and is not dealt.
        install->sumList(1301, {"{10}", "{12}", "5 + 5 = [10]", "3 + 7 = [10]", "4 + 5 = [9]"});
        // The exercise number 9111 is what the tests run. The 1 before the list number comes back
        // as ExercisePageNo and matches the "Ex1" settings below.
        install->exercise(9111, 81, 11, 11, "Sorteren", 1, 1301);
        install->updateSettings(kPupil, {{"Ex1MaxItems", 10},
                                         {"Ex1PercCorrect", 60},
                                         {"Ex1SkipWordCount", 1},
                                         {"Ex1DenkTijd", 15},
                                         {"PersonalSums", ""}});
    }
};
} // namespace

// The first card is dropped on 12, goes back and is then placed on 10; the second goes to 10 at
// once. Both are done, so ItemCount is 2, but only the second is correct.
TEST_F(SortingHostTest, CardsDraggedWrongThenRightAndTheRow) {
    int exitCode = -1;
    const QStringList out =
        run("exc_1.so", 9111,
            {"click:InfoCell", "drag:WordBankCell6>cellContainer2", "wait:700",
             "drag:WordBankCell6>cellContainer1", "wait:400", "drag:WordBankCell7>cellContainer1",
             "wait:400", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 1);
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    EXPECT_EQ(row["CorrectCount"].toInt(), 1) << "SkipWordCount 1: one wrong drop gives it up";
    EXPECT_EQ(row["DenkTijd"].toString(), "15");
    EXPECT_EQ(row["BT"].toInt(), 0);
    // The report names the outcome the card was wrongly dropped on, 12, and not the right one.
    EXPECT_TRUE(row["Report"].toString().contains(" 12 (overgeslagen)"))
        << row["Report"].toString().toStdString();
    // The personal sums started empty, so this entry can only come from the wrong drop in this
    // run.
    EXPECT_TRUE(install->settingsOf(kPupil)["PersonalSums"].toString().contains("|12|"));
}

// Stopping before any drop still leaves a row, marked as aborted, because there were cards to
// practise.
TEST_F(SortingHostTest, StopAtOnceWritesAnAbortedRow) {
    int exitCode = -1;
    const QStringList out = run("exc_1.so", 9111, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
}
