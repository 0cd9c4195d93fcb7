/*
 * Tests the table cursor on both engines: definitions, moving, order, searching, ranges, filters,
 * editing, events, master-detail links and the number of rows read. The fixture makes an empty
 * items table; a test then adds seven fixed rows, or thousands of numbered ones when the view must
 * be too large to be read whole. Most results are lists of Ids in view order. Where the cost
 * matters, the row counters are reset just before the step that is measured, and since a view is
 * read only when something is asked of it, the order of the questions is part of such a test.
 */
#include "platform/db/Table.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QSqlQuery>
#include <optional>

using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// Serves both to create the table and as the expected definition when it is read back. Its values
// return in later tests: Name is cut at 10 characters, and Flag, Small and Status have the
// defaults true, 7 and Oefenen.
TableDef itemsDef() {
    TableDef def;
    def.name = QStringLiteral("Items");
    def.fields = {
        typedField(QStringLiteral("Seq"), FieldType::AutoInc),
        intField(QStringLiteral("Id")),
        strField(QStringLiteral("Name"), 10),
        intField(QStringLiteral("Grp")),
        boolField(QStringLiteral("Flag"), true),
        smallField(QStringLiteral("Small"), 7),
        typedField(QStringLiteral("Amount"), FieldType::Float),
        typedField(QStringLiteral("Born"), FieldType::Date),
        typedField(QStringLiteral("At"), FieldType::Time),
        typedField(QStringLiteral("Stamp"), FieldType::DateTime),
        typedField(QStringLiteral("Notes"), FieldType::Memo),
        typedField(QStringLiteral("Data"), FieldType::Blob),
        strField(QStringLiteral("Status"), 12, QStringLiteral("Oefenen")),
    };
    def.indexes = {{QStringLiteral("ById"), {QStringLiteral("Id")}},
                   {QStringLiteral("ByGrpName"), {QStringLiteral("Grp"), QStringLiteral("Name")}}};
    return def;
}

// One row of the fixed data. The tests recognise rows by Id, which is unique here although the
// table does not demand it.
struct Item {
    int id;
    const char* name; // nullptr: NULL
    int grp;
};

// Rows in an order that differs from every index, so each order is visible.
const Item kItems[] = {{5, "echo", 2},    {1, "alpha", 1}, {4, "Delta", 2}, {2, "bravo", 1},
                       {3, "charlie", 1}, {6, nullptr, 3}, {7, "alpha", 3}};

// Starts each test with an empty items table, so row keys and automatic numbers begin anew.
class TableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        database->createTable(itemsDef());
    }

    // Appends through a Table in array order, so the row key follows that order: Id 5 comes first
    // and Id 7 last.
    void fill() {
        Table t(*database, QStringLiteral("items"));
        t.open();
        for (const Item& item : kItems) {
            t.append();
            t[QStringLiteral("Id")].setInteger(item.id);
            // A name that is not assigned stays NULL, which sorting, locate and string reads are
            // tested on.
            if (item.name)
                t[QStringLiteral("Name")].setString(QString::fromLatin1(item.name));
            t[QStringLiteral("Grp")].setInteger(item.grp);
            t.post();
        }
    }

    // More rows than a view reads whole: Id 1..count, Grp the Id modulo 7.
    void insertNumberedItems(int count) {
        // One transaction around all rows, because a commit for each of thousands of rows would be
        // slow. Name is not given and stays NULL, so rows of one group tie in the ByGrpName index.
        database->connection().transaction();
        for (int i = 1; i <= count; ++i)
            database->exec(QStringLiteral("INSERT INTO items (\"Id\", \"Grp\") VALUES (?, ?)"),
                           {i, i % 7});
        database->connection().commit();
    }

    // Walks the whole view and leaves the cursor at its end. A test that needs a certain record
    // afterwards must locate it again.
    static QList<int> ids(Table& t) {
        QList<int> result;
        for (t.first(); !t.eof(); t.next())
            result << t[QStringLiteral("Id")].asInteger();
        return result;
    }
};

TEST_P(TableTest, DefinitionReadsBackWithTypesSizesDefaultsAndIndexes) {
    const auto def = database->tableDef(QStringLiteral("ITEMS.DAT"));
    const TableDef want = itemsDef();
    ASSERT_EQ(def->fields.size(), want.fields.size());
    for (int i = 0; i < want.fields.size(); ++i) {
        SCOPED_TRACE(want.fields[i].name.toStdString());
        EXPECT_EQ(def->fields[i].name, want.fields[i].name);
        // The types are compared as integers, so a difference is printed as two numbers.
        EXPECT_EQ(int(def->fields[i].type), int(want.fields[i].type));
        EXPECT_EQ(def->fields[i].size, want.fields[i].size);
    }
    EXPECT_EQ(def->field(QStringLiteral("flag"))->defaultValue, QVariant(true));
    EXPECT_EQ(def->field(QStringLiteral("small"))->defaultValue.toInt(), 7);
    EXPECT_EQ(def->field(QStringLiteral("status"))->defaultValue.toString(),
              QStringLiteral("Oefenen"));
    ASSERT_EQ(def->indexes.size(), 2);
    EXPECT_EQ(def->index(QStringLiteral("bygrpname"))->fields,
              QStringList({QStringLiteral("Grp"), QStringLiteral("Name")}));
}

TEST_P(TableTest, TableNamesIgnoreCaseAndDatExtension) {
    fill();
    for (const QString& name : {QStringLiteral("items"), QStringLiteral("ITEMS"),
                                QStringLiteral("Items.dat"), QStringLiteral("items.DAT")}) {
        Table t(*database, name);
        t.open();
        EXPECT_EQ(t.recordCount(), 7) << name.toStdString();
    }
    EXPECT_TRUE(database->tableExists(QStringLiteral("Items.Dat")));
    EXPECT_FALSE(database->tableExists(QStringLiteral("nothing")));
    // The quote has to stay part of the name. Were it to end a string in the query, the condition
    // behind it would be true and the table would seem to exist.
    EXPECT_FALSE(database->tableExists(QStringLiteral("x' OR c.relname <> 'x")))
        << "a name is only ever a name";
}

TEST_P(TableTest, FullPathNamesTheDatabaseByItsFolder) {
    if (GetParam() != vnt::test::DbEngine::Sqlite)
        GTEST_SKIP() << "folders name databases only locally";
    fill();
    Session other(QStringLiteral("Other"));
    // The other session knows no folder for this alias. The folder in the path picks the database
    // and the file name picks the table.
    Table t(other, QStringLiteral("Unbound"), database->folder() + QStringLiteral("/ITEMS.DAT"));
    t.open();
    EXPECT_EQ(t.recordCount(), 7);
}

TEST_P(TableTest, MissingTableRaisesTableMissing) {
    Table t(*database, QStringLiteral("nothere.dat"));
    try {
        t.open();
        FAIL() << "opened a missing table";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TableMissing);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nothere")));
    }
    // A failed open leaves the table closed, not half open.
    EXPECT_FALSE(t.isActive());
}

