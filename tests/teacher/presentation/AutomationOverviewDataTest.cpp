// The overview's settings of a pupil, read on each engine: per module in panel order, and
// nothing for a pupil without a settings record.
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "teacher/presentation/AutomationOverview.h"
#include "tests/platform/db/DbTestEnv.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Gives pupil 2 one settings record with a value for the first module and one for the last. If the
// modules were read in another order, or the fields of one taken for another, the 3 or the 90
// would turn up in the wrong place.
class AutomationOverviewDataTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        db::Table settings(*session, kProductAlias, QStringLiteral("psettings"));
        settings.open();
        settings.append();
        settings[QStringLiteral("PupilNo")].setValue(2);
        settings[QStringLiteral("Ex44SumCorrectNorm")].setValue(3);
        settings[QStringLiteral("Ex5PercCorrect")].setValue(90);
        settings.post();
    }
};

TEST_P(AutomationOverviewDataTest, SettingsPerModuleInPanelOrder) {
    QList<PupilModuleSettings> settings;
    ASSERT_TRUE(ReadOverviewSettings(*session, 2, settings));
    ASSERT_EQ(settings.size(), 6);
    EXPECT_EQ(settings.first().sumCorrectNorm, 3);
    EXPECT_EQ(settings.last().percCorrect, 90);
    // The same list is passed again on purpose of this check: it still holds the six entries of
    // pupil 2, and a pupil without a record must leave it empty.
    EXPECT_FALSE(ReadOverviewSettings(*session, 3, settings));
    EXPECT_TRUE(settings.isEmpty());
}

VNT_ENGINE_SUITE(AutomationOverviewDataTest);

} // namespace
