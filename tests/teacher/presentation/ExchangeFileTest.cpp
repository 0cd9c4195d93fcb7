// The exchange file of exercise maps: the writer, the reader, the round trip between two
// installations, a file written by hand, and what is refused on the way.
#include "teacher/presentation/ExchangeFile.h"
#include "platform/text/Win1252.h"
#include "tests/foundation/db/DrawingAlongside.h"
#include "tests/teacher/support/RoutesFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a test
// that means "there is no file" has to ask QFile::exists instead. The file is opened without text
// mode, so line ends come back exactly as they stand on disk.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves its function with a plain return. That return ends this
// helper and not the calling test, which carries on after a failed open. Anything already in the
// file is cut off, and "\r\n" is written as given, since text mode is not asked for.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every test starts with the same five exercises in map 1 and its own temporary folder in the role
// of the program's main folder. The tests count on these rows: one exercise map, one sum-list map,
// two lists and five exercises. A row added in SetUp therefore changes the expected counts further
// down.
class ExchangeFileTest : public test::RoutesTest {
protected:
    void SetUp() override {
        RoutesTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this check the rows below would be added although the base had not finished its
        // preparation.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(mainDir.isValid());
        // Map 1 "Optellen": a heading, two exercises with lists (one set back to the
        // first), one whose list is gone, a subheading.
        map(1, 1, "Optellen");
        listMap(1, 1, "Plus");
        // The order number, 790, differs from the list number, 100. The export carries the first
        // and leaves out the second, because the receiving installation hands out its own list
        // numbers.
        list(100, 1, 790, "Tot tien", "3+4=[7]\r\n5+2=[7]");
        // The text ends in a line break, unlike the list above. It is exported as a final ## and
        // has to come back after an import, so this row shows whether a trailing break is lost.
        // The é in the name is the character that tells Windows text from UTF-8.
        list(101, 1, 791, "Eén erbij", "1+1=[2]\r\n2+1=[3]\r\n", 0);
        exercise(10, 1, 5, "Begin", 2);
        exercise(11, 1, 6, "Optellen tot 10", 0, 4, 100);
        // A 2 or a 1 as the fifth value makes a heading or a subheading; exercises have 0 there.
        // It comes out as the sixth field of an exported line. The third value, the order number,
        // comes out twice here, as the fourth and the fifth field, because the fixture rows have
        // the same value in OrderNo and Page.
        exercise(12, 1, 7, "Eén erbij", 0, 5, 101, 11, "Optellen tot 10");
        // There is no list 555. The export still carries the exercise, but with the short line
        // that has no list part.
        exercise(13, 1, 8, "Lijst weg", 0, 5, 555);
        exercise(14, 1, 9, "Nog meer", 1);
    }

    // Puts the name into the path as it is, without the cleaning that SafeExportFileName does. It
    // therefore finds the file only for map names that need no change, such as Optellen and Fout.
    QString exportPath(const QString& name = QStringLiteral("Optellen")) const {
        return QDir(mainDir.path()).filePath(QStringLiteral("export/") + name + ".vntz");
    }

    QTemporaryDir mainDir;
};

// Each field is closed by a bar, also the last one. A line has eleven fields, or fifteen with a
// sum list: its name, order number, tag and sums follow. Exercise numbers and set-back numbers
// stand between @ signs, and a line break in the sums becomes ##. "3+4=[7]\r\n5+2=[7]" thus reads
// "3+4=[7]##5+2=[7]".
TEST_P(ExchangeFileTest, TheWriterFollowsTheLayoutFieldByField) {
    // The lines are built without asking the teacher anything and without touching the disk, so
    // the layout can be checked apart from the file handling.
    const ExchangeExport exported = BuildExchangeLines(*database, 1);
    EXPECT_TRUE(exported.refusal.isEmpty());
    EXPECT_EQ(exported.lines,
              QStringList({"Begin|@10@|0|5|5|2|0|@0@|||False|",
                           "Optellen tot 10|@11@|4|6|6|0|0|@0@|||False|Tot tien|790|0|"
                           "3+4=[7]##5+2=[7]|",
                           "Eén erbij|@12@|5|7|7|0|0|@11@|Optellen tot 10||False|Eén erbij|791|0|"
                           "1+1=[2]##2+1=[3]##|",
                           "Lijst weg|@13@|5|8|8|0|0|@0@|||False|",
                           "Nog meer|@14@|0|9|9|1|0|@0@|||False|"}));
}