TEST_P(TableTest, CreatingAnExistingTableIsRefusedUnlessReplaced) {
    fill();
    EXPECT_THROW(database->createTable(itemsDef()), DbError);
    // With true the old table is replaced and its seven rows are gone; without it the call above
    // was refused.
    database->createTable(itemsDef(), true);
    Table t(*database, QStringLiteral("items"));
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
}

TEST_P(TableTest, NavigationEofBofAndMoveBy) {
    Table t(*database, QStringLiteral("items"));
    t.open();
    // On an empty view both ends are true at once and the record number is 0. Moving on from there
    // does nothing.
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.recNo(), 0);
    t.next();
    EXPECT_TRUE(t.eof());
    // Closed and opened again, because the view that was open does not see rows added through
    // another Table.
    t.close();
    fill();
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.recordCount(), 7);
    EXPECT_EQ(t[QStringLiteral("id")].asInteger(), 1);
    // Moving before the first record only reports the beginning; the cursor stays on record 1.
    t.prior();
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t[QStringLiteral("id")].asInteger(), 1);
    // The result is the number of records really moved, here from Id 1 to Id 4. Both end marks are
    // cleared, because the move did not run into an end.
    EXPECT_EQ(t.moveBy(3), 3);
    EXPECT_EQ(t[QStringLiteral("ID")].asInteger(), 4);
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.bof());
    // From record 4 only three of the ten steps are possible. The end is reported while record 7
    // stays current, so its fields can still be read.
    EXPECT_EQ(t.moveBy(10), 3);
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 7);
    t.next();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t[QStringLiteral("id")].asInteger(), 7);
    // From 7 back to 1 is six steps, given as a negative number.
    EXPECT_EQ(t.moveBy(-10), -6);
    EXPECT_TRUE(t.bof());
    // Going to the last record sets the end mark at once, without a further step.
    t.last();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t[QStringLiteral("id")].asInteger(), 7);
    t.prior();
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t[QStringLiteral("id")].asInteger(), 6);
}

TEST_P(TableTest, OrdersByIndexOrFieldListWithRowKeyAsTieBreaker) {
    fill();
    struct Case {
        const char* index;
        const char* fields;
        QList<int> ids;
    };
    // In ByGrpName group 1 is alpha, bravo, charlie, group 2 is Delta, echo, and group 3 is NULL,
    // alpha, which puts the Ids in the order 1 to 7. By Name alone the two alphas tie, and Id 1
    // comes before Id 7 because it was appended earlier. Both engines must give the same order.
    const Case cases[] = {
        {"", "", {5, 1, 4, 2, 3, 6, 7}}, // row key: the order of appending
        {"ById", "", {1, 2, 3, 4, 5, 6, 7}},
        {"bygrpname", "", {1, 2, 3, 4, 5, 6, 7}}, // NULL first, "Delta" before "echo"
        {"", "Name", {6, 4, 1, 7, 2, 3, 5}},      // NULL, upper case first, ties by key
        {"", "grp;ID", {1, 2, 3, 4, 5, 6, 7}},
        {"", "Grp", {1, 2, 3, 5, 4, 6, 7}}, // ties by row key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.index) + "/" + c.fields);
        Table t(*database, QStringLiteral("items"));
        // An index name goes before the field list; with both empty the view follows the row key.
        if (*c.index)
            t.setIndexName(QString::fromLatin1(c.index));
        else
            t.setIndexFieldNames(QString::fromLatin1(c.fields));
        t.open();
        EXPECT_EQ(ids(t), c.ids);
    }
}

TEST_P(TableTest, ChangingTheOrderKeepsTheCurrentRecord) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {4}));
    t.setIndexFieldNames(QStringLiteral("Name"));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4);
    // By Name the order starts with the NULL of Id 6 and then Delta, Id 4, so the same record is
    // now the second.
    EXPECT_EQ(t.recNo(), 2);
}

TEST_P(TableTest, LocateOnOneOrMoreFieldsOptionallyIgnoringCase) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    struct Case {
        const char* fields;
        QVariantList values;
        bool ignoreCase;
        int id; // 0: not found
    };
    // A NULL value finds the record without a name, Id 6, and the text 4 finds the integer 4. With
    // several fields the values belong to the fields in the order given.
    const Case cases[] = {
        {"Name", {QStringLiteral("alpha")}, false, 1},
        {"name", {QStringLiteral("ALPHA")}, false, 0},
        {"name", {QStringLiteral("ALPHA")}, true, 1},
        {"Name;Grp", {QStringLiteral("alpha"), 3}, false, 7},
        {"grp;name", {3, QStringLiteral("Alpha")}, true, 7},
        {"Name", {QVariant()}, false, 6},
        {"Id", {QStringLiteral("4")}, false, 4},
        {"Name", {QStringLiteral("zulu")}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Starting on record 7 with the end mark set makes a miss visible, since it must still be
        // there. It also makes a hit on record 7 itself visible, since a hit clears the mark.
        t.last();
        const bool found = t.locate(QString::fromLatin1(c.fields), c.values, c.ignoreCase);
        EXPECT_EQ(found, c.id != 0);
        EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), c.id ? c.id : 7) << "not found: unmoved";
        if (found) {
            EXPECT_FALSE(t.eof());
            EXPECT_FALSE(t.bof());
        }
    }
    // An unknown field is an error, unlike a value that is not found.
    EXPECT_THROW(t.locate(QStringLiteral("Nope"), {1}), DbError);
}

TEST_P(TableTest, FindKeyAndFindNearestUseTheCurrentOrder) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ByGrpName"));
    t.open();
    EXPECT_TRUE(t.findKey({2, QStringLiteral("echo")}));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 5);
    // A key may give fewer values than the index has fields: the first record of group 3 is found.
    EXPECT_TRUE(t.findKey({3}));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 6); // the NULL name sorts first
    // A miss returns false and stays on Id 6.
    EXPECT_FALSE(t.findKey({2, QStringLiteral("zulu")}));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 6);
    // Goes to the first record at or after the key: in group 1 that is charlie, as bravo sorts
    // before c.
    t.findNearest({1, QStringLiteral("c")});
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 3);
    // Nothing in group 2 sorts after zz, so the search runs on into group 3 and its first record,
    // Id 6.
    t.findNearest({2, QStringLiteral("zz")});
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 6);
    // No group comes after 9, so the cursor ends at the end of the view.
    t.findNearest({9});
    EXPECT_TRUE(t.eof());
    Table unordered(*database, QStringLiteral("items"));
    unordered.open();
    // The values of a key belong to the fields of the order, so without an order there is nothing
    // to compare them with.
    EXPECT_THROW(unordered.findKey({1}), DbError);
}

