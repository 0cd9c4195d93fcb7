/*
 * Guards the link between the database schema and the code that names and moves its data. The
 * FieldNamesTest part needs no database: it compares the name constants with the schema
 * definitions and tries the comparing helpers on planted mistakes. RowsTest runs against real
 * tables, storing row structs and reading them back. For psettings there are three writers, one
 * for the whole row, one for the route and one for the changes, and the tests fix which fields
 * each of them must leave alone.
 */
#include "foundation/db/Rows.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

#include <algorithm>

using namespace vnt;
using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// The named fields whose table or field the schema does not have, spelt exactly.
QStringList missingFromSchema(const QList<NamedField>& named) {
    QStringList missing;
    for (const NamedField& n : named) {
        const TableDef* table = FindVntTable(n.table);
        // The null check comes first, so an unknown table is never dereferenced. Comparing the
        // name again after the lookup makes a table found under another case count as missing.
        const bool found = table && table->name == n.table &&
                           std::any_of(table->fields.cbegin(), table->fields.cend(),
                                       [&](const FieldDef& f) { return f.name == n.field; });
        if (!found)
            missing << n.table + QLatin1Char('.') + n.field;
    }
    return missing;
}

TEST(FieldNamesTest, EveryConstantNamesATableAndFieldOfTheSchema) {
    for (const QString& table : NamedTables()) {
        const TableDef* def = FindVntTable(table);
        // Has to stop the test, since def is dereferenced next.
        ASSERT_NE(def, nullptr) << table.toStdString();
        EXPECT_EQ(def->name, table);
    }
    EXPECT_EQ(missingFromSchema(NamedFields()), QStringList());
    // Without a minimum, an empty list of names would pass the check above unnoticed.
    EXPECT_GT(NamedFields().size(), 50);
    // The opposite direction, for tables only: a table without a constant fails here, but a field
    // without one is not reported by this test.
    for (const TableDef& def : ProductTables() + CentralTables())
        EXPECT_TRUE(NamedTables().contains(def.name)) << def.name.toStdString();
}

// The named indexes whose table or index the schema does not have, spelt exactly.
QStringList indexesMissingFromSchema(const QList<NamedField>& named) {
    QStringList missing;
    // NamedField serves for indexes too; its field member then holds the name of the index.
    for (const NamedField& n : named) {
        const TableDef* table = FindVntTable(n.table);
        const bool found = table && table->name == n.table &&
                           std::any_of(table->indexes.cbegin(), table->indexes.cend(),
                                       [&](const IndexDef& i) { return i.name == n.field; });
        if (!found)
            missing << n.table + QLatin1Char('.') + n.field;
    }
    return missing;
}

TEST(FieldNamesTest, EveryIndexOfTheSchemaHasItsConstant) {
    const QList<NamedField> named = NamedIndexes();
    EXPECT_EQ(indexesMissingFromSchema(named), QStringList());
    // The opposite direction: walks every index of both table sets and collects those for which no
    // constant has the same table and the same name. Comparing the list with an empty one makes a
    // failure print the culprits.
    QStringList withoutConstant;
    for (const TableDef& def : ProductTables() + CentralTables())
        for (const IndexDef& index : def.indexes)
            if (std::none_of(named.cbegin(), named.cend(), [&](const NamedField& n) {
                    return n.table == def.name && n.field == index.name;
                }))
                withoutConstant << def.name + QLatin1Char('.') + index.name;
    EXPECT_EQ(withoutConstant, QStringList());
    // An ampersand cannot be part of a C++ identifier, so the constant spells it "And" while its
    // value keeps the character of the schema.
    EXPECT_EQ(QString(indexes::results::ByPupilNoAndExerciseMapNo), "ByPupilNo&ExerciseMapNo");
    // Tries the helper itself: the first entry is correct and not reported, the second differs
    // only in case, and the third is an index of results looked for in pupils.
    EXPECT_EQ(indexesMissingFromSchema({{QStringLiteral("results"), QStringLiteral("ByPupilNo")},
                                        {QStringLiteral("results"), QStringLiteral("ByPupilno")},
                                        {QStringLiteral("pupils"), QStringLiteral("ByPupilNo")}}),
              QStringList({"results.ByPupilno", "pupils.ByPupilNo"}));
}

