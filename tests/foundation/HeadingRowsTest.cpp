/*
 * Checks FirstChoiceFrom, which gives the index of the first row tagged 0 at or after a start
 * index, or -1 when none follows.
 */
#include "foundation/db/HeadingRows.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(HeadingRule, AChoiceIsTheFirstRowWithoutATagFromTheCurrentOn) {
    const struct {
        QList<int> tags;
        int from, choice;
    } cases[] = {{{2, 0, 0}, 0, 1}, {{2, 1, 0}, 0, 2}, {{0, 2}, 1, -1},
                 {{2, 0}, 1, 1},    {{0, 0}, 0, 0},    {{}, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstChoiceFrom(c.tags, c.from), c.choice);
}