TEST_P(TableTest, RangeOnTheCurrentOrder) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ByGrpName"));
    t.open();
    // With only the group given at both ends, the range takes in all names of group 1.
    t.setRange({1}, {1});
    EXPECT_EQ(ids(t), QList<int>({1, 2, 3}));
    // The ends may lie in different groups: from b in group 1 up to and including Delta in group
    // 2. That gives bravo, charlie and Delta, while echo falls outside.
    t.setRange({1, QStringLiteral("b")}, {2, QStringLiteral("Delta")});
    EXPECT_EQ(ids(t), QList<int>({2, 3, 4}));
    t.setRange({2}, {3});
    EXPECT_EQ(ids(t), QList<int>({4, 5, 6, 7}));
    // A record appended inside the range is shown; one outside is not.
    t.append();
    t[QStringLiteral("Id")].setInteger(8);
    t[QStringLiteral("Grp")].setInteger(2);
    t[QStringLiteral("Name")].setString(QStringLiteral("foxtrot"));
    t.post();
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 8);
    t.append();
    t[QStringLiteral("Id")].setInteger(9);
    t[QStringLiteral("Grp")].setInteger(1);
    // This record has group 1, outside the range 2 to 3. It is stored, but the list below does not
    // show it.
    t.post();
    // In group 2 foxtrot comes after echo, so Id 8 stands between Id 5 and Id 6.
    EXPECT_EQ(ids(t), QList<int>({4, 5, 8, 6, 7}));
    t.cancelRange();
    // The seven original records and the two appended ones, including the one the range hid.
    EXPECT_EQ(t.recordCount(), 9);
}

TEST_P(TableTest, FilterExpressionsAreParsedAndBound) {
    fill();
    struct Case {
        const char* filter;
        bool ignoreCase;
        QList<int> ids;
    };
    // A doubled quote inside a string stands for one quote, so the case with 1=1 compares Name
    // with one long text and finds nothing. Flag was never set by the test data and is true by its
    // default.
    const Case cases[] = {
        {"Grp=1", false, {1, 2, 3}},
        {"grp = 1 and name = 'bravo'", false, {2}},
        {"Grp=2 AND Name='delta'", false, {}},
        {"Grp=2 AND Name='delta'", true, {4}},
        {"Name = \"alpha\"", false, {1, 7}},
        {"Id >= 6", false, {6, 7}},
        {"Id<>1 and Grp<2", false, {2, 3}},
        {"Name = 'x'' or 1=1 --'", false, {}},
        {"Flag = true and Grp = 3", false, {6, 7}},
        {"", false, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Table t(*database, QStringLiteral("items"));
        t.setIndexName(QStringLiteral("ById"));
        t.setFilter(QString::fromLatin1(c.filter));
        t.setFilterIgnoreCase(c.ignoreCase);
        t.setFiltered(true);
        t.open();
        EXPECT_EQ(ids(t), c.ids);
        // Switching the filter off takes effect on the open table, without opening it again.
        t.setFiltered(false);
        EXPECT_EQ(t.recordCount(), 7);
    }
    Table t(*database, QStringLiteral("items"));
    // The text is parsed when it is set, before the table is opened. Incomplete comparisons, an
    // open string and the word or are refused.
    for (const char* bad : {"Grp", "Grp = ", "Grp = 1 or Id = 2", "Name = 'open", "= 3"})
        EXPECT_THROW(t.setFilter(QString::fromLatin1(bad)), DbError) << bad;
}

TEST_P(TableTest, FilterByCallbackAndPostedRecordsLeavingTheView) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    // The callback sees the row through the table itself and keeps the odd Ids.
    t.setFilterCallback([](Table& row) { return row[QStringLiteral("Id")].asInteger() % 2 == 1; });
    t.setFiltered(true);
    t.open();
    EXPECT_EQ(ids(t), QList<int>({1, 3, 5, 7}));
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {3}));
    t.edit();
    t[QStringLiteral("Id")].setInteger(31);
    t.post();
    // 31 is still odd, so the record stays in the view and the cursor follows it to its new place
    // after 7.
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 31) << "moved to its place in the order";
    EXPECT_EQ(ids(t), QList<int>({1, 5, 7, 31}));
    // Listing the Ids moved the cursor to the end, so the record has to be found again.
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {5}));
    t.edit();
    t[QStringLiteral("Id")].setInteger(50);
    t.post();
    // 50 is even, so the record leaves the view; 7 was the record after 5 and takes its place.
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 7) << "left the view: the next is current";
    EXPECT_EQ(ids(t), QList<int>({1, 7, 31}));
}

TEST_P(TableTest, TypedFieldsNullsAndStringCutting) {
    Table t(*database, QStringLiteral("items"));
    t.open();
    t.append();
    EXPECT_EQ(t.state(), Table::State::Insert);
    EXPECT_TRUE(t[QStringLiteral("Flag")].asBoolean()) << "default applied on append";
    EXPECT_EQ(t[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
    t[QStringLiteral("Id")].setInteger(1);
    // Sixteen characters for a field of ten: they are accepted without an error and read back
    // below as abcdefghij.
    t[QStringLiteral("Name")].setString(QStringLiteral("abcdefghijklmnop"));
    t[QStringLiteral("Amount")].setFloat(2.5);
    t[QStringLiteral("Born")].setDate(QDate(2015, 3, 9));
    t[QStringLiteral("At")].setTime(QTime(10, 15));
    t[QStringLiteral("Stamp")].setDateTime(QDateTime(QDate(2024, 2, 29), QTime(8, 1, 2, 345)));
    t[QStringLiteral("Notes")].setMemo(QStringLiteral("regel 1\r\nregel 2 met é"));
    // The length is given because the first byte is zero, which would otherwise end the text at
    // once.
    t[QStringLiteral("Data")].setBlob(QByteArray("\x00\x01\xff", 3));
    t.post();
    EXPECT_EQ(t.state(), Table::State::Browse);

    // A second table reads what was stored, so the checks do not merely see the buffer of the
    // first.
    Table r(*database, QStringLiteral("ITEMS"));
    r.open();
    EXPECT_EQ(r[QStringLiteral("name")].asString(), QStringLiteral("abcdefghij"));
    EXPECT_EQ(r[QStringLiteral("amount")].asFloat(), 2.5);
    EXPECT_EQ(r[QStringLiteral("born")].asDate(), QDate(2015, 3, 9));
    EXPECT_EQ(r[QStringLiteral("at")].asTime(), QTime(10, 15));
    EXPECT_EQ(r[QStringLiteral("stamp")].asDateTime(),
              QDateTime(QDate(2024, 2, 29), QTime(8, 1, 2, 345)));
    EXPECT_EQ(r[QStringLiteral("notes")].asMemo(), QStringLiteral("regel 1\r\nregel 2 met é"));
    EXPECT_EQ(r[QStringLiteral("data")].asBlob(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(r[QStringLiteral("small")].asInteger(), 7);
    // A NULL read as an integer gives 0; only isNull tells it from a stored 0.
    EXPECT_EQ(r[QStringLiteral("grp")].asInteger(), 0);
    EXPECT_TRUE(r[QStringLiteral("grp")].isNull()) << "NULL stays distinct from 0";
    EXPECT_EQ(r[QStringLiteral("id")].asString(), QStringLiteral("1"));

    r.edit();
    r[QStringLiteral("Grp")].setInteger(0);
    r[QStringLiteral("Name")].setString(QString());
    r[QStringLiteral("Born")].clear();
    r.post();
    // Reads the record again from the database, so the checks below are about stored values.
    r.refresh();
    EXPECT_FALSE(r[QStringLiteral("grp")].isNull());
    EXPECT_EQ(r[QStringLiteral("name")].asString(), QString());
    EXPECT_TRUE(r[QStringLiteral("born")].isNull());
    EXPECT_THROW(r[QStringLiteral("nofield")], DbError);
}

TEST_P(TableTest, AutoNumberedFieldsAreReadBackAfterTheInsert) {
    Table t(*database, QStringLiteral("items"));
    t.open();
    QList<int> numbers;
    for (int i = 0; i < 3; ++i) {
        t.append();
        t[QStringLiteral("Id")].setInteger(i);
        t.post();
        // The number is known right after the post, without a refresh.
        numbers << t[QStringLiteral("Seq")].asInteger();
    }
    EXPECT_EQ(numbers, QList<int>({1, 2, 3}));
    // Insert before the current record takes its place in the order all the same.
    t.setIndexFieldNames(QStringLiteral("Id"));
    t.first();
    // Insert starts before the first record, but the order decides the place: among the Ids 0, 1,
    // 2 and 9 the new record is the fourth.
    t.insert();
    t[QStringLiteral("Id")].setInteger(9);
    t.post();
    EXPECT_EQ(t[QStringLiteral("Seq")].asInteger(), 4);
    EXPECT_EQ(t.recNo(), 4);
}

TEST_P(TableTest, EditCancelDeleteAndStateErrors) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    // A field can be assigned only after edit, insert or append.
    EXPECT_THROW(t[QStringLiteral("Name")].setString(QStringLiteral("x")), DbError);
    t.edit();
    t[QStringLiteral("Name")].setString(QStringLiteral("changed"));
    t.cancel();
    EXPECT_EQ(t[QStringLiteral("Name")].asString(), QStringLiteral("alpha"));
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {3}));
    t.deleteRecord();
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4) << "the next record becomes current";
    t.last();
    // There is no next record after the last, so the one before it, Id 6, becomes current.
    t.deleteRecord();
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 6);
    EXPECT_EQ(ids(t), QList<int>({1, 2, 4, 5, 6}));
    // Moving away posts a pending edit, as the forms expect.
    t.first();
    t.edit();
    t[QStringLiteral("Name")].setString(QStringLiteral("anton"));
    // Leaving the record saves the pending change; the second table finds the new name without a
    // post having been called.
    t.next();
    Table r(*database, QStringLiteral("items"));
    r.open();
    EXPECT_TRUE(r.locate(QStringLiteral("Name"), {QStringLiteral("anton")}));

    Table ro(*database, QStringLiteral("items"));
    ro.setReadOnly(true);
    ro.open();
    for (auto action : {&Table::edit, &Table::append, &Table::deleteRecord}) {
        try {
            (ro.*action)();
            // Does not end the test, so the other actions are still tried when one is wrongly
            // accepted.
            ADD_FAILURE() << "a read-only table accepted a change";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::ReadOnly);
        }
    }
}