// The export folder does not exist yet in this test, so the export has to make it as well.
TEST_P(ExchangeFileTest, AnExportLandsInTheExportFolderAsWindowsTextAfterTheQuestion) {
    prompts.answerMessage(Button::Yes);
    ASSERT_TRUE(ExportExerciseMap(*database, 1, mainDir.path()));
    const QByteArray bytes = fileBytes(exportPath());
    EXPECT_TRUE(bytes.startsWith("Begin|@10@|0|5|5|2|0|@0@|||False|\r\nOptellen tot 10|"));
    // In Windows-1252 the é is the single byte E9, where UTF-8 would give C3 A9. The escape ends
    // before the n because n is not a hexadecimal digit.
    EXPECT_TRUE(bytes.contains("E\xE9n erbij|@12@|")) << bytes.toStdString();
    // The last line has its line end too; a file cut off halfway would fail here.
    EXPECT_TRUE(bytes.endsWith("Nog meer|@14@|0|9|9|1|0|@0@|||False|\r\n"));
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Wilt u het oefeningenbestand Optellen exporteren?",
                           "Ik heb het exportbestand Optellen geplaatst in de map " +
                               QDir::toNativeSeparators(mainDir.path() + "/export") + "."}));
}

// Two questions come in a fixed order: whether to export, then whether to replace. The prepared
// answers are used in that order, so Yes and No here mean "export, but do not replace".
TEST_P(ExchangeFileTest, AnExistingFileIsReplacedOnlyAfterTheTeacherSaysSo) {
    // The folder has to be there before the old file can be put in it, since opening a file for
    // writing does not create its folder.
    QDir(mainDir.path()).mkpath("export");
    writeBytes(exportPath(), "oud\r\n");
    prompts.answerMessage(Button::Yes);
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(ExportExerciseMap(*database, 1, mainDir.path()));
    EXPECT_EQ(fileBytes(exportPath()), QByteArray("oud\r\n"));
    EXPECT_EQ(prompts.messageTexts().last(),
              "Het bestand Optellen.vntz bestaat al in de map " +
                  QDir::toNativeSeparators(mainDir.path() + "/export") + ". Wilt u het vervangen?");
    // The refusal left the old file in place, so a new export asks both questions again and needs
    // two answers.
    prompts.answerMessage(Button::Yes);
    prompts.answerMessage(Button::Yes);
    EXPECT_TRUE(ExportExerciseMap(*database, 1, mainDir.path()));
    EXPECT_TRUE(fileBytes(exportPath()).startsWith("Begin|"));
}

// export/ may be written by other accounts: one may plant a link under the name of a map's
// file, aimed at a file of the teacher's own.
TEST_P(ExchangeFileTest, ALinkUnderTheFileNameIsReplacedNotWrittenThrough) {
    QTemporaryDir home;
    const QString own = home.filePath("brief.txt");
    writeBytes(own, "van de leerkracht\r\n");
    QDir(mainDir.path()).mkpath("export");
    // On a system with symbolic links, opening the export path for writing would follow the link
    // and overwrite brief.txt.
    ASSERT_TRUE(QFile::link(own, exportPath()));
    prompts.answerMessage(Button::Yes);
    prompts.answerMessage(Button::Yes); // "vervangen"
    ASSERT_TRUE(ExportExerciseMap(*database, 1, mainDir.path()));
    // Both halves matter: the target keeps its old text, and the export path has become a file of
    // its own. Checking the export's content alone would also succeed if the text had been written
    // through the link.
    EXPECT_EQ(fileBytes(own), QByteArray("van de leerkracht\r\n"));
    EXPECT_FALSE(QFileInfo(exportPath()).isSymLink());
    EXPECT_TRUE(fileBytes(exportPath()).startsWith("Begin|"));
}

TEST_P(ExchangeFileTest, AnEmptyMapOrANoExportsNothing) {
    // A map without exercises is reported before the export question, so no answer is prepared for
    // it and the report is the only message.
    map(2, 2, "Leeg");
    EXPECT_FALSE(ExportExerciseMap(*database, 2, mainDir.path()));
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"Er zijn geen oefeningen beschikbaar in deze map."});
    // Forgets the message about the empty map before the second half.
    prompts.clear();
    prompts.answerMessage(Button::No);
    EXPECT_FALSE(ExportExerciseMap(*database, 1, mainDir.path()));
    EXPECT_FALSE(QFile::exists(exportPath()));
}

