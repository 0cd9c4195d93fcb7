// A turn's changes to the personal sums, made again on the list as the record holds it.
#include "plugins/frame/PersonalSumsChanges.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace vnt;
using vnt::plugin::PersonalSumsChanges;

TEST(PersonalSumsChanges, TheTurnsOwnListAndTheStoredListGetTheSameChanges) {
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    DoSavePSums = true;
    TPList own(PersonalSumsSchema);
    own.SetText("2|5 + 5 = |1-3-2026|9, 11|2|\r\n");
    PersonalSumsChanges changes;
    EXPECT_TRUE(changes.isEmpty());
    changes.add(own, "5 + 5 = [10]", "12");
    changes.add(own, "4 x 4 = [16]", "15");
    changes.remove(own, "4 x 4 = [16]");
    changes.add(own, "3 + 3 = [6]", "7");
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_EQ(own.Text(), "3|5 + 5 = |1-3-2026|9, 11, 12|3|\r\n1|3 + 3 = |2-3-2026|7|1|\r\n");

    // Stored meanwhile: another sum added, and a record four weeks old.
    const QString stored = "1|8 - 2 = |2-3-2026|5|1|\r\n1|1 + 1 = |1-2-2026|3|1|\r\n";
    EXPECT_EQ(changes.appliedTo(stored), "1|8 - 2 = |2-3-2026|5|1|\r\n1|5 + 5 = |2-3-2026|12|1|\r\n"
                                         "1|3 + 3 = |2-3-2026|7|1|\r\n")
        << "the other program's sum stays; the aged record goes as on every addition";
    EXPECT_EQ(PersonalSumsChanges().appliedTo(stored), stored);
}
