// A few fields of a table's rows read in one statement, each read back by its name.
#include "platform/db/FieldSelect.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "tests/platform/db/DbTestEnv.h"

using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

class FieldSelectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without a server the base SetUp has returned early and database is null.
        if (IsSkipped() || HasFatalFailure())
            return;
        database->createTable(
            TableDef{QStringLiteral("items"),
                     {intField(QStringLiteral("Id")), strField(QStringLiteral("Name"), 20),
                      intField(QStringLiteral("Grp"))},
                     {}});
        // Grp is 10 + Id % 2, so items 1 and 3 are in group 11 and items 2 and 4 in group 10.
        for (int id = 1; id <= 4; ++id)
            database->exec(
                QStringLiteral("INSERT INTO items (\"Id\", \"Name\", \"Grp\") VALUES (?, ?, ?)"),
                {id, QStringLiteral("n%1").arg(id), 10 + id % 2});
    }
};

TEST_P(FieldSelectTest, EachChosenFieldIsReadByItsName) {
    // Chosen in another order than the table's: the names find them, whatever the places.
    const FieldSelect select =
        FieldSelect(QStringLiteral("items"),
                    {QStringLiteral("Grp"), QStringLiteral("Name"), QStringLiteral("Id")})
            .where(QStringLiteral("Grp"), 11)
            .orderBy({QStringLiteral("Id")});
    // A row holds just values by place. The select that read it knows which field is at which
    // place, so the same object is needed to read the values back.
    const QList<Row> rows = selectFields(*database, select);
    // Group 11 holds items 1 and 3, in that order by Id.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(select.value(rows[0], QStringLiteral("Id")).toInt(), 1);
    EXPECT_EQ(select.value(rows[0], QStringLiteral("Name")).toString(), "n1");
    EXPECT_EQ(select.value(rows[1], QStringLiteral("Grp")).toInt(), 11);
    EXPECT_EQ(select.value(rows[1], QStringLiteral("name")).toString(), "n3") << "any case";
    try {
        // An unknown name must raise an error rather than give an empty value, which could pass
        // for a NULL in the row.
        select.value(rows[0], QStringLiteral("Seq"));
        FAIL() << "a field not chosen has no value";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::UnknownField);
    }
}

VNT_ENGINE_SUITE(FieldSelectTest);

} // namespace