TEST(FieldNamesTest, ANameTheSchemaDoesNotHaveIsReported) {
    const QList<NamedField> planted = {
        {QStringLiteral("psettings"), QStringLiteral("ExerciseNo")},  // real
        {QStringLiteral("psettings"), QStringLiteral("ExcerciseNo")}, // misspelt field
        {QStringLiteral("results"), QStringLiteral("Denktijd")},      // wrong case
        {QStringLiteral("resultaten"), QStringLiteral("PupilNo")},    // no such table
        {QStringLiteral("Exer"), QStringLiteral("Name")},             // table in wrong case
    };
    // Four of the five are reported, in the order they were given; the real field is passed over.
    EXPECT_EQ(missingFromSchema(planted), QStringList({"psettings.ExcerciseNo", "results.Denktijd",
                                                       "resultaten.PupilNo", "Exer.Name"}));
}

TEST(FieldNamesTest, ConstantsSpellTheirOwnNames) {
    EXPECT_EQ(QString(tables::psettings), "psettings");
    EXPECT_EQ(QString(tables::NEXTNO), "NEXTNO");
    EXPECT_EQ(QString(fields::psettings::UseAllenDenktijd), "UseAllenDenktijd");
    EXPECT_EQ(QString(fields::results::BT), "BT");
    // The fields of an order are joined with semicolons, in the order given.
    EXPECT_EQ(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}),
              "ExerciseMapNo;OrderNo");
}

// Each TEST_P below runs once per database engine, with a session and a database supplied by
// EngineTest.
class RowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the lines below would go on to use a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const TableDef& t : ProductTables())
            database->createTable(t);
    }

    // Gives a fresh table object on each call, so a test can read back through another one than it
    // wrote with.
    std::unique_ptr<Table> open(QLatin1StringView table) {
        return openTable(*session, database->alias(), table, OpenOptions());
    }
};

TEST_P(RowsTest, PupilSettingsRoundTrip) {
    // The values are matched by position, so their order must follow the declaration of the
    // struct. The members not listed, teruggezetVan and isSpeedTesting, keep their defaults.
    PupilSettingsRow row{7, 2, 31, 40, 1, 12, 1, "Toetsen", 3, 4, 5, 6, 8, -2, 15, false};
    {
        // The block destroys the writing table before another is opened, so the checks see what
        // was stored and not what was left in a record buffer.
        auto t = open(tables::psettings);
        t->append();
        WritePupilSettingsRow(*t, row);
        t->post();
    }
    auto t = open(tables::psettings);
    t->first();
    const PupilSettingsRow read = ReadPupilSettingsRow(*t);
    EXPECT_EQ(read.pupilNo, 7);
    EXPECT_EQ(read.exerciseMapNo, 2);
    EXPECT_EQ(read.exerciseNo, 31);
    EXPECT_EQ(read.endExerciseNo, 40);
    EXPECT_EQ(read.orgExerciseMapNo, 1);
    EXPECT_EQ(read.orgExerciseNo, 12);
    EXPECT_EQ(read.tag, 1);
    EXPECT_EQ(read.status, "Toetsen");
    EXPECT_EQ(read.teruggezet, 3);
    EXPECT_EQ(read.levelsCorrectCount, 4);
    EXPECT_EQ(read.testLevelCount, 5);
    EXPECT_EQ(read.choiceCount, 6);
    EXPECT_EQ(read.lastChoice, 8);
    EXPECT_EQ(read.deltaThinkingTime, -2);
    EXPECT_EQ(read.allenDenktijd, 15);
    EXPECT_FALSE(read.useAllenDenktijd);

    // A writer on an edited record changes only what it names: a screen's norm stays.
    t->edit();
    // Set before the writer runs within the same edit, so a writer that also touched this field
    // would overwrite the 65 and fail the last check.
    t->fieldByName(QStringLiteral("Ex45PercCorrect")).setInteger(65);
    row.exerciseNo = 32;
    WritePupilSettingsRow(*t, row);
    t->post();
    // Fetches the record again, so that the values compared are the stored ones.
    t->refresh();
    EXPECT_EQ(ReadPupilSettingsRow(*t).exerciseNo, 32);
    EXPECT_EQ(t->fieldByName(QStringLiteral("Ex45PercCorrect")).asInteger(), 65);
}

