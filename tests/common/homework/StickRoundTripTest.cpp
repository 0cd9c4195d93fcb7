// A whole stick written from the tables of both databases and read back through a folder
// that stands in for it, on each engine.
#include "common/homework/presentation/StickFiles.h"
#include "common/homework/presentation/StickReport.h"
#include "common/homework/presentation/StickSource.h"
#include "common/homework/presentation/StickWriter.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Random.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::homework;

namespace {

// Both callbacks do nothing: the round trip looks at files, records and row counts, while the
// order of the steps is tested in StickWriterTest.
class NoProgress : public StickProgress {
public:
    void showActivity(const QString&) override {}
    void showProgress(int) override {}
};

class StickRoundTripTest : public test::EngineTest {
protected:
    // The base SetUp comes first, because the tables below are made through the session, database
    // and place it provides.
    void SetUp() override {
        test::EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so without this
        // check the code below would go on with a session and database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        // The pupils live in the central database and the settings, exercises and lists in the
        // product database, so ReadStickPupil has to join rows from two aliases.
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);
        add(kCentralAlias, "pupils",
            {{"PupilNo", 3}, {"PupilMapNo", 10}, {"FirstName", "Anna"}, {"LastName", "Smit"}});
        // Pupil 4 gets no psettings row and no last name, which is what the second test relies on.
        add(kCentralAlias, "pupils", {{"PupilNo", 4}, {"PupilMapNo", 10}, {"FirstName", "Bram"}});
        // The two thinking times differ on purpose: Ex4DenkTijd is 9 and AllenDenktijd is 14. With
        // UseAllenDenktijd set the record must hold 14, so a reader that ignores the switch shows
        // up as 9.
        add(kProductAlias, "psettings",
            {{"PupilNo", 3},
             {"ExerciseMapNo", 5},
             {"ExerciseNo", 52},
             {"Ex4SkipWordCount", 2},
             {"Ex4MaxItems", 20},
             {"Ex4DenkTijd", 9},
             {"Ex4PercCorrect", 75},
             {"UseAllenDenktijd", true},
             {"AllenDenktijd", 14}});
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 5}, {"Name", "Tot 20"}});
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 6}, {"Name", "Andere"}});
        struct Row {
            int no, map, order, page, tag, screen, list;
            bool random;
        };
        // The pupil stands at exercise 52, whose order is 2. From there on 52 and 55 give lists
        // and 53 and 54 are passed over, which makes 2 written and 2 skipped. Exercise 55 has
        // order 5 but page 4, so that the number in its closing line shows which of the two is
        // used.
        const Row rows[] = {
            {51, 5, 1, 1, 0, 4, 200, false}, // before the current one: not on the stick
            {55, 5, 5, 4, 0, 4, 202, false}, // stored before the others, ordered after them
            {52, 5, 2, 2, 0, 45, 201, true}, // the current exercise, in random order
            {53, 5, 3, 0, 2, 0, 0, false},   // a heading on no screen: skipped
            {54, 5, 4, 3, 0, 60, 0, false},  // a clock exercise: skipped
            {61, 6, 1, 1, 0, 4, 200, false}, // another map
        };
        for (const Row& r : rows)
            add(kProductAlias, "exer",
                {{"ExerciseNo", r.no},
                 {"ExerciseMapNo", r.map},
                 {"OrderNo", r.order},
                 {"Page", r.page},
                 {"Tag", r.tag},
                 {"ExercisePageNo", r.screen},
                 {"WordListNo", r.list},
                 {"WillekeurigeVolgorde", r.random},
                 {"Name", QStringLiteral("Oefening %1").arg(r.no)}});
        add(kProductAlias, "lists", {{"WordListNo", 200}, {"Name", "a"}, {"Lines", "1 + 1 = [2]"}});
        // This list holds what the writer must tidy: a heading in braces, underscores for spaces
        // and a line of blanks. Two sums are left of it, "2 + 3 = [5]" and "4 + 4 = [8]".
        add(kProductAlias, "lists",
            {{"WordListNo", 201},
             {"Name", "b"},
             {"Lines", "{kop}\r\n2_+_3 = [5]\r\n4 + 4 = [8]\r\n  \r\n"}});
        add(kProductAlias, "lists", {{"WordListNo", 202}, {"Name", "c"}, {"Lines", "9 - 1 = [8]"}});
    }

    // Appends one record and sets just the fields given. A QVariantMap runs in the order of its
    // keys, so the fields are set alphabetically and not in the order written at the call.
    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }

    // Splits on CR LF, so a file that ends with a line end gives an empty last string, and the
    // expected lists end with "" for that reason. A file that is not there gives "(missing)", so
    // the comparison fails readably instead of reading an empty optional.
    QStringList lines(const QString& mount, const QString& name) {
        const std::optional<QByteArray> bytes = ReadStickFile(mount, name, 10000);
        return bytes ? QString::fromLatin1(*bytes).split("\r\n") : QStringList{"(missing)"};
    }
};

