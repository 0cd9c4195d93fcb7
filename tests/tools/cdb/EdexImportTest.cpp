#include "tools/cdb/core/EdexImport.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "tests/foundation/db/DrawingAlongside.h"
#include "tests/tools/cdb/CentralFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

namespace vnt::test {
namespace {

using namespace cdb;

// One pupil line in the export's fixed columns.
QString pupilLine(const QString& last, const QString& inBetween, const QString& first,
                  const QString& born, const QString& code, const QString& street = {},
                  const QString& number = {}, const QString& postCode = {},
                  const QString& city = {}) {
    return last.leftJustified(40) + inBetween.leftJustified(10) + first.leftJustified(20) +
           born.leftJustified(8) + QString(7, ' ') + code.leftJustified(5) +
           street.leftJustified(40) + number.leftJustified(10) + postCode.leftJustified(7) + city;
}

QString groupLine(const QString& name, const QString& code) {
    return name.leftJustified(30) + ' ' + code;
}

class EdexFolder {
public:
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeLines(const QString& name, const QStringList& lines) {
        write(name, lines.join("\r\n").toLatin1() + "\r\n");
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

TEST(EdexParse, APupilLineIsReadByItsColumns) {
    const EdexPupil p = ParseEdexPupilLine(pupilLine("Berg", "van den", "Chloë", "02112015", "5A",
                                                     "Kerkweg", "7b", "1234 AC", "Zwolle"),
                                           3);
    EXPECT_EQ(p.lineNo, 3);
    EXPECT_EQ(p.lastName, "Berg");
    EXPECT_EQ(p.inBetween, "van den");
    EXPECT_EQ(p.firstName, "Chloë");
    EXPECT_EQ(p.birthDate, "02112015");
    EXPECT_EQ(p.groupCode, "5A");
    EXPECT_EQ(p.postCode, "1234 AC");
    EXPECT_EQ(p.city, "Zwolle");
    EXPECT_EQ(p.shownName(), "Chloë van den Berg");
    EXPECT_EQ(p.address(), "Kerkweg 7b");
    EXPECT_EQ(ParseEdexPupilLine(pupilLine("Berg", "", "Sem", "", "5A", "Kerkweg")).address(),
              "Kerkweg");
    EXPECT_EQ(ParseEdexPupilLine(pupilLine("Berg", "", "Sem  Jan", "", "5A")).shownName(),
              "Sem Jan Berg");
    const EdexGroupLine g = ParseEdexGroupLine(groupLine("Groep 5a", "5A"));
    EXPECT_EQ(g.name, "Groep 5a");
    EXPECT_EQ(g.code, "5A");
}

TEST(EdexParse, BirthDates) {
    struct Case {
        QString columns;
        BirthDate result;
        QDate date;
    };
    const QList<Case> cases = {
        {"14032016", BirthDate::Valid, {2016, 3, 14}},
        {"02-11-15", BirthDate::Valid, {2015, 11, 2}},
        {"02/11/15", BirthDate::Valid, {2015, 11, 2}},
        {"2/1/2014", BirthDate::Valid, {2014, 1, 2}},
        {"01-02-75", BirthDate::Valid, {1975, 2, 1}},
        {"01022060", BirthDate::Valid, {1960, 2, 1}},
        {"", BirthDate::Empty, {}},
        {"--", BirthDate::Empty, {}},
        {"//", BirthDate::Empty, {}},
        {"  -  -  ", BirthDate::Empty, {}},
        {"31/02/16", BirthDate::NotADate, {}},
        {"onbekend", BirthDate::NotADate, {}},
        {"1234", BirthDate::NotADate, {}},
        {"12-2016", BirthDate::NotADate, {}},
        {"1-1-2-3", BirthDate::NotADate, {}},
    };
    for (const Case& c : cases) {
        QDate date;
        EXPECT_EQ(ParseEdexBirthDate(c.columns, date), c.result) << c.columns.toStdString();
        EXPECT_EQ(date, c.date) << c.columns.toStdString();
    }
}

TEST(EdexRead, WithoutAGroupsFileTheCodesOfThePupilsAreTheGroups) {
    EdexFolder folder;
    folder.writeLines("edexll.txt", {pupilLine("Jansen", "", "Daan", "", "5B"),
                                     pupilLine("Smit", "", "Lotte", "", "5A"),
                                     pupilLine("Bos", "", "Finn", "", "5B")});
    EdexExport edex;
    EXPECT_EQ(edex.load(folder.path()), QStringList{"Ik kan het edex-groepenbestand (" +
                                                    folder.path() + "/edexgr.txt) niet openen."});
    EXPECT_EQ(edex.groupNames(), QStringList({"5A", "5B"}));
    EXPECT_EQ(edex.pupilsOf("5B").size(), 2);
}

TEST(EdexRead, AMissingPupilsFileIsToldAndLeavesNoGroups) {
    EdexFolder folder;
    folder.writeLines("edexgr.txt", {groupLine("Groep 5", "5")});
    EdexExport edex;
    EXPECT_EQ(edex.load(folder.path()), QStringList{"Ik kan het edex-leerlingenbestand (" +
                                                    folder.path() + "/edexll.txt) niet openen."});
    EXPECT_EQ(edex.pupilsOf("Groep 5").size(), 0);
}

TEST(EdexRead, WhatCannotBeTakenAsItStandsIsReported) {
    struct Case {
        QByteArray pupils;
        QStringList report;
        int pupilsOfGroup5;
    };
    const QByteArray good = pupilLine("Smit", "", "Lotte", "01022016", "5").toLatin1();
    const QList<Case> cases = {
        {"", {"Het bestand edexll.txt is leeg."}, 0},
        {good + "\r\nSmit                                    Lotte\r\n",
         {"Regel 2 van edexll.txt is te kort: er staat geen groepcode in. De regel is "
          "overgeslagen."},
         1},
        {good + "\r\n" + pupilLine("", "", "", "", "5").toLatin1(),
         {"Regel 2 van edexll.txt heeft geen naam en is overgeslagen."},
         1},
        {pupilLine("Smit", "", "Lotte", "31-02-16", "5").toLatin1(),
         {"Regel 1 van edexll.txt (Lotte Smit): de geboortedatum \"31-02-16\" is geen datum; de "
          "leerling wordt zonder geboortedatum ingelezen."},
         1},
        {pupilLine("Smit", "", "Lotte", "", "9").toLatin1() + "\r\n" + good,
         {"Regel 1 van edexll.txt (Lotte Smit): de groepcode \"9\" staat niet in edexgr.txt; de "
          "leerling is overgeslagen."},
         1},
        {pupilLine("Smit", "", "Lotte", "", "5", "Laan", "1", "1234 AB", "Olst")
                 .leftJustified(188)
                 .toLatin1() +
             "EXTRA",
         {"Regel 1 van edexll.txt (Lotte Smit) is langer dan 188 tekens; wat na kolom 188 "
          "staat, is niet gelezen."},
         1},
        {pupilLine("Smit", "", "Zoë", "", "5").toUtf8(),
         {"Het bestand edexll.txt is als UTF-8 gelezen."},
         1},
        {QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(
                                                 pupilLine("Smit", "", "Zoë", "", "5").utf16()),
                                             pupilLine("Smit", "", "Zoë", "", "5").size() * 2),
         {"Het bestand edexll.txt is als UTF-16 gelezen."},
         1},
        {QByteArray("PK\x03\x04\0\0", 6),
         {"Het bestand edexll.txt is geen tekstbestand en is niet gelezen."},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report.value(0).toStdString());
        EdexFolder folder;
        folder.writeLines("edexgr.txt", {groupLine("Groep 5", "5")});
        folder.write("edexll.txt", c.pupils);
        EdexExport edex;
        EXPECT_TRUE(edex.load(folder.path()).isEmpty());
        EXPECT_EQ(edex.report(), c.report);
        const QList<EdexPupil> pupils = edex.pupilsOf("Groep 5");
        EXPECT_EQ(pupils.size(), c.pupilsOfGroup5);
        if (c.report.value(0).contains("UTF")) {
            EXPECT_EQ(pupils.value(0).firstName, "Zoë");
        }
    }
}

TEST(EdexRead, AnyBytesGiveAReportAndNeverACrash) {
    QRandomGenerator random(20260302);
    const QByteArray good =
        pupilLine("Smit", "van", "Lotte", "01022016", "5", "Laan", "1", "1234 AB", "Olst")
            .toLatin1();
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes = good + "\r\n" + good;
        for (int flips = random.bounded(1, 12); flips > 0; --flips) {
            const int at = random.bounded(bytes.size());
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.remove(at, random.bounded(1, 40));
                break;
            default:
                bytes.insert(at, QByteArray(random.bounded(1, 40), char(random.bounded(256))));
            }
            if (bytes.isEmpty())
                break;
        }
        EdexExport edex;
        edex.read(DecodeEdexText(bytes), DecodeEdexText(groupLine("Groep 5", "5").toLatin1()));
        for (const EdexPupil& pupil : edex.pupilsOf("Groep 5")) {
            QDate born;
            ParseEdexBirthDate(pupil.birthDate, born);
            EXPECT_FALSE(pupil.shownName().isEmpty());
        }
    }
}

TEST(EdexRead, TheSampleExportListsItsGroupsOnceAndInOrder) {
    EdexExport edex;
    EXPECT_TRUE(edex.load(VNT_CDB_EDEX_DIR).isEmpty());
    EXPECT_EQ(edex.groupNames(), QStringList({"Groep 5a", "Groep 6"}));
    QStringList names;
    for (const EdexPupil& p : edex.pupilsOf("Groep 5a"))
        names << p.shownName();
    EXPECT_EQ(names,
              QStringList({"Daan Jansen", "Chloë van den Berg", "Elif Öztürk", "Sem de Bakker"}));
    EXPECT_EQ(edex.reportFor("Groep 6"), QStringList{});
    EXPECT_EQ(edex.reportFor("Groep 5a").size(), 1);
}

class EdexImportTest : public CentralTest {};

TEST_P(EdexImportTest, AGroupAndItsPupilsAreAddedRowByRow) {
    addRows("pmaps", {"PupilMapNo", "OrderNo", "Name"}, {{1, 2, "Bestaand"}});
    setNextNo(50);
    EdexExport edex;
    ASSERT_TRUE(edex.load(VNT_CDB_EDEX_DIR).isEmpty());
    const EdexImportResult result =
        ImportEdexGroup(*central, "Groep 5a", edex.pupilsOf("Groep 5a"));
    EXPECT_EQ(result.pupilMapNo, 50);
    EXPECT_EQ(result.imported, 4);

    db::Table groups(*central, "pmaps");
    groups.setIndexFieldNames("OrderNo");
    groups.open();
    groups.last();
    EXPECT_EQ(groups["Name"].asString(), "Groep 5a");
    EXPECT_EQ(groups["PupilMapNo"].asInteger(), 50);
    EXPECT_EQ(groups["OrderNo"].asInteger(), 51);

    db::Table pupils(*central, "pupils");
    pupils.setIndexFieldNames("PupilNo");
    pupils.open();
    struct Row {
        int no;
        QString first, inBetween, last, address, postCode, city;
        QDate born;
    };
    const QList<Row> rows = {
        {52, "Daan", "", "Jansen", "Dorpsstraat 12", "1234 AB", "Zwolle", {2016, 3, 14}},
        {53, "Chloë", "van den", "Berg", "Kerkweg", "1234 AC", "Zwolle", {2015, 11, 2}},
        {54, "Elif", "", "Öztürk", "", "", "", {}},
        {55, "Sem", "de", "Bakker", "Molenlaan 3a", "1235 XY", "Wijhe", {}},
    };
    ASSERT_EQ(pupils.recordCount(), rows.size());
    pupils.first();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.first.toStdString());
        EXPECT_EQ(pupils["PupilNo"].asInteger(), r.no);
        EXPECT_EQ(pupils["PupilMapNo"].asInteger(), 50);
        EXPECT_EQ(pupils["FirstName"].asString(), r.first);
        EXPECT_EQ(pupils["InBetween"].asString(), r.inBetween);
        EXPECT_EQ(pupils["LastName"].asString(), r.last);
        EXPECT_EQ(pupils["Address"].asString(), r.address);
        EXPECT_EQ(pupils["PostCode"].asString(), r.postCode);
        EXPECT_EQ(pupils["City"].asString(), r.city);
        EXPECT_EQ(pupils["BornDate"].isNull(), !r.born.isValid());
        if (r.born.isValid()) {
            EXPECT_EQ(pupils["BornDate"].asDate(), r.born);
        }
        pupils.next();
    }
}