TEST_P(TableTest, EditOnAnEmptyTableAppends) {
    Table t(*database, QStringLiteral("items"));
    t.open();
    // There is no record to change, so edit begins a new one.
    t.edit();
    EXPECT_EQ(t.state(), Table::State::Insert);
}

TEST_P(TableTest, RequiredFieldsMustHaveAValue) {
    TableDef def{QStringLiteral("req"), {strField(QStringLiteral("Name"), 80)}, {}};
    def.fields[0].required = true;
    database->createTable(def);
    Table t(*database, QStringLiteral("req"));
    t.open();
    t.append();
    try {
        t.post();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::RequiredField);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Name")));
    }
    // The refused record stays in the buffer, so the missing value can be filled in and the post
    // tried again.
    EXPECT_EQ(t.state(), Table::State::Insert);
    t[QStringLiteral("Name")].setString(QStringLiteral("ok"));
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_P(TableTest, RecordEventsInOrderAndARefusingBeforePost) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    QStringList events;
    // Runs on append, after the record is begun. The field it fills raises its own change event,
    // which is why change:Grp follows new in the list.
    t.onNewRecord = [&](Table& x) {
        events << QStringLiteral("new");
        x[QStringLiteral("Grp")].setInteger(9);
    };
    t.beforeEdit = [&](Table&) { events << QStringLiteral("beforeEdit"); };
    t.beforePost = [&](Table& x) {
        events << QStringLiteral("beforePost");
        // An error thrown here refuses the post. It happens for Id -1 and not for Id 10.
        if (x[QStringLiteral("Id")].asInteger() < 0)
            throw DbError(DbError::Code::Other, QStringLiteral("geweigerd"));
    };
    t.afterPost = [&](Table&) { events << QStringLiteral("afterPost"); };
    t.beforeDelete = [&](Table&) {
        events << QStringLiteral("beforeDelete");
        throw DbError(DbError::Code::Other, QStringLiteral("niet verwijderen"));
    };
    t.onDataChange = [&](Table&, const QString& field) {
        // An empty field name means that the record as a whole changed, for example by moving.
        // Those events are left out, so only field assignments are listed.
        if (!field.isEmpty())
            events << QStringLiteral("change:") + field;
    };
    t.open();
    t.append();
    t[QStringLiteral("Id")].setInteger(-1);
    EXPECT_THROW(t.post(), DbError);
    EXPECT_EQ(t.state(), Table::State::Insert) << "a refused post keeps the record in edit";
    t[QStringLiteral("Id")].setInteger(10);
    t.post();
    EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), 9);
    // A post without any change still runs the events before and after it.
    t.edit();
    t.post();
    EXPECT_THROW(t.deleteRecord(), DbError);
    // Seven records and the one appended; the deletion was refused by its event.
    EXPECT_EQ(t.recordCount(), 8);
    // The first beforePost has no afterPost, because it refused. Assigning the Id again and
    // posting once more gives the full pair, and append does not raise beforeEdit.
    EXPECT_EQ(events, QStringList({"new", "change:Grp", "change:Id", "beforePost", "change:Id",
                                   "beforePost", "afterPost", "beforeEdit", "beforePost",
                                   "afterPost", "beforeDelete"}));
}

TEST_P(TableTest, CalculatedFieldIsReadLikeAnyField) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    // The function gets a const table, so it can read the current record but not change it.
    t.addCalculatedField(QStringLiteral("Label"), FieldType::String, 20, [](const Table& x) {
        return x[QStringLiteral("Name")].asString() + QLatin1Char('/') +
               x[QStringLiteral("Grp")].asString();
    });
    t.open();
    EXPECT_EQ(t[QStringLiteral("label")].asString(), QStringLiteral("alpha/1"));
    t.next();
    EXPECT_EQ(t[QStringLiteral("LABEL")].asString(), QStringLiteral("bravo/1"));
    // The database has no such column, so it cannot be searched for.
    EXPECT_THROW(t.locate(QStringLiteral("Label"), {QStringLiteral("alpha/1")}), DbError);
    // The filter text itself is accepted; the calculated field is refused only when the filter is
    // switched on.
    t.setFilter(QStringLiteral("Label = 'alpha/1'"));
    EXPECT_THROW(t.setFiltered(true), DbError);
    // Removes the refused filter, so the edit below is tested on a plain view.
    t.setFilter(QString());
    t.setFiltered(false);
    t.edit();
    EXPECT_THROW(t[QStringLiteral("Label")].setString(QStringLiteral("x")), DbError);
}

