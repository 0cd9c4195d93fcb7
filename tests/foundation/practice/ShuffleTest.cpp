#include "foundation/practice/Shuffle.h"
#include "platform/core/Random.h"
#include "tests/support/SeededRandomSource.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;

TEST(MixList, ShortListsStayAndTwoLinesComeInEitherOrder) {
    QStringList empty;
    MixList(empty);
    EXPECT_TRUE(empty.isEmpty());
    QStringList one = {"3 + 4 = [7]"};
    MixList(one);
    EXPECT_EQ(one, QStringList({"3 + 4 = [7]"}));

    test::SeededRandomSource seeded(1);
    QSet<QString> orders;
    for (int i = 0; i < 50; ++i) {
        QStringList two = {"a", "b"};
        MixList(two);
        orders.insert(two.join(""));
    }
    EXPECT_EQ(orders, QSet<QString>({"ab", "ba"}));
}

TEST(MixList, EveryOrderIsEquallyLikely) {
    // Swapping each line with one drawn from the whole list makes "bca" about 1.5 times as
    // likely as "cba" for three lines; an even shuffle gives each order a sixth.
    QHash<QString, int> counts;
    const int rounds = 60000;
    {
        test::SeededRandomSource seeded(42);
        for (int i = 0; i < rounds; ++i) {
            QStringList lines = {"a", "b", "c"};
            MixList(lines);
            ++counts[lines.join("")];
        }
    }
    ASSERT_EQ(counts.size(), 6);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_NEAR(it.value(), rounds / 6, rounds / 60);
    }
}