TEST_P(EdexImportTest, AFailureHalfWayKeepsNothing) {
    setNextNo(50);
    central->dropTable("pupils");
    EdexExport edex;
    ASSERT_TRUE(edex.load(VNT_CDB_EDEX_DIR).isEmpty());
    EXPECT_THROW(ImportEdexGroup(*central, "Groep 6", edex.pupilsOf("Groep 6")), db::DbError);
    EXPECT_EQ(rowCount("pmaps"), 0);
    // The numbers were drawn before the import began; they are not handed out again.
    EXPECT_GE(column("NEXTNO", "No", "No").value(0).toInt(), 50);
}

TEST_P(EdexImportTest, AnImportAndASecondProgramDrawingNumbersBothFinish) {
    setNextNo(50);
    QList<EdexPupil> pupils;
    for (int i = 1; i <= 500; ++i) {
        EdexPupil pupil;
        pupil.lastName = QStringLiteral("Jansen %1").arg(i);
        pupil.firstName = QStringLiteral("Kind");
        pupil.birthDate = QStringLiteral("14032016");
        pupils << pupil;
    }
    DrawingAlongside other(*place, *central);
    EdexImportResult result;
    const qint64 importMs =
        other.beside([&] { result = ImportEdexGroup(*central, "Groep 8", pupils); });
    EXPECT_EQ(result.imported, 500);
    EXPECT_EQ(other.failure(), "");
    EXPECT_TRUE(prompts->messages().isEmpty()) << "nobody is asked to try again";
    EXPECT_GT(other.drawnWhileWatched(), 0) << "the other program drew during the import";
    EXPECT_LT(other.longestDrawMs(), importMs + 1000) << "it waits no longer than the import";

    QList<int> taken = other.numbers();
    taken << result.pupilMapNo << column("pmaps", "OrderNo", "OrderNo").value(0).toInt();
    for (const QVariant& no : column("pupils", "PupilNo"))
        taken << no.toInt();
    EXPECT_EQ(taken.size(), other.numbers().size() + 2 + 500);
    const QSet<int> distinct(taken.begin(), taken.end());
    EXPECT_EQ(distinct.size(), taken.size()) << "no number twice";
}

VNT_ENGINE_SUITE(EdexImportTest);

} // namespace
} // namespace vnt::test