TEST_P(RowsTest, TheRouteWriterLeavesThePupilAndItsThinkingTime) {
    auto t = open(tables::psettings);
    t->append();
    WritePupilSettingsRow(*t, {7, 2, 31, 40, 1, 12, 1, "Toetsen", 3, 4, 5, 6, 8, -2, 15, false});
    t->post();
    PupilSettingsRow route = ReadPupilSettingsRow(*t);
    // These three changes belong to the route and must arrive in the table.
    route.exerciseNo = 32;
    route.teruggezetVan = {5, 4, 3, 2, 1};
    route.isSpeedTesting = true;
    // These four must not arrive: writing the 99 would hand the record to another pupil, and the
    // others would undo the pupil's last choice and thinking time.
    route.pupilNo = 99;
    route.lastChoice = 0;
    route.allenDenktijd = 1;
    route.useAllenDenktijd = true;
    t->edit();
    WritePupilRoute(*t, route);
    t->post();
    t->refresh();
    const PupilSettingsRow read = ReadPupilSettingsRow(*t);
    EXPECT_EQ(read.exerciseNo, 32);
    // The parentheses around the array are needed: without them the macro would take the commas in
    // the braces as separators between its arguments.
    EXPECT_EQ(read.teruggezetVan, (std::array<int, 5>{5, 4, 3, 2, 1}));
    EXPECT_TRUE(read.isSpeedTesting);
    EXPECT_EQ(read.pupilNo, 7);
    EXPECT_EQ(read.lastChoice, 8);
    EXPECT_EQ(read.allenDenktijd, 15);
    EXPECT_FALSE(read.useAllenDenktijd);
}

TEST_P(RowsTest, TheChangesWriterSetsOnlyTheFieldsThatDiffer) {
    namespace f = fields::psettings;
    auto t = open(tables::psettings);
    t->append();
    WritePupilSettingsRow(*t, {7, 2, 31, 40, 1, 12, 0, "Oefenen", 1, 4, 5, 6, 8, -2, 15, false});
    t->post();
    // The writer compares against this copy, not against the table. It is therefore taken before
    // the edit that plays the other user.
    const PupilSettingsRow before = ReadPupilSettingsRow(*t);
    // Stored by someone else after the row was read: the writer leaves it.
    t->edit();
    (*t)[f::ExerciseMapNo].setInteger(3);
    (*t)[f::ChoiceCount].setInteger(9);
    (*t)[f::AllenDenktijd].setInteger(20);
    (*t)[TeruggezetVanField(3)].setInteger(44);
    t->post();
    // Starts as a copy of before, so it still has the old exerciseMapNo 2, choiceCount 6 and
    // allenDenktijd 15. Writing the whole row would put these back over the stored 3, 9 and 20; as
    // they equal before, the changes writer must skip them.
    PupilSettingsRow after = before;
    after.exerciseNo = 32;
    after.status = StatusHerhalen;
    // Element 1 is changed here and element 2 by the other user, which shows that the elements of
    // the array are compared one by one.
    after.teruggezetVan[1] = 14;
    after.lastChoice = 11;
    after.useAllenDenktijd = true;
    after.isSpeedTesting = true;
    t->edit();
    WritePupilSettingsChanges(*t, before, after);
    t->post();
    t->refresh();
    // Both sets of changes together: ours from after, the other user's added on top.
    PupilSettingsRow expected = after;
    expected.exerciseMapNo = 3;
    expected.choiceCount = 9;
    expected.allenDenktijd = 20;
    // Field numbers start at 1 and the array at 0, so TeruggezetVanField(3) is element 2.
    expected.teruggezetVan[2] = 44;
    EXPECT_EQ(ReadPupilSettingsRow(*t), expected);
}

TEST_P(RowsTest, ExerciseRoundTrip) {
    // Matched by position as well. Neighbouring numbers differ, so two swapped columns would show
    // up in the checks below.
    const ExerRow row{
        101, 3, 9, 4, 1, 2, 45, 5, 77, 90, "Terug", "Einde", true, "Uitleg", "Optellen tot 20"};
    {
        auto t = open(tables::exer);
        t->append();
        WriteExerRow(*t, row);
        t->post();
    }
    auto t = open(tables::exer);
    // The table holds just the one record, so no index or search is needed to find it.
    t->first();
    const ExerRow read = ReadExerRow(*t);
    EXPECT_EQ(read.exerciseNo, 101);
    EXPECT_EQ(read.exerciseMapNo, 3);
    EXPECT_EQ(read.orderNo, 9);
    EXPECT_EQ(read.page, 4);
    EXPECT_EQ(read.tag, 1);
    EXPECT_EQ(read.tag2, 2);
    EXPECT_EQ(read.exercisePageNo, 45);
    EXPECT_EQ(read.wordListMapNo, 5);
    EXPECT_EQ(read.wordListNo, 77);
    EXPECT_EQ(read.terugZettenNaarNo, 90);
    EXPECT_EQ(read.terugZettenNaarName, "Terug");
    EXPECT_EQ(read.nameEndExercise, "Einde");
    EXPECT_TRUE(read.willekeurigeVolgorde);
    EXPECT_EQ(read.uitleg, "Uitleg");
    EXPECT_EQ(read.name, "Optellen tot 20");
}