TEST_P(TableTest, AConstTableReadsTheCurrentRecordAndTheEditBuffer) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    // The same table under a const name: it has no position or buffer of its own and follows every
    // move and edit made through t.
    const Table& reader = t;
    EXPECT_EQ(reader[QStringLiteral("name")].asString(), QStringLiteral("alpha"));
    EXPECT_EQ(reader.field(QStringLiteral("Grp")).asInteger(), 1);
    t.next();
    EXPECT_EQ(reader.fieldByName(QStringLiteral("Name")).asString(), QStringLiteral("bravo"));
    t.edit();
    t[QStringLiteral("Name")].setString(QStringLiteral("changed"));
    // During an edit the pending value is read, not the stored one; after the cancel below the
    // stored one returns.
    EXPECT_EQ(reader[QStringLiteral("Name")].asString(), QStringLiteral("changed"));
    t.cancel();
    EXPECT_EQ(reader[QStringLiteral("Name")].asString(), QStringLiteral("bravo"));
    try {
        reader[QStringLiteral("Nothing")];
        FAIL() << "an unknown field was read";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::UnknownField);
    }
}

TEST_P(TableTest, BookmarksAndRefreshKeepThePositionByKey) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {4}));
    const Bookmark mark = t.bookmark();
    t.first();
    EXPECT_TRUE(t.bookmarkValid(mark));
    t.gotoBookmark(mark);
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4);

    // Another module inserts before the current record and deletes another.
    vnt::db::Session other(QStringLiteral("Other"));
    // Bound to the same database but in a session of its own, so it stands for another module.
    Table o(place->sameAs(other, *database), QStringLiteral("items"));
    o.open();
    o.append();
    // Id 0 sorts before everything and Id 2 disappears, so the Ids become 0, 1, 3, 4, 5, 6, 7. The
    // count stays 7 and Id 4 stays the fourth, although the records before it have changed.
    o[QStringLiteral("Id")].setInteger(0);
    o.post();
    ASSERT_TRUE(o.locate(QStringLiteral("Id"), {2}));
    o.deleteRecord();

    EXPECT_EQ(t.recordCount(), 7) << "not seen before a refresh";
    t.refresh();
    EXPECT_EQ(t.recordCount(), 7);
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4);
    EXPECT_EQ(t.recNo(), 4);
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {3}));
    // Taken while the record still exists; it becomes invalid only once the record has been
    // deleted.
    const Bookmark gone = t.bookmark();
    o.refresh();
    ASSERT_TRUE(o.locate(QStringLiteral("Id"), {3}));
    o.deleteRecord();
    t.refresh();
    // Id 3 is gone, so the record that followed it in the order becomes current.
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4) << "the next record when it is gone";
    EXPECT_FALSE(t.bookmarkValid(gone));
    EXPECT_THROW(t.gotoBookmark(gone), DbError);
}

TEST_P(TableTest, EveryPostIsVisibleToAnotherModuleAtOnce) {
    vnt::db::Session other(QStringLiteral("Plugin"));
    Table writer(place->sameAs(other, *database), QStringLiteral("items"));
    writer.open();
    Table reader(*database, QStringLiteral("items"));
    reader.open();
    writer.append();
    writer[QStringLiteral("Id")].setInteger(42);
    writer.post();
    reader.refresh();
    ASSERT_EQ(reader.recordCount(), 1);
    reader.edit();
    reader[QStringLiteral("Name")].setString(QStringLiteral("host"));
    reader.post();
    // The plug-in's edit starts from the record as it is now.
    writer.edit();
    // The writer's view still held the record without a name. Edit reads it anew, so the change
    // made by the other table is not overwritten with old values.
    EXPECT_EQ(writer[QStringLiteral("Name")].asString(), QStringLiteral("host"));
    writer.cancel();
    if (GetParam() == vnt::test::DbEngine::Sqlite) {
        // No statement or transaction stays open: the log can be folded back completely.
        QSqlQuery q(database->connection());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        ASSERT_TRUE(q.next());
        // The first column of the answer is 0 when the checkpoint was not blocked. An unfinished
        // statement or transaction on either connection could block it.
        EXPECT_EQ(q.value(0).toInt(), 0) << "checkpoint blocked by an open reader";
    }
}

TEST_P(TableTest, MasterDetailAcrossTwoDatabases) {
    fill();
    // A second alias in the same session is a database of its own, so the link cannot rest on a
    // join in one database.
    Database& central = place->make(*session, QStringLiteral("CDBZAXO"));
    central.createTable(
        TableDef{QStringLiteral("groups"),
                 {intField(QStringLiteral("GroupNo")), strField(QStringLiteral("Name"), 20)},
                 {}});
    Table groups(central, QStringLiteral("groups"));
    groups.setIndexFieldNames(QStringLiteral("GroupNo"));
    Table items(*database, QStringLiteral("items"));
    items.setIndexName(QStringLiteral("ById"));
    // Ties the GroupNo of the current master record to Grp in the detail; the detail keeps its own
    // order by Id within the group.
    items.setMasterSource(&groups, QStringLiteral("GroupNo"), QStringLiteral("Grp"));
    groups.open();
    items.open();
    EXPECT_TRUE(items.isEmpty()) << "empty while the master is";
    for (int no : {1, 2, 3, 4}) {
        groups.append();
        groups[QStringLiteral("GroupNo")].setInteger(no);
        groups.post();
    }
    groups.first();
    EXPECT_EQ(ids(items), QList<int>({1, 2, 3}));
    // Whoever hears of the master's move reads the new record's details at once.
    QList<int> seenOnMove;
    QList<int> seenOnDataChange;
    QObject::connect(&groups, &Table::currentChanged, [&] { seenOnMove = ids(items); });
    groups.onDataChange = [&](Table&, const QString& field) {
        // An empty name marks a change of record. Walking the detail inside the handler must
        // already give the new group's rows.
        if (field.isEmpty())
            seenOnDataChange = ids(items);
    };
    groups.next();
    EXPECT_EQ(seenOnMove, QList<int>({4, 5}));
    EXPECT_EQ(seenOnDataChange, QList<int>({4, 5}));
    // Both handlers write to lists declared after groups and so destroyed before it. Taking them
    // off also keeps the moves below from running them.
    groups.onDataChange = nullptr;
    QObject::disconnect(&groups, &Table::currentChanged, nullptr, nullptr);
    EXPECT_EQ(ids(items), QList<int>({4, 5}));
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupNo"), {4}));
    EXPECT_TRUE(items.isEmpty());
    items.append();
    // Group 4 has no items yet. A record appended to the detail takes the master's number, so it
    // belongs to the group shown.
    EXPECT_EQ(items[QStringLiteral("Grp")].asInteger(), 4) << "link field filled on append";
    items[QStringLiteral("Id")].setInteger(40);
    items.post();
    EXPECT_EQ(ids(items), QList<int>({40}));
    groups.first();
    EXPECT_EQ(items.recordCount(), 3);
    groups.close();
    // A closed master has no current record, so the detail shows nothing.
    EXPECT_TRUE(items.isEmpty());
}