// Each case puts one text that cannot be carried in the second exercise of a map whose first
// exercise is in order. The message must name that second exercise, also when the trouble sits in
// its set-back name or its sum list. The case with a # on both sides of a line break shows why
// single signs matter: the break becomes ##, the line reads "1+1=[2]####2", and a reader would
// make two breaks of it and lose both signs.
TEST_P(ExchangeFileTest, TextsTheFormatCannotCarryAreRefusedNamingTheExercise) {
    const struct {
        const char* name;
        const char* setBackName;
        const char* listName;
        QString sums;
        const char* problem;
    } cases[] = {
        {"Plus | min", "", "L", "1+1=[2]", "het teken |"},
        {"Plus", "Som @ 2", "L", "1+1=[2]", "het teken @"},
        {"Plus", "", "L|M", "1+1=[2]", "het teken |"},
        {"Plus", "", "L", "1+1=[2]\r\n2@2", "het teken @"},
        {"Plus", "", "L", "1+1=[2]##2+2=[4]", "## in een som"},
        {"Plus", "", "L", "1+1=[2]#\r\n#2", "## in een som"},
        {"\"Plus\"", "", "L", "1+1=[2]", "een aanhalingsteken aan het begin"},
        {"Plus → min", "", "L", "1+1=[2]", "een teken dat een Windows-tekstbestand niet kent"},
    };
    // Every case gets its own map, list and first exercise under one number, from 51 on. The
    // second exercise takes ten times that number, 510 for the first case, so it meets neither the
    // other cases nor the fixture's exercises 10 to 14.
    int mapNo = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++mapNo;
        map(mapNo, mapNo, "Fout");
        list(mapNo, 1, 1, c.listName, c.sums);
        exercise(mapNo, mapNo, 1, "Eerst");
        // The row is added field by field because the set-back name is given here without a
        // set-back number.
        add("exer", {{"ExerciseNo", mapNo * 10},
                     {"ExerciseMapNo", mapNo},
                     {"OrderNo", 2},
                     {"Name", QString::fromUtf8(c.name)},
                     {"TerugZettenNaarName", QString::fromUtf8(c.setBackName)},
                     {"ExercisePageNo", 4},
                     {"WordListNo", mapNo}});
        prompts.clear();
        // This answer should stay unused. If the refusal came too late, the Yes would let the
        // export go on, and both the message count and the check for the file would show it.
        prompts.answerMessage(Button::Yes);
        EXPECT_FALSE(ExportExerciseMap(*database, mapNo, mainDir.path()));
        // Refused before the teacher is asked to export.
        ASSERT_EQ(prompts.messageTexts().size(), 1);
        EXPECT_EQ(prompts.messageTexts()[0],
                  "De oefening '" + QString::fromUtf8(c.name) + "' bevat " + c.problem +
                      ". Dat kan niet in een exportbestand. Pas de oefening of haar "
                      "sommenlijst eerst aan; er is niets geëxporteerd.");
        // All cases share the map name Fout, so a file left by any earlier case would be noticed
        // here too.
        EXPECT_FALSE(QFile::exists(exportPath("Fout")));
    }
}

// Separators and a colon or question mark become a hyphen, while a tab or line break disappears.
// Spaces and dots at either end are dropped, and two dots in a row do not survive inside the name.
// "../../etc/passwd" therefore ends as "-.-etc-passwd". When nothing is left, as with "..." or an
// empty name, the file is called oefeningenmap.
TEST(ExchangeFileName, TheMapNameBecomesASafeNameInsideTheExportFolder) {
    const struct {
        const char* map;
        const char* file;
    } cases[] = {
        {"Optellen", "Optellen"},
        {"Tafels 1/2", "Tafels 1-2"},
        {"../../etc/passwd", "-.-etc-passwd"},
        {"..\\..\\Windows\\win.ini", "-.-Windows-win.ini"},
        {"Groep 5: tafels?", "Groep 5- tafels-"},
        {"Tab\there\nen", "Tabhereen"},
        {"...", "oefeningenmap"},
        {"", "oefeningenmap"},
        {" .verborgen. ", "verborgen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(SafeExportFileName(QString::fromUtf8(c.map)), QString::fromUtf8(c.file));
        // The folder is checked apart from the name: whatever the map is called, the path must
        // stay directly inside export. Nothing has to exist on disk, since QFileInfo takes both
        // parts from the text of the path.
        const QString path = ExchangeFilePath("/school/vntnet3", QString::fromUtf8(c.map));
        EXPECT_EQ(QFileInfo(path).absolutePath(), "/school/vntnet3/export");
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromUtf8(c.file) + ".vntz");
    }
}