TEST_P(RowsTest, ResultsRoundTripWithAndWithoutReport) {
    // The resultNo is not filled in, because the table hands it out when the record is posted; the
    // checks below ask only that it is positive and rising.
    ResultsRow full;
    full.pupilNo = 7;
    full.exerciseMapNo = 2;
    full.exerciseNo = 31;
    full.exercisePageNo = 45;
    full.exerciseName = "4. Optellen";
    full.date = QDate(2026, 3, 9);
    full.workedTime = QTime(0, 4, 30);
    full.itemCount = 20;
    full.correctCount = 17;
    full.percCorrect = 85;
    full.resultsOK = true;
    full.status = "Oefenen";
    full.terugGezet = "Ja";
    // Here "nee" is text, unlike the boolean of the same name in ExerRow.
    full.willekeurigeVolgorde = "nee";
    full.herkansingen = 2;
    full.denkTijd = "12";
    full.bt = 3;
    full.afgebroken = 1;
    full.report = "1 + 1 = 2";
    // Only the pupil is set, to see what the writer does with members left at their defaults.
    ResultsRow bare;
    bare.pupilNo = 7;
    {
        auto t = open(tables::results);
        for (const ResultsRow& row : {full, bare}) {
            t->append();
            WriteResultsRow(*t, row);
            t->post();
        }
    }
    // Both rows have pupil 7, so this index orders them by resultNo, which is the order of
    // posting: full is rows[0] and bare is rows[1].
    auto t = openTable(*session, database->alias(), tables::results,
                       OpenOptions().byIndex(QStringLiteral("ByPupilNo_ResultNo")));
    const QList<ResultsRow> rows = readRecords<ResultsRow>(*t, ReadResultsRow);
    ASSERT_EQ(rows.size(), 2);
    const ResultsRow& read = rows[0];
    EXPECT_GT(read.resultNo, 0);
    EXPECT_GT(rows[1].resultNo, read.resultNo);
    EXPECT_EQ(read.pupilNo, 7);
    EXPECT_EQ(read.exerciseMapNo, 2);
    EXPECT_EQ(read.exerciseNo, 31);
    EXPECT_EQ(read.exercisePageNo, 45);
    EXPECT_EQ(read.exerciseName, "4. Optellen");
    EXPECT_EQ(read.date, QDate(2026, 3, 9));
    EXPECT_EQ(read.workedTime, QTime(0, 4, 30));
    EXPECT_EQ(read.itemCount, 20);
    EXPECT_EQ(read.correctCount, 17);
    EXPECT_EQ(read.percCorrect, 85);
    EXPECT_TRUE(read.resultsOK);
    EXPECT_EQ(read.status, "Oefenen");
    EXPECT_EQ(read.terugGezet, "Ja");
    EXPECT_EQ(read.willekeurigeVolgorde, "nee");
    EXPECT_EQ(read.herkansingen, 2);
    EXPECT_EQ(read.denkTijd, "12");
    EXPECT_EQ(read.bt, 3);
    EXPECT_EQ(read.afgebroken, 1);
    EXPECT_EQ(read.report, "1 + 1 = 2");

    // The bare row keeps null where nothing was said, as a fresh row does.
    t->last();
    // Looks at the fields themselves, since a null report reads back as "" and the struct no
    // longer shows the difference.
    EXPECT_TRUE(t->fieldByName(fields::results::Report).isNull());
    EXPECT_TRUE(t->fieldByName(fields::results::TerugGezet).isNull());
    EXPECT_EQ(rows[1].report, "");
}

// TEST_P only defines the tests; they run once the suite is instantiated with its engines, which
// this does.
VNT_ENGINE_SUITE(RowsTest);

} // namespace