// A master walked to fill a list reads no detail rows; the detail reads the rows of the
// record it is on when it is read, and only those. Counted rows, not time.
TEST_P(TableTest, WalkingAMasterReadsNoDetailRows) {
    Database& central = place->make(*session, QStringLiteral("CDBZAXO"));
    central.createTable(
        TableDef{QStringLiteral("groups"), {intField(QStringLiteral("GroupNo"))}, {}});
    {
        database->connection().transaction();
        // Grp is 1 + i % 1000, so each group has three items a thousand apart: group 1 has 0,
        // 1000, 2000 and group 1000 has 999, 1999, 2999.
        for (int i = 0; i < 3000; ++i)
            database->exec(QStringLiteral("INSERT INTO items (\"Id\", \"Grp\") VALUES (?, ?)"),
                           {i, 1 + i % 1000});
        database->connection().commit();
        central.connection().transaction();
        for (int no = 1; no <= 1000; ++no)
            central.exec(QStringLiteral("INSERT INTO groups (\"GroupNo\") VALUES (?)"), {no});
        central.connection().commit();
    }
    Table groups(central, QStringLiteral("groups"));
    groups.setIndexFieldNames(QStringLiteral("GroupNo"));
    Table items(*database, QStringLiteral("items"));
    items.setIndexName(QStringLiteral("ById"));
    items.setMasterSource(&groups, QStringLiteral("GroupNo"), QStringLiteral("Grp"));
    int announced = 0;
    items.onDataChange = [&](Table&, const QString&) { ++announced; };
    groups.open();
    items.open();
    // Opening both tables reads no detail rows; the count asked next is what makes the detail
    // read.
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0) << "not read before it is read";
    ASSERT_EQ(items.recordCount(), 3);
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 3) << "the first group's rows";

    struct Case {
        const char* walk;
        bool controlsDisabled;
        int announced; // record events of the detail
    };
    // The plain walk starts on the first of 1000 records and moves 999 times, and the detail is
    // told each time. The last step only reaches the end and moves nothing. With controls disabled
    // the detail is told once, when they are enabled again.
    for (const Case& c : {Case{"plain", false, 999}, Case{"controls disabled", true, 1}}) {
        SCOPED_TRACE(c.walk);
        groups.first();
        // Makes the detail read group 1 before the counters are reset, so both walks start from
        // the same state.
        ASSERT_EQ(items.recordCount(), 3);
        database->resetRowsRead();
        central.resetRowsRead();
        announced = 0;
        int walked = 0;
        {
            // Lives in the inner block, so the controls are enabled again before the counts are
            // checked and the single event is included.
            std::optional<ControlsDisabled> hold;
            if (c.controlsDisabled)
                hold.emplace(groups);
            for (groups.first(); !groups.eof(); groups.next())
                ++walked;
        }
        EXPECT_EQ(walked, 1000);
        EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0);
        EXPECT_EQ(central.rowsRead(QStringLiteral("GROUPS.DAT")), 0) << "read whole at the open";
        EXPECT_EQ(announced, c.announced);
        // The detail reads the last group's rows when it is read.
        EXPECT_EQ(ids(items), QList<int>({999, 1999, 2999}));
        EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 3);
    }
    // Back on a located master record, only its rows are read.
    database->resetRowsRead();
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupNo"), {7}));
    EXPECT_EQ(items.recordCount(), 3);
    // Group 7 holds the items 6, 1006 and 2006.
    EXPECT_EQ(items[QStringLiteral("Id")].asInteger(), 6);
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 3);

    // A table opened to append a record reads none of its rows; once read, the view
    // stands on the new record.
    database->resetRowsRead();
    Table appender(*database, QStringLiteral("items"));
    appender.setIndexName(QStringLiteral("ById"));
    appender.open();
    appender.append();
    appender[QStringLiteral("Id")].setInteger(1500);
    appender.post();
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0);
    EXPECT_EQ(appender[QStringLiteral("Id")].asInteger(), 1500);
    // The Ids run from 0, so the old 1500 is record 1501. The new record has the same Id and a
    // later row key, which makes it 1502.
    EXPECT_EQ(appender.recNo(), 1502);
}

TEST_P(TableTest, ANewRowsNumberALocateAndTheFieldLayoutCostNoMoreThanTheirOwnRows) {
    // More rows than a view reads whole: the view keeps keys and reads rows when asked.
    insertNumberedItems(7000);
    database->resetRowsRead();

    // The new row's number comes back with the insert; the view is not read for it.
    Table appender(*database, QStringLiteral("items"));
    appender.setIndexName(QStringLiteral("ById"));
    appender.open();
    appender.append();
    appender[QStringLiteral("Id")].setInteger(9000);
    appender.post();
    const int seq = appender[QStringLiteral("Seq")].asInteger();
    EXPECT_GT(seq, 0);
    EXPECT_EQ(appender[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
    // The number and the default of Status were both read above without reading a row.
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0);

    // A locate reads the keys of the view once and then only the rows it finds.
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    ASSERT_EQ(t.recordCount(), 7001);
    // Asking the count has just made the view read its keys, so from here only rows fetched for a
    // search are counted.
    database->resetRowsRead();
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {4321}));
    EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), 4321 % 7);
    // The Ids run from 1 without gaps, so the record number equals the Id.
    EXPECT_EQ(t.recNo(), 4321);
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 1);
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {17}));
    EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), 17 % 7);
    // One row for each of the two records found.
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 2);
    EXPECT_FALSE(t.locate(QStringLiteral("Id"), {12345}));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 17) << "a miss leaves the record";
    ASSERT_TRUE(t.locate(QStringLiteral("Id"), {9000}));
    EXPECT_EQ(t[QStringLiteral("Seq")].asInteger(), seq) << "the number the insert returned";

    // Both cursors share the field layout the connection built once.
    const auto def = database->tableDef(QStringLiteral("items"));
    EXPECT_EQ(database->fieldLayout(*def), database->fieldLayout(*def));
    // As many commas as fields means one entry more than there are fields.
    EXPECT_EQ(database->fieldLayout(*def)->selectList.count(QLatin1Char(',')), def->fields.size());
}