// The second database begins with empty tables, so everything found in it afterwards came from the
// file. The test compares the rows of both sides field by field, except for the numbers, which
// must be new but still point at each other in the same way.
TEST_P(ExchangeFileTest, ARoundTripIntoASecondInstallationReproducesMapExercisesAndLists) {
    prompts.answerMessage(Button::Yes);
    ASSERT_TRUE(ExportExerciseMap(*database, 1, mainDir.path()));

    db::Session otherSession(QStringLiteral("Andere school"));
    db::Database& other = place->make(otherSession, QStringLiteral("AndereSchool"));
    // Only the tables are made, without rows. This is why the tests below may expect exactly one
    // exercise map, one sum-list map and two lists.
    for (const db::TableDef& def : ProductTables())
        other.createTable(def);
    prompts.clear();
    prompts.answerMessage(Button::Yes);
    prompts.answerMessage(Button::Ok);
    const int mapNo = ImportExchangeFile(other, exportPath());
    ASSERT_GT(mapNo, 0);
    EXPECT_EQ(prompts.messageTexts(), QStringList({"Wilt u het oefeningenbestand Optellen.vntz "
                                                   "importeren?",
                                                   "Ik heb 5 oefeningen geïmporteerd."}));

    // Both sides are sorted by order number, which the import keeps, so row i on one side belongs
    // to row i on the other.
    const auto before = rowsOf(*database, "exer", "ExerciseMapNo;OrderNo", {1});
    const auto after = rowsOf(other, "exer", "ExerciseMapNo;OrderNo", {mapNo});
    const auto newMap = rowsOf(other, "emaps", "OrderNo", {});
    ASSERT_EQ(newMap.size(), 1);
    EXPECT_EQ(newMap[0]["Name"].toString(), "Optellen");
    const auto newListMap = rowsOf(other, "lmaps", "OrderNo", {});
    ASSERT_EQ(newListMap.size(), 1);
    // The new sum-list map takes its name from the file, like the exercise map. The name Plus of
    // the source's sum-list map does not travel along.
    EXPECT_EQ(newListMap[0]["Name"].toString(), "Optellen");
    const int listMapNo = newListMap[0]["WordListMapNo"].toInt();

    ASSERT_EQ(after.size(), before.size());
    // Filled completely before the comparison, so that a set-back can be translated wherever its
    // target stands. Exercise 12 is set back to 11, and its copy must point at the new number of
    // 11.
    QHash<int, int> numbers; // old ExerciseNo to new
    for (qsizetype i = 0; i < before.size(); ++i)
        numbers.insert(before[i]["ExerciseNo"].toInt(), after[i]["ExerciseNo"].toInt());
    const auto lists = rowsOf(other, "lists", "WordListNo", {});
    ASSERT_EQ(lists.size(), 2);
    for (qsizetype i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]["Name"].toString().toStdString());
        for (const char* field :
             {"Name", "OrderNo", "Page", "Tag", "Tag2", "ExercisePageNo", "TerugZettenNaarName",
              "NameEndExercise", "WillekeurigeVolgorde", "Uitleg"})
            EXPECT_EQ(after[i][field], before[i][field]) << field;
        EXPECT_EQ(after[i]["ExerciseMapNo"].toInt(), mapNo);
        const int oldBack = before[i]["TerugZettenNaarNo"].toInt();
        EXPECT_EQ(after[i]["TerugZettenNaarNo"].toInt(), oldBack ? numbers.value(oldBack) : 0);
        // An empty value also reads as 0 through toInt, so the line above cannot tell the two
        // apart; this one can.
        EXPECT_EQ(after[i]["TerugZettenNaarNo"].isNull(), before[i]["TerugZettenNaarNo"].isNull())
            << "an empty set-back stays empty";
        // Every row, heading or exercise, belongs to the new sum-list map.
        EXPECT_EQ(after[i]["WordListMapNo"].toInt(), listMapNo);
        const int oldList = before[i]["WordListNo"].toInt();
        // Of the five rows two bring a list: headings have none, and list 555 of "Lijst weg" was
        // already gone in the source.
        const bool carried = before[i]["Tag"].toInt() == 0 && (oldList == 100 || oldList == 101);
        if (!carried) {
            EXPECT_EQ(after[i]["WordListNo"].toInt(), 0);
            continue;
        }
        // The list is looked up by the number in the imported exercise. This proves that the
        // reference leads to the right list, not merely that some list with the same text was
        // added.
        const auto list = std::find_if(lists.begin(), lists.end(), [&](const QVariantMap& row) {
            return row["WordListNo"] == after[i]["WordListNo"];
        });
        ASSERT_NE(list, lists.end());
        const auto source = rowsOf(*database, "lists", "WordListNo", {oldList});
        // Lines is compared whole, including the line break at the end of "Eén erbij".
        for (const char* field : {"Name", "OrderNo", "Tag", "Lines"})
            EXPECT_EQ((*list)[field], source[0][field]) << field;
        EXPECT_EQ((*list)["WordListMapNo"].toInt(), listMapNo);
    }
    // The numbers are the second installation's own.
    EXPECT_NE(after[1]["ExerciseNo"].toInt(), 11);
}

