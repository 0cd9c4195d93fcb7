// The frame's hooks for families that play their own way: messages that wait in a window
// of their own, Help without a report line, a run that starts without an opening text and
// ends by itself after its last item.
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/lists/core/ListSession.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using namespace vnt::test;

namespace {

class Recorder final : public ListView {
public:
    FrameRecord frame;
    QStringList events;
    void showBalloon(const QString& text) override {
        frame.balloons << text;
        events << "say:" + text;
    }
    bool showHardestSums() override {
        ++frame.hardestShown;
        return true;
    }
    void closeWindow() override {
        frame.closed = true;
        events << "close";
    }
};

// A game that answers each item right with "ok" and ends by itself.
class SelfEndingRun final : public ListSession {
public:
    using ListSession::ListSession;
    int startedCount = 0;
    void balloonClicked() override {}
    void keyPressed(QChar) override {}
    void answerRight() {
        ++cCorrect_;
        ++cDone_;
        if (isEndOfSession())
            finishRun("Je bent klaar met deze oefening.");
    }

protected:
    QString openingText() const override { return {}; }
    QString helpText() const override { return "Zet de klok goed."; }
    bool offersHardestSums() const override { return false; }
    void started() override { ++startedCount; }
    bool reportsHelp() const override { return false; }
    QString doneHelpText() const override { return "\rJe bent klaar.\rKlik op Stop."; }
    void completeOutcome(ListOutcome& outcome) const override { outcome.herkansingen = 3; }
};

struct Fixture {
    TPList plist{PersonalSumsSchema};
    Recorder view;
    RecordingStore store;
    SelfEndingRun run;
    explicit Fixture(int items = 2)
        : run(settingsFor({"a [1:00]", "b [2:00]", "c [3:00]"}, items), plist, view, store) {}
};

} // namespace

TEST(ListFrameHooks, NoOpeningTextStartsAtOnceAndNoHardestSumsAreOffered) {
    Fixture f;
    f.plist.AddSum("a", "");
    f.run.start();
    EXPECT_EQ(f.run.startedCount, 1);
    EXPECT_TRUE(f.view.frame.balloons.isEmpty());
    f.run.offerHardestSums();
    EXPECT_EQ(f.view.frame.hardestShown, 0);
}

TEST(ListFrameHooks, HelpSaysItsTextWithoutAReportLine) {
    Fixture f;
    f.run.start();
    f.run.helpClicked();
    EXPECT_EQ(f.view.frame.balloons, QStringList{"Zet de klok goed."});
    EXPECT_EQ(f.run.reportLines(), QStringList{"{h}Ontbrekend deel - 2-3-2026"});
}

TEST(ListFrameHooks, TheLastItemWritesOnceThenSaysSoThenCloses) {
    Fixture f;
    f.run.start();
    f.run.answerRight();
    EXPECT_EQ(f.store.writes, 0);
    f.run.answerRight();
    ASSERT_TRUE(f.store.written.has_value());
    EXPECT_EQ(f.store.writes, 1);
    EXPECT_EQ(f.store.written->itemCount, 2);
    EXPECT_EQ(f.store.written->correctCount, 2);
    EXPECT_EQ(f.store.written->afgebroken, 0);
    EXPECT_EQ(f.store.written->herkansingen, 3);
    EXPECT_EQ(f.view.events, (QStringList{"say:Je bent klaar met deze oefening.", "close"}));
    EXPECT_TRUE(f.run.canClose());
    // A Stop afterwards closes again but writes no second (aborted) row.
    f.run.stopClicked();
    EXPECT_EQ(f.store.writes, 1);
}

TEST(ListFrameHooks, AFailedEndIsSaidAndTheWindowStays) {
    Fixture f(1);
    f.store.failure = "results row: disk full";
    f.run.start();
    f.run.answerRight();
    EXPECT_FALSE(f.view.frame.closed);
    EXPECT_FALSE(f.view.frame.balloons.contains("Je bent klaar met deze oefening."));
}
