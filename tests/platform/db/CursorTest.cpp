// The cursor helpers every form uses: opening with options, keeping the place and walking
// a view to fill a list while the details stay still.
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "tests/platform/db/DbTestEnv.h"

using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// Two small tables with a known link. Items get Grp = 1 + Id % 4, so group 1 holds 4, 8, 12, group
// 2 holds 1, 5, 9, group 3 holds 2, 6, 10 and group 4 holds 3, 7, 11.
class CursorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or fatal failure leaves only the base SetUp, not this one. Going on would use a
        // database pointer that is still null.
        if (IsSkipped() || HasFatalFailure())
            return;
        database->createTable(
            TableDef{QStringLiteral("groups"),
                     {intField(QStringLiteral("GroupNo")), strField(QStringLiteral("Name"), 20)},
                     {{QStringLiteral("ByNo"), {QStringLiteral("GroupNo")}}}});
        database->createTable(
            TableDef{QStringLiteral("items"),
                     {intField(QStringLiteral("Id")), intField(QStringLiteral("Grp"))},
                     {{QStringLiteral("ByGrp"), {QStringLiteral("Grp"), QStringLiteral("Id")}}}});
        // Added out of order, so a walk by the ByNo index can be told from one in the order of
        // adding.
        for (int no : {3, 1, 2, 4})
            database->exec(
                QStringLiteral("INSERT INTO groups (\"GroupNo\", \"Name\") VALUES (?, ?)"),
                {no, QStringLiteral("g%1").arg(no)});
        for (int id = 1; id <= 12; ++id)
            database->exec(QStringLiteral("INSERT INTO items (\"Id\", \"Grp\") VALUES (?, ?)"),
                           {id, 1 + id % 4});
    }
};

TEST_P(CursorTest, OpenWithOptions) {
    struct Case {
        const char* name;
        OpenOptions options;
        QList<int> ids;
    };
    // Ids were added in rising order, so the plain view is 1 to 12. Within one Grp the ByGrp index
    // sorts by Id, which gives 1, 5, 9 for the range on 2.
    const Case cases[] = {
        {"plain", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"named index and range", OpenOptions().byIndex("ByGrp").inRange({2}, {2}), {1, 5, 9}},
        {"field order", OpenOptions().byFields("Grp;Id"), {4, 8, 12, 1, 5, 9, 2, 6, 10, 3, 7, 11}},
        {"filter, read-only", OpenOptions().forReading().where("Grp=4"), {3, 7, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table =
            openTable(*session, database->alias(), QStringLiteral("items"), c.options);
        const QList<int> ids =
            readRecords<int>(*table, [](Table& t) { return t[QStringLiteral("Id")].asInteger(); });
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(table->isReadOnly(), c.options.readOnly);
    }
}

TEST_P(CursorTest, AWalkKeepsThePlaceAndHoldsTheDetailsStill) {
    Table groups(*database, QStringLiteral("groups"));
    Table items(*database, QStringLiteral("items"));
    items.setIndexName(QStringLiteral("ByGrp"));
    // The detail shows the items whose Grp equals the current GroupNo, so each move of groups
    // changes what items has to show.
    items.setMasterSource(&groups, QStringLiteral("GroupNo"), QStringLiteral("Grp"));
    openWith(groups, OpenOptions().byIndex("ByNo"));
    items.open();
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupNo"), {3}));
    // Asking the count makes the detail read its rows 2, 6 and 10 now. Left until later, that read
    // would be counted against the walk.
    ASSERT_EQ(items.recordCount(), 3);
    int detailEvents = 0;
    items.onDataChange = [&](Table&, const QString&) { ++detailEvents; };
    database->resetRowsRead();

    const QList<QString> names =
        readRecords<QString>(groups, [](Table& t) { return t[QStringLiteral("Name")].asString(); });
    EXPECT_EQ(names, QList<QString>({"g1", "g2", "g3", "g4"}));
    EXPECT_EQ(groups[QStringLiteral("GroupNo")].asInteger(), 3) << "back on its record";
    EXPECT_EQ(detailEvents, 0) << "the detail never moved";
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0);
    EXPECT_EQ(items[QStringLiteral("Id")].asInteger(), 2);

    // A record deleted during the walk: the cursor goes to the first record.
    forEachRecord(groups, [](Table& t) {
        // The record deleted is the one the cursor stood on before the walk, so there is no place
        // to go back to at the end.
        if (t[QStringLiteral("GroupNo")].asInteger() == 3)
            t.deleteRecord();
    });
    EXPECT_EQ(groups[QStringLiteral("GroupNo")].asInteger(), 1);
    // The counter was not reset since the first walk, so 1 covers both: nothing for the walk that
    // came back, one event for the move from group 3 to group 1.
    EXPECT_EQ(detailEvents, 1) << "one move, told once";
    EXPECT_EQ(items.recordCount(), 3);
}

TEST_P(CursorTest, ReadRecordReadsTheOneRowOfItsKey) {
    struct Case {
        const char* name;
        const char* keyFields;
        QVariantList key;
        int id; // 0: none
    };
    const Case cases[] = {
        {"one field", "Id", {7}, 7},
        {"two fields", "Grp;Id", {2, 9}, 9},
        {"a key three rows share: the first of them", "Grp", {2}, 1},
        {"no such key", "Id", {40}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database->resetRowsRead();
        const auto record = readRecord(*session, database->alias(), QStringLiteral("items"),
                                       QString::fromLatin1(c.keyFields), c.key);
        // A null pointer means no record has the key. The assertion stops the test before a wrong
        // null could be used.
        ASSERT_EQ(record != nullptr, c.id != 0);
        if (record) {
            EXPECT_EQ((*record)[QStringLiteral("Id")].asInteger(), c.id);
            EXPECT_TRUE(record->isReadOnly());
            EXPECT_FALSE(record->isRecordLocked());
        }
        // A hit reads one row even when three share the key, and a miss reads none.
        EXPECT_EQ(database->rowsRead(QStringLiteral("items")), c.id != 0 ? 1 : 0);
    }

    // Whether another holder edits it is asked of the record read, without reading more.
    Table editor(*database, QStringLiteral("items"));
    // The editor's own open and locate read rows too, so the counter is reset only once its edit
    // has begun.
    editor.open();
    ASSERT_TRUE(editor.locate(QStringLiteral("Id"), {5}));
    editor.edit();
    database->resetRowsRead();
    const auto first = readRecord(*session, database->alias(), QStringLiteral("items"),
                                  QStringLiteral("Grp"), {2});
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isRecordLocked()) << "the first of the key, 1, is not edited";
    const auto edited =
        readRecord(*session, database->alias(), QStringLiteral("items"), QStringLiteral("Id"), {5});
    ASSERT_NE(edited, nullptr);
    EXPECT_TRUE(edited->isRecordLocked());
    // One row for each of the two records read: asking both whether they are locked added nothing.
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 2);
    editor.cancel();

    // The same in a database at hand.
    const auto seven = readRecord(*database, QStringLiteral("items"), QStringLiteral("Id"), {7});
    ASSERT_NE(seven, nullptr);
    // Item 7 is in group 1 + 7 % 4 = 4.
    EXPECT_EQ((*seven)[QStringLiteral("Grp")].asInteger(), 4);
    EXPECT_EQ(readRecord(*database, QStringLiteral("items"), QStringLiteral("Id"), {40}), nullptr);
}

VNT_ENGINE_SUITE(CursorTest);

} // namespace