TEST_P(ExchangeFileTest, AFileWrittenByHandImportsAsTheFormatSays) {
    const QString sample = QStringLiteral(VNT_FIXTURES_DIR) + "/teacher/Rekenen tot tien.vntz";
    // The lines are read and imported in two steps without any question. The map name is passed in
    // here, where ImportExchangeFile would take it from the file.
    const ExchangeImport imported =
        ImportExchangeLines(*database, "Rekenen tot tien", readWin1252Lines(sample));
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(imported.exercises, 4);
    const auto rowsNow = rows("exer", "ExerciseMapNo;OrderNo", {imported.exerciseMapNo});
    ASSERT_EQ(rowsNow.size(), 4);
    EXPECT_EQ(rowsNow[0]["Name"].toString(), "Optellen");
    EXPECT_EQ(rowsNow[0]["Tag"].toInt(), 2);
    EXPECT_EQ(rowsNow[0]["WordListNo"].toInt(), 0);
    // A heading without a page keeps an empty field instead of a 0.
    EXPECT_TRUE(rowsNow[0]["ExercisePageNo"].isNull());

    const QVariantMap& plus = rowsNow[1];
    EXPECT_EQ(plus["Name"].toString(), "Optellen tot 10");
    EXPECT_EQ(plus["ExercisePageNo"].toInt(), 4);
    // The order number from the file is kept as it is, so the imported rows do not start counting
    // at 1.
    EXPECT_EQ(plus["OrderNo"].toInt(), 815);
    EXPECT_EQ(plus["Page"].toInt(), 3);
    EXPECT_EQ(plus["TerugZettenNaarNo"].toInt(), 0);
    EXPECT_EQ(plus["NameEndExercise"].toString(), "Goed gedaan");
    EXPECT_TRUE(plus["WillekeurigeVolgorde"].toBool());
    // 812 is the number in the file. It serves to link lines within the file and is not taken
    // over.
    EXPECT_NE(plus["ExerciseNo"].toInt(), 812);

    const QVariantMap& one = rowsNow[2];
    EXPECT_EQ(one["Name"].toString(), "Sommen met één");
    // The set-back in the file names an old number; after the import it has to hold the number
    // that the exercise above received.
    EXPECT_EQ(one["TerugZettenNaarNo"], plus["ExerciseNo"]);
    EXPECT_EQ(one["TerugZettenNaarName"].toString(), "Optellen tot 10");
    EXPECT_FALSE(one["WillekeurigeVolgorde"].toBool());

    const QVariantMap& lone = rowsNow[3];
    EXPECT_EQ(lone["TerugZettenNaarNo"].toInt(), 999); // outside the file: kept
    EXPECT_EQ(lone["WordListNo"].toInt(), 0);          // never the list appended last
    EXPECT_TRUE(lone["WillekeurigeVolgorde"].isNull());

    const auto lists = rows("lists", "WordListMapNo;OrderNo", {imported.wordListMapNo});
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]["Name"].toString(), "Tot tien");
    EXPECT_EQ(lists[0]["Lines"].toString(), "3+4=[7]\r\n5+2=[7]");
    EXPECT_EQ(lists[0]["WordListNo"], plus["WordListNo"]);
    EXPECT_EQ(lists[1]["Name"].toString(), "Eén erbij");
    // Each ## has become a line break again, so the list has three separate sums.
    EXPECT_EQ(lists[1]["Lines"].toString(), "1+1=[2]\r\n2+1=[3]\r\n9+1=[10]");
    EXPECT_EQ(lists[1]["WordListNo"], one["WordListNo"]);
    EXPECT_EQ(lists[1]["WordListMapNo"].toInt(), imported.wordListMapNo);
}