TEST_P(TableTest, AFindKeyOnALargeOpenTableReadsOnlyTheRowItFinds) {
    insertNumberedItems(7000);
    database->resetRowsRead();
    auto rowsRead = [&] { return database->rowsRead(QStringLiteral("items")); };

    // Opened whole and searched at once: the view is not read for it.
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    ASSERT_TRUE(t.findKey({4321}));
    EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), 4321 % 7);
    // Checked before the record number is asked, because that question makes the table read its
    // view.
    EXPECT_EQ(rowsRead(), 1);
    EXPECT_EQ(t.recNo(), 4321) << "the cursor stands on it once the view is read";
    t.next();
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4322);

    // The view already read as keys: one row again, and a miss reads none.
    database->resetRowsRead();
    ASSERT_TRUE(t.findKey({17}));
    EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), 17 % 7);
    EXPECT_EQ(t.recNo(), 17);
    EXPECT_FALSE(t.findKey({12345}));
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 17) << "a miss leaves the record";
    EXPECT_EQ(rowsRead(), 1);

    // Several records with the key: the first in the view's order; a range bounds the search.
    Table byGroup(*database, QStringLiteral("items"));
    byGroup.setIndexName(QStringLiteral("ByGrpName"));
    // The numbered rows divide evenly over the remainders 0 to 6, so the range holds the groups 3,
    // 4 and 5 with 1000 records each.
    byGroup.setRange({3}, {5});
    byGroup.open();
    database->resetRowsRead();
    ASSERT_TRUE(byGroup.findKey({4}));
    // The names are all NULL, so the row key decides within a group and Id 4 is the first of group
    // 4.
    EXPECT_EQ(byGroup[QStringLiteral("Id")].asInteger(), 4);
    // Group 6 exists in the table but lies outside the range, so it is not found and costs no row.
    EXPECT_FALSE(byGroup.findKey({6}));
    EXPECT_EQ(rowsRead(), 1);
    EXPECT_EQ(byGroup.recNo(), 1001) << "after the 1000 records of group 3";
}

TEST_P(TableTest, ASmallTableSearchedAgainAndAgainIsReadOnce) {
    fill();
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    database->resetRowsRead();
    // ASSERT_TRUE leaves only the lambda, so a failed search ends its round but not the test.
    auto searchAll = [&] {
        for (const Item& item : kItems) {
            ASSERT_TRUE(t.findKey({item.id}));
            EXPECT_EQ(t[QStringLiteral("Grp")].asInteger(), item.grp);
        }
        EXPECT_FALSE(t.findKey({99}));
    };
    searchAll();
    // The first round may read up to 14 rows for seven records, twice the table. That leaves room
    // for some searches by key before the view is read whole.
    EXPECT_LE(database->rowsRead(QStringLiteral("items")), 2 * std::size(kItems));
    database->resetRowsRead();
    searchAll();
    // By the second round the rows are held in the view, and even the miss on 99 is answered from
    // there.
    EXPECT_EQ(database->rowsRead(QStringLiteral("items")), 0);
}

