// The one way the programs tell a database error: message, and the engine's words under
// it, in an error box; the same through a bound control's refusal.
#include "platform/db/DbErrorReport.h"
#include "platform/dbwidgets/DbFailure.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using vnt::db::DbError;

TEST(DbErrorReport, ShowsTheMessageAndUnderItTheEnginesDetail) {
    const struct {
        const char* detail;
        const char* shown;
    } cases[] = {
        {"", "De tabel is in gebruik."},
        {"database is locked", "De tabel is in gebruik.\ndatabase is locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        vnt::test::ScriptedPrompter prompter;
        const DbError error(DbError::Code::TableInUse, "De tabel is in gebruik.",
                            QString::fromUtf8(c.detail));
        vnt::db::reportDbError(error);
        vnt::db::reportRefusal(error);
        EXPECT_FALSE(vnt::db::reportingDbErrors([&] { throw error; }));
        ASSERT_EQ(prompter.messages().size(), 3);
        for (const vnt::MessageRequest& shown : prompter.messages()) {
            EXPECT_EQ(shown.text, QString::fromUtf8(c.shown));
            EXPECT_EQ(shown.kind, vnt::MessageKind::Error);
        }
    }
}

TEST(DbErrorReport, AnActionThatSucceedsShowsNothing) {
    vnt::test::ScriptedPrompter prompter;
    int runs = 0;
    EXPECT_TRUE(vnt::db::reportingDbErrors([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
}