// The format knows two ways of having no set-back: @@ is an empty field and @0@ is the number 0.
// They must not flow into each other, or a map would change slightly with each trip.
TEST_P(ExchangeFileTest, AnEmptySetBackStaysEmptyThroughImportAndExport) {
    const QStringList lines = {"Kop|@7@||1|0|2|0|@@||||", "Plus|@8@|4|2|0|0|0|@@|||True|"};
    const ExchangeImport imported = ImportExchangeLines(*database, "Leeg", lines);
    ASSERT_TRUE(imported.ok);
    const auto rowsNow = rows("exer", "ExerciseMapNo;OrderNo", {imported.exerciseMapNo});
    ASSERT_EQ(rowsNow.size(), 2);
    for (const QVariantMap& row : rowsNow) {
        EXPECT_TRUE(row["TerugZettenNaarNo"].isNull());
        // An exercise without a list still gets the number of the sum-list map made in the same
        // import.
        EXPECT_EQ(row["WordListMapNo"].toInt(), imported.wordListMapNo) << "no list of its own";
    }
    const ExchangeExport again = BuildExchangeLines(*database, imported.exerciseMapNo);
    ASSERT_EQ(again.lines.size(), 2);
    // Counting from 0, field 7 is the set-back number.
    for (const QString& line : again.lines)
        EXPECT_EQ(line.split(u'|').value(7), "@@") << line.toStdString();
}

