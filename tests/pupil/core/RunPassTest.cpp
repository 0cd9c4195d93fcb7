#include "pupil/core/RunPass.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace vnt;

ResultRow row(int resultNo) {
    ResultRow r;
    r.ResultNo = resultNo;
    return r;
}

TEST(PluginRunOutcome, OnlyARowNewerThanBeforeTheCallIsJudged) {
    struct Case {
        std::optional<int> before;
        std::optional<ResultRow> after;
        PluginRunOutcome expected;
    };
    const QList<Case> cases = {
        {std::nullopt, std::nullopt, PluginRunOutcome::NothingHappened}, // first turn, no row
        {std::nullopt, row(1), PluginRunOutcome::Apply},                 // first row ever
        {41, row(41), PluginRunOutcome::NothingHappened}, // the old row is still the newest
        {41, row(57), PluginRunOutcome::Apply},           // numbers rise, with gaps
        {41, row(30), PluginRunOutcome::NothingHappened}, // the newest was deleted meanwhile
        {41, std::nullopt, PluginRunOutcome::NothingHappened},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decidePluginRunOutcome(c.before, c.after), c.expected)
            << "before " << c.before.value_or(-1) << ", after "
            << (c.after ? c.after->ResultNo : -1);
    EXPECT_EQ(NothingHappenedText,
              "De oefening is niet afgemaakt, dus er is niets veranderd. Probeer het nog eens.");
}

// Runs a click whose passes leave the given statuses; returns the number of passes.
int passesOfClick(const QStringList& statusAtStart, const QStringList& statusAfterPass,
                  int stopAfterPass = -1, int finishedAfterPass = -1) {
    ClickPasses click;
    int passes = 0;
    do {
        click.passStarts(statusAtStart.value(passes, statusAtStart.last()));
        if (passes == stopAfterPass)
            click.stop();
        ++passes;
    } while (click.anotherPass(statusAfterPass.value(passes - 1, statusAfterPass.last()),
                               passes - 1 == finishedAfterPass));
    return passes;
}

TEST(ClickPasses, PracticeRunsOnePassAndATestUpToFour) {
    EXPECT_EQ(passesOfClick({"Oefenen"}, {"Oefenen"}), 1);
    EXPECT_EQ(passesOfClick({"Herhalen"}, {"Herhalen"}), 1);
    EXPECT_EQ(passesOfClick({"Toetsen"}, {"Toetsen"}), 4);
    // The test ends with a failed pass: the Status is back to practice.
    EXPECT_EQ(passesOfClick({"Toetsen"}, {"Toetsen", "Oefenen"}), 2);
    // The rules set the stop flag, for instance when a test has just begun.
    EXPECT_EQ(passesOfClick({"Oefenen"}, {"Toetsen"}, 0), 1);
    EXPECT_EQ(passesOfClick({"Toetsen"}, {"Toetsen"}, 1), 2);
    // The map is finished during the passes: the click ends there.
    EXPECT_EQ(passesOfClick({"Toetsen"}, {"Toetsen"}, -1, 0), 1);
    EXPECT_EQ(passesOfClick({"Toetsen"}, {"Toetsen"}, -1, 2), 3);
}

} // namespace
