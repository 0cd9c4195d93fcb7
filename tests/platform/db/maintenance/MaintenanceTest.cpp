/*
 * Runs table listing, checking, repair, compaction and conditional deletes against a small results
 * table, on the engine that the test parameter selects. The fixture creates the tables, fill()
 * writes rows through an ordinary cursor and remaining() reads them back in pupil order, so the
 * deletes are judged by the rows that survive. Tests also pass names in other letter cases, names
 * of absent tables and conditions with quotes in them, because these calls take table names and
 * conditions as plain text.
 */
#include "platform/db/Maintenance.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// The name is given as "Results" while the tests open "results" and the listing returns it in
// lower case, so table names must match without regard to case. ByPupil has to accept duplicates,
// since the tests store several rows for one pupil.
TableDef resultsDef() {
    TableDef def;
    def.name = QStringLiteral("Results");
    def.fields = {intField(QStringLiteral("PupilNo")), strField(QStringLiteral("Name"), 20),
                  intField(QStringLiteral("Score"))};
    def.indexes = {{QStringLiteral("ByPupil"), {QStringLiteral("PupilNo")}}};
    return def;
}

struct Row {
    int pupil;
    const char* name;
    int score;
};

class Maintenance : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on to use a database that may not exist.
        if (IsSkipped())
            return;
        database->createTable(resultsDef());
        // The second table gives the listing something to sort, and it is the table whose survival
        // is checked after the name that contains a DROP TABLE.
        TableDef gp;
        gp.name = QStringLiteral("gp");
        gp.fields = {intField(QStringLiteral("Id"))};
        database->createTable(gp);
    }

    void fill(const QList<Row>& rows) {
        Table t(*database, QStringLiteral("results"));
        t.open();
        // Rows are posted one by one in list order. The tests count on that order for rows that
        // share a pupil number.
        for (const Row& r : rows) {
            t.append();
            t[QStringLiteral("PupilNo")].setInteger(r.pupil);
            t[QStringLiteral("Name")].setString(QString::fromUtf8(r.name));
            t[QStringLiteral("Score")].setInteger(r.score);
            t.post();
        }
    }

    // "name:score" of every row, in the table's pupil order.
    QStringList remaining() {
        Table t(*database, QStringLiteral("results"));
        t.setIndexName(QStringLiteral("ByPupil"));
        t.open();
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t[QStringLiteral("Name")].asString() + QLatin1Char(':') +
                       t[QStringLiteral("Score")].asString();
        return out;
    }
};

TEST_P(Maintenance, ListsTheTablesOfTheDatabase) {
    EXPECT_EQ(listTables(*database),
              (QStringList{QStringLiteral("gp"), QStringLiteral("results")}));
}

TEST_P(Maintenance, ChecksRepairsAndCompactsASoundDatabase) {
    fill({{1, "Anna", 5}, {2, "Bas", 7}});
    // The name may carry a .DAT extension and any letter case; an empty result means that no
    // problems were found.
    EXPECT_TRUE(checkTable(*database, QStringLiteral("Results.DAT")).isEmpty());
    repairTable(*database, QStringLiteral("RESULTS"));
    Table open(*database, QStringLiteral("results"));
    open.open(); // an open cursor in browse mode holds no statement, so compacting may run
    fill({{3, "Cas", 1}});
    open.first();
    open.deleteRecord();
    optimiseDatabase(*database);
    EXPECT_TRUE(checkTable(*database, QStringLiteral("results")).isEmpty());
    // The cursor was opened on two rows, a second cursor added one and this one deleted one, so 2
    // + 1 - 1 = 2 must remain after compaction.
    open.refresh();
    EXPECT_EQ(open.recordCount(), 2);
}

TEST_P(Maintenance, RefusesTablesTheDatabaseDoesNotHave) {
    for (const QString& name :
         {QStringLiteral("nothere"), QStringLiteral("results\"; DROP TABLE gp; --")}) {
        SCOPED_TRACE(name.toStdString());
        // A try block is used here because the error code matters as well as the type; the two
        // calls below only need to throw.
        try {
            repairTable(*database, name);
            FAIL() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::TableMissing);
        }
        EXPECT_THROW(checkTable(*database, name), DbError);
        EXPECT_THROW(deleteRows(*database, name, QStringLiteral("PupilNo = 1")), DbError);
    }
    EXPECT_TRUE(database->tableExists(QStringLiteral("gp")));
}

TEST_P(Maintenance, DeletesRowsByABoundCondition) {
    struct Case {
        const char* condition;
        int deleted;
        QStringList left;
    };
    // A doubled quote stands for one quote inside the text, so the second condition looks for the
    // single name x' OR '1'='1 and deletes one row, not all five. In the third, pupil 1 has scores
    // 5 and 3 and only the 5 passes. The last shows that a delete without matches returns 0 and is
    // no error.
    const QList<Case> cases = {
        {"Name = 'O''Brien'", 1, {"Anna:5", "Bas:7", "x' OR '1'='1:2", "Cas:9"}},
        {"Name = 'x'' OR ''1''=''1'", 1, {"Anna:5", "O'Brien:3", "Bas:7", "Cas:9"}},
        {"PupilNo = 1 and Score > 4", 1, {"O'Brien:3", "Bas:7", "x' OR '1'='1:2", "Cas:9"}},
        {"name = 'nobody'", 0, {"Anna:5", "O'Brien:3", "Bas:7", "x' OR '1'='1:2", "Cas:9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Empties the table between cases: every pupil number used here is above -1. In the first
        // case there is nothing to delete yet.
        deleteRows(*database, QStringLiteral("results"), QStringLiteral("PupilNo > -1"));
        fill({{1, "Anna", 5},
              {1, "O'Brien", 3},
              {2, "Bas", 7},
              {2, "x' OR '1'='1", 2},
              {3, "Cas", 9}});
        EXPECT_EQ(deleteRows(*database, QStringLiteral("results"), QString::fromUtf8(c.condition)),
                  c.deleted);
        EXPECT_EQ(remaining(), c.left);
    }
}

TEST_P(Maintenance, RefusesAnEmptyConditionOrAnUnknownField) {
    fill({{1, "Anna", 5}});
    // An empty condition must be an error, because reading it as "no restriction" would delete the
    // whole table.
    EXPECT_THROW(deleteRows(*database, QStringLiteral("results"), QString()), DbError);
    EXPECT_THROW(deleteRows(*database, QStringLiteral("results"), QStringLiteral("Nope = 1")),
                 DbError);
    EXPECT_EQ(remaining().size(), 1);
}

TEST_P(Maintenance, DeletesTheFirstRowsOfAPupilInTableOrder) {
    fill({{2, "a", 1}, {1, "b", 2}, {2, "c", 3}, {2, "d", 4}, {1, "e", 5}, {2, "f", 6}});
    // Pupil 2 has a, c, d and f in that order, so a limit of 2 removes a and c and leaves d and f.
    EXPECT_EQ(deleteFirstRows(*database, QStringLiteral("results"), QStringLiteral("PupilNo = 2"),
                              {QStringLiteral("PupilNo")}, 2),
              2);
    EXPECT_EQ(remaining(), (QStringList{"b:2", "e:5", "d:4", "f:6"}));
    // Rows b and e match, yet a limit of 0 deletes nothing; zero does not mean "no limit".
    EXPECT_EQ(deleteFirstRows(*database, QStringLiteral("results"), QStringLiteral("PupilNo = 1"),
                              {QStringLiteral("PupilNo")}, 0),
              0);
}

VNT_ENGINE_SUITE(Maintenance);

} // namespace