// The line number in the result counts from 1 and points at the line that does not convert.
// Several cases start with a good line, so that a reader which posts rows as it goes has something
// to undo. Among the refused lines are one with too few fields, one where a bar in the name shifts
// the rest, a key without @ signs, "Ja" instead of True or False, and an empty name.
TEST_P(ExchangeFileTest, ALineThatDoesNotConvertLeavesNothingBehindAndIsNamed) {
    // A name of 81 characters is refused as a whole; it is not shortened to fit.
    const QString longName(81, u'x');
    const struct {
        QStringList lines;
        int line;
    } cases[] = {
        {{"Goed|@1@|4|1|1|0|0|@0@||||", "Fout|@2@|4|een|2|0|0|@0@||||"}, 2},
        {{"Te kort|@1@|4|1|1|0|0|@0@|"}, 1},
        {{"Goed|@1@|4|1|1|0|0|@0@||||", "Een | te veel|@2@|4|2|2|0|0|@0@||||"}, 2},
        {{"Geen sleutel|1|4|1|1|0|0|@0@||||"}, 1},
        {{"Waar|@1@|4|1|1|0|0|@0@|||Ja|"}, 1},
        {{"Goed|@1@|4|1|1|0|0|@0@||||", longName + "|@2@|4|2|2|0|0|@0@||||"}, 2},
        {{"|@1@|4|1|1|0|0|@0@||||"}, 1},
        {{"Lijst|@1@|4|1|1|0|0|@0@|||True|L|x|0|1+1=[2]|"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        // The count is taken inside the loop, so each case is judged on its own. The fixed numbers
        // 1, 5 and 2 below are the rows of the fixture.
        const int mapsBefore = int(rows("emaps", "OrderNo", {}).size());
        const ExchangeImport imported = ImportExchangeLines(*database, "Kapot", c.lines);
        EXPECT_FALSE(imported.ok);
        EXPECT_EQ(imported.failedLine, c.line);
        EXPECT_EQ(rows("emaps", "OrderNo", {}).size(), mapsBefore);
        EXPECT_EQ(rows("lmaps", "OrderNo", {}).size(), 1);
        EXPECT_EQ(rows("exer", "OrderNo", {}).size(), 5);
        EXPECT_EQ(rows("lists", "OrderNo", {}).size(), 2);
    }
    // The same refusal through the file import: the result is 0, and the teacher hears the name of
    // the file and the number of the line.
    writeBytes(mainDir.filePath("Kapot.vntz"), "Goed|@1@|4|1|1|0|0|@0@||||\r\nFout|@2@|x|\r\n");
    prompts.answerMessage(Button::Yes);
    EXPECT_EQ(ImportExchangeFile(*database, mainDir.filePath("Kapot.vntz")), 0);
    EXPECT_EQ(prompts.messageTexts().last(),
              "Regel 2 van het bestand Kapot.vntz is geen regel van een oefeningenbestand. Er is "
              "niets geïmporteerd.");
}

TEST_P(ExchangeFileTest, ATransactionAlsoUndoesRowsAlreadyPosted) {
    // An exercise table that lacks a field the file fills: the map, the sum-list map and
    // the first list are posted before the exercise fails, and all of them go again.
    db::TableDef crippled = *database->tableDef("exer");
    crippled.fields.erase(std::remove_if(crippled.fields.begin(), crippled.fields.end(),
                                         [](const db::FieldDef& f) { return f.name == "Tag2"; }),
                          crippled.fields.end());
    database->createTable(crippled, true);
    const QStringList lines = {"Eerste|@1@|4|1|1|0|0|@0@|||True|L|1|0|1+1=[2]|"};
    // The line itself converts, so this is not reported through ok and failedLine. A failure in
    // the database arrives as an exception, and the caller has to expect both ways.
    EXPECT_THROW(ImportExchangeLines(*database, "Half", lines), db::DbError);
    EXPECT_EQ(rows("emaps", "OrderNo", {}).size(), 1);
    EXPECT_EQ(rows("lmaps", "OrderNo", {}).size(), 1);
    EXPECT_EQ(rows("lists", "OrderNo", {}).size(), 2);
}

// A file without lines is a valid file with zero exercises and still makes both maps. Importing it
// again neither finds nor reuses the earlier maps, although the names are equal.
TEST_P(ExchangeFileTest, AnEmptyFileGivesEmptyMapsAndTheSameFileTwiceTwoMaps) {
    writeBytes(mainDir.filePath("Leeg.vntz"), "");
    prompts.answerMessage(Button::Yes);
    const int first = ImportExchangeFile(*database, mainDir.filePath("Leeg.vntz"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(prompts.messageTexts().last(), "Ik heb 0 oefeningen geïmporteerd.");
    prompts.answerMessage(Button::Yes);
    const int second = ImportExchangeFile(*database, mainDir.filePath("Leeg.vntz"));
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    const auto maps = rows("emaps", "OrderNo", {});
    ASSERT_EQ(maps.size(), 3);
    // Row 0 is the fixture's own map; the imported maps come after it in order number.
    EXPECT_EQ(maps[1]["Name"].toString(), "Leeg");
    EXPECT_EQ(maps[2]["Name"].toString(), "Leeg");
    const auto listMaps = rows("lmaps", "OrderNo", {});
    ASSERT_EQ(listMaps.size(), 3);
    EXPECT_EQ(listMaps[2]["Name"].toString(), "Leeg");
    // A name that does not exist, and a No, import nothing and say nothing more.
    prompts.clear();
    EXPECT_EQ(ImportExchangeFile(*database, mainDir.filePath("Weg.vntz")), 0);
    prompts.answerMessage(Button::No);
    EXPECT_EQ(ImportExchangeFile(*database, mainDir.filePath("Leeg.vntz")), 0);
    // The one message is the question about Leeg.vntz. The missing file was passed over before any
    // question, which is why no answer is prepared for it.
    EXPECT_EQ(prompts.messageTexts().size(), 1);
}

TEST_P(ExchangeFileTest, AnImportAndASecondProgramDrawingNumbersBothFinish) {
    // Fifty exercises, every second with a sum list of its own.
    QStringList lines;
    // Odd numbers carry a list and are set back to exercise 1; even numbers have no list and are
    // set back to the one before. For 2 the line reads "Som 2|@2@|4|2|2|0|0|@1@||||". One arg call
    // fills every %1 in the text, and a second call is needed for %2.
    for (int i = 1; i <= 50; ++i)
        lines
            << (i % 2
                    ? QStringLiteral("Som %1|@%1@|4|%1|%1|0|0|@1@|||True|L%1|%1|0|1+1=[2]|").arg(i)
                    : QStringLiteral("Som %1|@%1@|4|%1|%1|0|0|@%2@||||").arg(i).arg(i - 1));
    test::DrawingAlongside other(*place, *database);
    // Declared outside the lambda, which fills it by reference, so that the result can be checked
    // once both sides are done.
    ExchangeImport imported;
    const qint64 importMs =
        other.beside([&] { imported = ImportExchangeLines(*database, "Naast elkaar", lines); });
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(imported.exercises, 50);
    EXPECT_EQ(other.failure(), "");
    EXPECT_TRUE(prompts.messages().isEmpty()) << "nobody is asked to try again";
    // Without this check the test could succeed with the two programs running one after the other,
    // and the comparison of numbers below would then say little.
    EXPECT_GT(other.drawnWhileWatched(), 0) << "the other program drew during the import";
    EXPECT_LT(other.longestDrawMs(), importMs + 1000) << "it waits no longer than the import";

    // No number is handed out twice: the import's own and the other program's.
    QList<int> taken = other.numbers();
    taken << imported.exerciseMapNo << imported.wordListMapNo;
    for (const QVariantMap& row : rows("exer", "ExerciseMapNo;OrderNo", {imported.exerciseMapNo}))
        taken << row["ExerciseNo"].toInt();
    for (const QVariantMap& row : rows("lists", "WordListMapNo;OrderNo", {imported.wordListMapNo}))
        taken << row["WordListNo"].toInt();
    // Two maps, fifty exercises and the twenty-five lists of the odd numbers. The size is checked
    // first, because rows missing from the pile would make it easier for the rest to be distinct.
    EXPECT_EQ(taken.size(), other.numbers().size() + 2 + 50 + 25);
    const QSet<int> distinct(taken.begin(), taken.end());
    // A set keeps equal numbers once, so any number drawn twice makes it smaller than the list.
    // Numbers of maps, exercises and lists go into one pile without regard to their table.
    EXPECT_EQ(distinct.size(), taken.size());
}

// An @ inside a text is dropped instead of refusing the line, so "Som@men" reads "Sommen". Around
// a number the signs are required on both sides.
TEST(ExchangeReader, LinesConvertOrAreRefusedAsAWhole) {
    const auto plain = ParseExchangeLine("Som@men|@5@|4|10|2|0|1|@@|Te@rug|E@ind||");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->name, "Sommen");
    EXPECT_EQ(plain->exerciseNo, 5);
    EXPECT_EQ(plain->tag2.toInt(), 1);
    EXPECT_TRUE(plain->terugZettenNaarNo.isNull()) << "@@ is no number, not 0";
    EXPECT_EQ(plain->terugZettenNaarName, "Terug");
    EXPECT_EQ(plain->nameEndExercise, "Eind");
    EXPECT_FALSE(plain->willekeurigeVolgorde.isValid());
    EXPECT_FALSE(plain->hasList);

    // The word true is accepted in small letters as well. An empty order number of a list stays
    // empty, and the sums are cleaned of @ before use: "x@y##z" gives "xy" and "z" on two lines.
    const auto withList = ParseExchangeLine("A|@5@|4|10|2|0|0|@3@|B|C|true|L@ijst||1|x@y##z|");
    ASSERT_TRUE(withList);
    EXPECT_TRUE(withList->willekeurigeVolgorde.toBool());
    EXPECT_TRUE(withList->hasList);
    EXPECT_EQ(withList->listName, "Lijst");
    EXPECT_TRUE(withList->listOrderNo.isNull());
    EXPECT_EQ(withList->listLines, "xy\r\nz");

    // These lines fail for different reasons: nothing to read, one field too few, an unknown word
    // for the random order, an @ missing after the number, letters or a fraction where a whole
    // number belongs, and a list part that stops halfway.
    for (const char* bad : {"", "|", "A|@5@|4|10|2|0|0|@3@|B|C|", "A|@5@|4|10|2|0|0|@3@|B|C|X|",
                            "A|@5@|4|10|2|0|0|@3|B|C||", "A|@x@|4|10|2|0|0|@3@|B|C||",
                            "A|@5@|4|10|2|0|0|@3@|B|C||L|1|", "A|@5@|4|1.5|2|0|0|@3@|B|C||"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseExchangeLine(QString::fromLatin1(bad)));
    }
}

TEST(ExchangeReader, ArbitraryBytesNeverBreakTheReader) {
    // Mutations of real lines: the reader gives a record or nothing, never more.
    const QStringList seeds = {"Optellen tot 10|@812@|4|815|3|0|0|@0@||Goed gedaan|True|Tot tien|"
                               "790|0|3+4=[7]##5+2=[7]|",
                               "Kop|@1@||2|0|2|0|@0@||||"};
    // A fixed seed gives the same lines in each run, so a failing round can be repeated.
    QRandomGenerator random(20);
    for (int round = 0; round < 5000; ++round) {
        QString line = seeds[round % seeds.size()];
        // One to six changes per round, since bounded(6) gives 0 to 5.
        const int changes = 1 + int(random.bounded(6));
        for (int i = 0; i < changes; ++i) {
            // The extra 1 lets a change fall behind the last character. It also keeps the bound
            // above zero when earlier changes have emptied the line.
            const int at = int(random.bounded(line.size() + 1));
            switch (random.bounded(3)) {
            case 0:
                // Reaches past Latin-1 and includes control characters, so texts outside
                // Windows-1252 are tried as well.
                line.insert(at, QChar(char16_t(random.bounded(0x2100))));
                break;
            case 1:
                line.remove(at, 1 + int(random.bounded(4)));
                break;
            default:
                // The format's own signs get a turn of their own, because drawn from thousands of
                // characters they would hardly ever come up.
                line.insert(at, QStringLiteral("|@#").at(int(random.bounded(3))));
            }
        }
        const auto record = ParseExchangeLine(line);
        if (record) {
            // A changed line may well still convert, so that is not counted as wrong. What must
            // hold is that no sign of the format is left in the name or the sums.
            EXPECT_FALSE(record->name.contains(u'@'));
            EXPECT_FALSE(record->listLines.contains(QStringLiteral("##")));
        }
    }
}

// TEST_P cases run once their suite is instantiated with parameters. The plain TEST cases above
// belong to other suites and run once, without a database.
VNT_ENGINE_SUITE(ExchangeFileTest);

} // namespace