TEST_P(TableTest, AViewReadsOnlyTheFieldsItNamesAndWhatItsOrderAndFilterNeed) {
    fill();
    struct Case {
        const char* what;
        QStringList readFields;
        QString filter;
        int valuesPerRow; // the order's Id, the named fields, the filter's fields
    };
    // The order needs Id whether it is named or not, so naming it adds nothing: both middle cases
    // read two values. The filter on Grp adds a third.
    const QList<Case> cases = {
        {"every field", {}, {}, int(itemsDef().fields.size())},
        {"one field", {QStringLiteral("Name")}, {}, 2},
        {"the order's field named too", {QStringLiteral("Id"), QStringLiteral("Name")}, {}, 2},
        {"a filtered field", {QStringLiteral("Name")}, QStringLiteral("Grp = 1"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database->resetRowsRead();
        Table t(*database, QStringLiteral("items"));
        t.setIndexName(QStringLiteral("ById"));
        t.setReadFields(c.readFields);
        if (!c.filter.isEmpty()) {
            t.setFilter(c.filter);
            t.setFiltered(true);
        }
        t.open();
        QStringList names;
        for (t.first(); !t.eof(); t.next())
            names << t[QStringLiteral("Name")].asString();
        const qint64 rows = database->rowsRead(QStringLiteral("items"));
        // With the filter three rows are read, not seven, so the rows it rejects are not counted
        // as read. At three values each that makes nine values.
        EXPECT_EQ(rows, names.size());
        EXPECT_EQ(database->valuesRead(QStringLiteral("items")), rows * c.valuesPerRow);
        EXPECT_EQ(names.first(), QStringLiteral("alpha"));
    }
    Table unknown(*database, QStringLiteral("items"));
    unknown.setReadFields({QStringLiteral("Nothing")});
    // The names are checked when the table is opened, not when they are set.
    EXPECT_THROW(unknown.open(), DbError);
}

// A field the view leaves out reads right on the current record (one keyed read, kept
// while the record is current) and an edit of the record keeps its stored value.
TEST_P(TableTest, AFieldTheViewDoesNotReadIsReadByKeyAndAnEditKeepsIt) {
    struct Case {
        const char* what;
        int rows; // more than a view reads whole: keys and pages
        bool exclusive;
    };
    // The exclusive case and the large view may keep their rows differently, yet all three must
    // give the same values and the same number of reads.
    const QList<Case> cases = {
        {"small view", 0, false}, {"held to itself", 0, true}, {"large view", 7000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test database, so the rows of the case before must go first.
        database->exec(QStringLiteral("DELETE FROM items"));
        if (c.rows > 0)
            insertNumberedItems(c.rows);
        else
            fill();
        // Gives the fields the view will leave out known values: item 3 gets memo 3 and 1.5.
        database->exec(
            QStringLiteral("UPDATE items SET \"Notes\" = 'memo ' || \"Id\", \"Amount\" = 1.5"));
        auto rowsRead = [&] { return database->rowsRead(QStringLiteral("items")); };

        Table t(*database, QStringLiteral("items"));
        t.setIndexName(QStringLiteral("ById"));
        t.setExclusive(c.exclusive);
        t.setReadFields({QStringLiteral("Name")});
        // The calculated field uses Notes, which is not among the read fields, so computing it
        // needs the record's keyed read as well.
        t.addCalculatedField(QStringLiteral("Label"), FieldType::String, 20, [](const Table& x) {
            return x[QStringLiteral("Notes")].asString() + QLatin1Char('/') +
                   x[QStringLiteral("Id")].asString();
        });
        t.open();
        t.moveBy(2);
        ASSERT_EQ(t[QStringLiteral("Id")].asInteger(), 3);
        database->resetRowsRead();
        EXPECT_EQ(t[QStringLiteral("Notes")].asMemo(), QStringLiteral("memo 3"));
        EXPECT_EQ(t[QStringLiteral("Amount")].asFloat(), 1.5);
        EXPECT_EQ(t[QStringLiteral("Label")].asString(), QStringLiteral("memo 3/3"));
        // Notes, Amount and the calculated Label share one read, because the record stays current.
        EXPECT_EQ(rowsRead(), 1) << "one keyed read for the record, kept";
        t.next();
        EXPECT_EQ(t[QStringLiteral("Notes")].asMemo(), QStringLiteral("memo 4"));
        EXPECT_EQ(rowsRead(), 2);
        // Reads the first row of the view by its place, while the cursor stays on record 4.
        EXPECT_EQ(t.valueAt(0, QStringLiteral("Notes")).toString(), QStringLiteral("memo 1"));
        EXPECT_EQ(t.valueAt(0, QStringLiteral("Label")).toString(), QStringLiteral("memo 1/1"));
        // A field that is not read can still be searched on.
        ASSERT_TRUE(t.locate(QStringLiteral("Notes"), {QStringLiteral("memo 6")}));
        EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 6);

        // The edit writes the changed field only; the fields the view left out keep theirs.
        t.edit();
        // The value is available during the edit too, although the view never read it.
        EXPECT_EQ(t[QStringLiteral("Notes")].asMemo(), QStringLiteral("memo 6"));
        t[QStringLiteral("Name")].setString(QStringLiteral("changed"));
        t.post();
        EXPECT_EQ(t[QStringLiteral("Notes")].asMemo(), QStringLiteral("memo 6"));
        // Closed before the next table is opened, as in one case this table holds the items to
        // itself.
        t.close();
        Table whole(*database, QStringLiteral("items"));
        whole.open();
        ASSERT_TRUE(whole.locate(QStringLiteral("Id"), {6}));
        EXPECT_EQ(whole[QStringLiteral("Name")].asString(), QStringLiteral("changed"));
        EXPECT_EQ(whole[QStringLiteral("Notes")].asMemo(), QStringLiteral("memo 6"));
        EXPECT_EQ(whole[QStringLiteral("Amount")].asFloat(), 1.5);
        // The numbered rows were added without a Status, so this default comes from the database
        // and not from an append.
        EXPECT_EQ(whole[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
    }
}

// Views larger than what is read whole keep keys and read rows in pages; every
// behaviour must be the same.
TEST_P(TableTest, LargeViewsBehaveTheSame) {
    const int count = 9000;
    {
        QSqlQuery q(database->connection());
        database->connection().transaction();
        // Id is 9000 - i, so the row key runs against the Id: the first row added has Id 9000.
        // That keeps the order by index and the order by row key apart.
        for (int i = 0; i < count; ++i)
            database->exec(QStringLiteral("INSERT INTO items (\"Id\", \"Grp\", \"Name\") "
                                          "VALUES (?, ?, ?)"),
                           {count - i, i % 3, QStringLiteral("n%1").arg(i)});
        database->connection().commit();
    }
    Table t(*database, QStringLiteral("items"));
    t.setIndexName(QStringLiteral("ById"));
    t.open();
    EXPECT_EQ(t.recordCount(), count);
    int walked = 0, previous = 0;
    bool ordered = true;
    for (t.first(); !t.eof(); t.next()) {
        // The Ids must rise strictly, so a record repeated at the edge of a page is noticed as
        // well as one out of place.
        ordered = ordered && t[QStringLiteral("Id")].asInteger() > previous;
        previous = t[QStringLiteral("Id")].asInteger();
        ++walked;
    }
    EXPECT_EQ(walked, count);
    EXPECT_TRUE(ordered);
    ASSERT_TRUE(t.locate(QStringLiteral("Name"), {QStringLiteral("N10")}, true));
    // The name n10 belongs to i = 10, so its Id is 9000 - 10 = 8990.
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), count - 10);
    EXPECT_TRUE(t.findKey({4500}));
    EXPECT_EQ(t.recNo(), 4500);
    t.append();
    t[QStringLiteral("Id")].setInteger(4500);
    t.post();
    EXPECT_EQ(t.recNo(), 4501) << "placed after its equal by row key";
    // The record before it is the original 4500.
    t.moveBy(-1);
    EXPECT_EQ(t[QStringLiteral("Id")].asInteger(), 4500);
    t.setRange({100}, {199});
    EXPECT_EQ(t.recordCount(), 100);

    // A range set before the open; a record appended in row-key order goes last.
    Table ranged(*database, QStringLiteral("items"));
    ranged.setIndexFieldNames(QStringLiteral("Grp;Id"));
    ranged.setRange({1}, {1});
    ranged.open();
    EXPECT_EQ(ranged.recordCount(), count / 3);
    // Group 1 holds the rows with i % 3 = 1. The last of them is i = 8998, which has the lowest
    // Id: 9000 - 8998 = 2.
    EXPECT_EQ(ranged[QStringLiteral("Id")].asInteger(), 2);
    Table whole(*database, QStringLiteral("items"));
    whole.open();
    whole.append();
    whole[QStringLiteral("Id")].setInteger(-5);
    whole.post();
    // The 9000 rows, the second 4500 from above and this record make 9002. Its Id of -5 does not
    // matter, because the table has no order set.
    EXPECT_EQ(whole.recNo(), count + 2);
    whole.first();
    EXPECT_EQ(whole[QStringLiteral("Id")].asInteger(), count);
}

// A wide table (as the pupil settings are) reads its keys first and its rows in small
// pages.
TEST_P(TableTest, WideLargeViewsBehaveTheSame) {
    TableDef wide{QStringLiteral("wide"),
                  {intField(QStringLiteral("PupilNo"))},
                  {{QStringLiteral("ByPupilNo"), {QStringLiteral("PupilNo")}}}};
    // Adds the fields 1 to 119 next to PupilNo, each with its own number as default, so a value
    // read from the wrong column shows.
    for (int i = 1; i < 120; ++i)
        wide.fields << smallField(QStringLiteral("Ex%1MaxItems").arg(i), i);
    database->createTable(wide);
    const int count = 1500;
    database->connection().transaction();
    // 7919 has no factor in common with 1500, so the numbers 1 to 1500 each come up once in a
    // scattered order: i = 0 gives 1 and i = 1 gives 420.
    for (int i = 0; i < count; ++i)
        database->exec(QStringLiteral("INSERT INTO wide (\"PupilNo\") VALUES (?)"),
                       {(i * 7919) % count + 1});
    database->connection().commit();
    Table t(*database, QStringLiteral("wide"));
    t.setIndexName(QStringLiteral("ByPupilNo"));
    t.open();
    EXPECT_EQ(t.recordCount(), count);
    ASSERT_TRUE(t.findKey({700}));
    EXPECT_EQ(t.recNo(), 700);
    // The insert gave no value for this field, so its default of 119 is read.
    EXPECT_EQ(t[QStringLiteral("Ex119MaxItems")].asInteger(), 119);
    ASSERT_TRUE(t.locate(QStringLiteral("PupilNo"), {1234}));
    t.edit();
    // Moves the record from place 1234 to the front, next to the record that already has number 1.
    // That one was added first and keeps the first place.
    t[QStringLiteral("PupilNo")].setInteger(1);
    t[QStringLiteral("Ex5MaxItems")].setInteger(25);
    t.post();
    EXPECT_EQ(t.recNo(), 2) << "after the other record with PupilNo 1";
    int walked = 0;
    for (t.first(); !t.eof(); t.next())
        ++walked;
    // The changed record is met once, not at both its old and its new place.
    EXPECT_EQ(walked, count);
    Table other(*database, QStringLiteral("wide"));
    other.open();
    // The default of this field is 5, so 25 can only be the edited record.
    ASSERT_TRUE(other.locate(QStringLiteral("Ex5MaxItems"), {25}));
    EXPECT_EQ(other[QStringLiteral("PupilNo")].asInteger(), 1);
}

VNT_ENGINE_SUITE(TableTest);

} // namespace