// Follows one pupil all the way: the tables give a StickPupil, its record and a DbStickRoute go
// into MakeHomeworkDisk, and DecideStickReport reads the same folder back.
TEST_P(StickRoundTripTest, APupilsStickIsWrittenFromTheTablesAndReadBack) {
    const StickPupil pupil = ReadStickPupil(*session, 3);
    // Fatal, because without settings the map and exercise numbers passed to the route below would
    // mean nothing.
    ASSERT_TRUE(pupil.hasSettings);
    EXPECT_EQ(pupil.rec.FirstName, "Anna");
    EXPECT_EQ(pupil.rec.PupilMapNo, 10);
    EXPECT_EQ(pupil.rec.ExerciseMapName, "Tot 20");
    EXPECT_EQ(pupil.rec.DenkTijd, 14); // the pupil's own thinking time
    EXPECT_TRUE(pupil.rec.WillekeurigeVolgorde);

    QTemporaryDir stick;
    QTemporaryDir programs;
    SeededRandom random(5);
    NoProgress progress;
    // Taken before the route is made, so that rows it reads while being built count too, and the
    // rows read by ReadStickPupil do not.
    const qint64 exerBefore = database->rowsRead("exer");
    DbStickRoute route(*session, pupil.exerciseMapNo, pupil.exerciseNo);
    const StickWriteResult result =
        MakeHomeworkDisk(stick.path(), programs.path(), pupil.rec, route, progress, random);
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_LE(database->rowsRead("exer") - exerBefore, 6); // the current row and the rest
    // Exercise 52 is in random order, so its two sums are sorted before they are compared. The
    // closing line must stay last whatever the order, so it is checked separately from position 2.
    QStringList first = lines(stick.path(), "0.txt");
    EXPECT_EQ(first.mid(2), QStringList({"Oefening nummer 2 uit de map Tot 20", ""}));
    first = first.mid(0, 2);
    first.sort();
    EXPECT_EQ(first, QStringList({"2 + 3 = [5]", "4 + 4 = [8]"}));
    // Exercise 55 is not shuffled, so the whole file can be compared as it stands. Its closing
    // line says number 4, which is the Page of the row and not its OrderNo of 5.
    EXPECT_EQ(lines(stick.path(), "1.txt"),
              QStringList({"9 - 1 = [8]", "Oefening nummer 4 uit de map Tot 20", ""}));

    const StickReportDecision back = DecideStickReport(stick.path());
    // Fatal, since the record is of use only when the stick was recognised as one to report on.
    ASSERT_EQ(back.step, StickReportDecision::Step::ShowReport);
    EXPECT_EQ(back.rec.PupilNo, 3);
    EXPECT_EQ(back.rec.ListCount, 2);
    EXPECT_EQ(back.rec.SkipWordCount, 2);
    EXPECT_EQ(back.rec.MaxItems, 20);
    EXPECT_EQ(back.rec.PercCorrect, 75);
    // The checksum adds the bytes of the list without its line ends and keeps the remainder by
    // 256. Here the sum is 3593, which leaves 9. The cast matters where char is signed: a byte
    // above 127 would otherwise count as negative.
    int sum = 0;
    for (char c : QByteArray("9 - 1 = [8]Oefening nummer 4 uit de map Tot 20"))
        sum += static_cast<unsigned char>(c);
    EXPECT_EQ(back.rec.ListChecksums[1], sum % 256);
    // Two lists were written, so the third place has no list and must stay zero.
    EXPECT_EQ(back.rec.ListChecksums[2], 0);
}

// The name comes from the central database and is filled in even when the product database has no
// settings, so a caller must look at hasSettings and not at an empty name.
TEST_P(StickRoundTripTest, APupilWithoutSettingsHasNoStick) {
    const StickPupil pupil = ReadStickPupil(*session, 4);
    EXPECT_FALSE(pupil.hasSettings);
    EXPECT_EQ(pupil.rec.FirstName, "Bram");
}

// A TEST_P test runs only when its suite is instantiated with parameters, which is the task of
// this macro.
VNT_ENGINE_SUITE(StickRoundTripTest);

} // namespace
