// exc_14 under the test host, as the pupil program meets it: a whole turn on each page,
// the messages worked in their window, the results row and the settings record read back.
#include "foundation/Kesu.h"
#include "tests/support/InstallationBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

constexpr int kPupil = 1401;
constexpr int kMap = 84;
// Not empty on purpose of the check in expectSettingsKept: a run that clears or rewrites the
// personal sums gives a different text.
const QString kPersonal = "1|3 + 4 = |1-3-2026|7|1|\r\n";

// Builds an installation with one exercise for each money page and lets the real host work through
// it in a process of its own. The steps go in as arguments, the log comes back as lines, and the
// rows and settings are read from the installation once the process has ended.
class MoneyHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        // Lists 1418 to 1422 belong to pages 18 to 22 in that order; the loop below ties them
        // together, so page 19 becomes exercise 9419, second in the map, with list 1419.
        install->sumList(1418, {"1 euro"});
        install->sumList(1419, {"{euro}", "{briefjes=ja}", "boek=3,50", "pen=1,20"});
        // Group 2 is missing: only group 1 is an item.
        install->sumList(1420, {"{euro}", "{1}", "1,00", "0,50", "{3}", "2,00"});
        install->sumList(1421, {QString::fromUtf8("{€}"), "{briefjes=nee}", "pen=1,20:2,00"});
        install->sumList(1422, {"Wissel", "1,00+1,00=2,00", "0,50+0,50=1,00"});
        for (int page = 18; page <= 22; ++page)
            install->exercise(9400 + page, kMap, page, page - 17, "Geld", page, 1400 + page);
        // Pages 20 to 22 ask for five items, more than their lists hold, so there the list decides
        // the length of the turn.
        install->pupil(kPupil, "Sara")
            .settings(kPupil, {{"ExerciseMapNo", kMap},
                               {"ExerciseNo", 9418},
                               {"PersonalSums", kPersonal},
                               {"Ex19MaxItems", 2},
                               {"Ex19PercCorrect", 50},
                               {"Ex19SkipWordCount", 2},
                               {"Ex20MaxItems", 5},
                               {"Ex20SkipWordCount", 2},
                               {"Ex21MaxItems", 5},
                               {"Ex21SkipWordCount", 3},
                               {"Ex22MaxItems", 5},
                               {"Ex22SkipWordCount", 1}});
        // The host is started from the program folder and gets the plug-in by its bare file name,
        // so both are copied there.
        ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/vnt_pluginhost",
                                install->programFolder() + "/vnt_pluginhost"));
        ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/exc_14.so",
                                install->programFolder() + "/exc_14.so"));
    }

    // Returns the log of one host run, without its empty lines, and puts the exit code in
    // exitCode. The page number is turned into the exercise number by adding 9400.
    QStringList run(int page, const QStringList& steps, int* exitCode) {
        QProcess host;
        // Error output is joined to the normal output, so that a failing test prints all of it.
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(install->programFolder() + "/vnt_pluginhost",
                   QStringList{"exc_14.so", QString::number(kPupil), QString::number(9400 + page)} +
                       steps);
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(host.waitForFinished(60000));
        *exitCode = host.exitCode();
        return QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // A message of several lines is split over several entries and only the first carries the
    // prefix. The result therefore has one entry per message; later lines have to be looked for in
    // the full log.
    static QStringList messages(const QStringList& out) {
        return out.filter(QRegularExpression("^message:"));
    }

    void expectSettingsKept() {
        EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), kPersonal);
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> install;
};

// The first click on SpeedButton1, with no money laid down, only gives a message and is no try.
// The first item then takes 2,00 + 1,00 + 0,50 for 3,50. For the pen of 1,20 the 1,00 stays on the
// table, so adding 2,00 makes 3,00, and the second wrong try skips the item.
TEST_F(MoneyHostTest, PayRightTooLittleTooMuchAndSkip) {
    int exitCode = -1;
    const QStringList out =
        run(19,
            {"click:SpeedButton1", "message",
             // 2 euro, 1 euro and 50 cent: right.
             "click:Image33", "click:Image32", "click:Image31", "click:SpeedButton1",
             // 1 euro for 1,20: too little; 2 euro more: too much, the second try skips.
             "click:Image32", "click:SpeedButton1", "message", "click:Image33",
             "click:SpeedButton1", "message", "message"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QStringList said = messages(out);
    ASSERT_EQ(said.size(), 4) << out.join('\n').toStdString();
    EXPECT_TRUE(said[0].contains("Je krijgt het niet voor niks hoor, klik op het geld om te "
                                 "betalen."));
    // Each of them closes with the click sentence (on a line of its own in the log).
    EXPECT_EQ(out.count("Klik hier om verder te gaan."), 4);
    EXPECT_TRUE(said[1].contains("Dat is te weinig, kijk nog eens goed."));
    EXPECT_TRUE(said[2].contains("Dat is niet goed, we kopen iets anders."));
    EXPECT_TRUE(said[3].contains("Je bent klaar met deze oefening."));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 19);
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    // One right out of two is 50 percent, exactly what Ex19PercCorrect asks, so the turn passes.
    EXPECT_EQ(row["CorrectCount"].toInt(), 1);
    EXPECT_EQ(row["PercCorrect"].toInt(), 50);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    // The same 2 as Ex19SkipWordCount in the settings.
    EXPECT_EQ(row["Herkansingen"].toInt(), 2);
    EXPECT_EQ(row["BT"].toInt(), 0);
    const QString report = row["Report"].toString();
    // The amounts stand in the order in which they were clicked.
    EXPECT_TRUE(report.contains(QString::fromUtf8("3 euro en 50 cent <€ 2,00 + € 1,00 + € 0,50> ")))
        << report.toStdString();
    // Each pair of angle brackets is one try, and the second repeats the 1,00 that was left lying.
    EXPECT_TRUE(report.contains(
        QString::fromUtf8("{w}1 euro en 20 cent <€ 1,00> <€ 1,00 + € 2,00>  (overgeslagen)")));
    expectSettingsKept();
}

TEST_F(MoneyHostTest, MemoryTestTurnEndsByItself) {
    // With the status on "Toetsen" the Toets settings count. Four items are asked for, but the
    // list holds one, so the row has an ItemCount of 1, and that one right item makes the 100
    // percent.
    install->updateSettings(kPupil, {{"Status", "Toetsen"},
                                     {"ToetsMaxItems", 4},
                                     {"ToetsPercCorrect", 100},
                                     {"ToetsSkipWordCount", 3}});
    // The cards lie at random: every pair of places is tried until the one pair is found;
    // places without a card take no click.
    QStringList steps;
    // The sixteen places give 16 x 15 / 2 = 120 pairs, so 240 clicks. Each pair is tried in one
    // order only, since either card may be turned first.
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            steps << QString("click:image%1").arg(a) << QString("click:image%1").arg(b);
    // No stop is clicked: finding the one pair must bring up the closing message by itself, and
    // this step works it.
    steps << "message";
    int exitCode = -1;
    const QStringList out = run(18, steps, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(messages(out).join('\n').contains("Je bent klaar met deze oefening. Klik hier."))
        << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Status"].toString(), "Toetsen");
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    // Follows ToetsSkipWordCount, which was set to 3 above.
    EXPECT_EQ(rows.first()["Herkansingen"].toInt(), 3);
    EXPECT_TRUE(rows.first()["Report"].toString().contains(
        "het spelelement bij deze oefening daarvoor te groot is. "));
    expectSettingsKept();
}

// The group holds 1,00 and 0,50, so the right count is 150. The typed 2 is read in cents and is
// too little; the second try is right and ends the turn, as this is the only item.
TEST_F(MoneyHostTest, CountTheOneGroupFoundAndNeverShuffled) {
    int exitCode = -1;
    const QStringList out = run(20,
                                {"wait:700", "click:imSpaarMunt1", "click:imMuntApart1", "type:2",
                                 "enter", "message", "type:150", "enter", "message"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QStringList said = messages(out);
    ASSERT_EQ(said.size(), 2) << out.join('\n').toStdString();
    EXPECT_TRUE(said[0].contains("Dat is te weinig, tel het nog eens na."));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["WillekeurigeVolgorde"].toString(), "nee");
    // The right count is not among the tries noted.
    EXPECT_TRUE(rows.first()["Report"].toString().contains("1,00 + 0,50 <2> \r\n") ||
                rows.first()["Report"].toString().endsWith("1,00 + 0,50 <2> "))
        << rows.first()["Report"].toString().toStdString();
    EXPECT_FALSE(rows.first()["Report"].toString().contains("<150>"));
}

// The price is 1,20 and 2,00 was paid, so 0,80 has to go back. The first try gives 2,00, which is
// too much. The second is 0,50 + 0,20 + 0,10 = 0,80, without the earlier 2,00: here a wrong try
// does not stay on the table, as it does when paying.
TEST_F(MoneyHostTest, ChangeTooMuchThenRight) {
    int exitCode = -1;
    const QStringList out = run(21,
                                {"click:Image24", "click:SpeedButton4", "message", "click:Image22",
                                 "click:Image21", "click:Image20", "click:SpeedButton4", "message"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(
        messages(out).value(0).contains("Nee, je geeft te veel terug, probeer het nog eens."));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    // On this page the right try is noted as well, after the wrong one.
    EXPECT_TRUE(rows.first()["Report"].toString().contains(
        QString::fromUtf8("Prijs: 1,20 betaald: 2,00 <€ 2,00> <€ 0,50 + € 0,20 + € 0,10> ")));
}

TEST_F(MoneyHostTest, ExchangeStopHalfWayAdvisesThenAborts) {
    // canabort off: Stop after one item gives advice and the window stays.
    int exitCode = -1;
    // The exit code of this run is not compared. What matters is that the one message is the
    // advice, that closing is refused afterwards and that no row is left behind.
    QStringList out = run(22,
                          {"wait:700", "click:imWisselIn5", "click:SpeedButton2", "wait:700",
                           "click:WordBankCell2", "message", "close"},
                          &exitCode);
    EXPECT_TRUE(out.contains("close:refused")) << out.join('\n').toStdString();
    EXPECT_EQ(messages(out).size(), 1);
    EXPECT_TRUE(install->resultsOf(kPupil).isEmpty());

    // The next run is a new process on the same installation, so the option has to be in the file
    // before that process starts.
    WriteToIni(dir.path() + "/cdbzaxo/options.ini", "options", "canabort", "1");
    out = run(22, {"wait:700", "click:imWisselIn5", "click:SpeedButton2", "click:WordBankCell2"},
              &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    // The first run left nothing, so this single row belongs to the second: one item done, none of
    // it right, and marked as broken off.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 0);
    EXPECT_TRUE(
        rows.first()["Report"].toString().contains("Wissel in: \r\n{b}Oefening afgebroken!"));
}

// The program needs one entry point from the library. Any other function that becomes visible
// outside it changes this list and fails the test.
TEST_F(MoneyHostTest, ExportsOnlyMakeForm) {
    QProcess nm;
    // -D lists the dynamic symbols, those other programs can link to, and --defined-only leaves
    // out the ones the library itself takes from elsewhere.
    nm.start("nm", {"-D", "--defined-only", QString(VNT_PROGRAM_DIR) + "/exc_14.so"});
    ASSERT_TRUE(nm.waitForFinished(30000)) << "nm from binutils";
    QStringList functions;
    // A line of nm reads address, type, name. Type T is a global function in the code section;
    // weak symbols carry another letter and are not counted.
    for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n'))
        if (line.section(' ', 1, 1) == "T")
            functions << line.section(' ', 2);
    EXPECT_EQ(functions, QStringList{"MakeForm"});
}

// Here canabort is not switched on, yet stopping before the first item is done does end the turn,
// unlike the stop after one item in the exchange test.
TEST_F(MoneyHostTest, StopAtOnceAbortsTurnAfterTurn) {
    int exitCode = -1;
    const QStringList out = run(21, {"--twice", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    // The host reports after each of the two turns whether the library is still in memory; it must
    // be gone both times.
    EXPECT_EQ(out.count("still mapped: no"), 2);
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    // Each turn writes a row of its own, also when nothing was done in it.
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantMap& row : rows) {
        EXPECT_EQ(row["ItemCount"].toInt(), 0);
        EXPECT_EQ(row["Afgebroken"].toInt(), 1);
        EXPECT_TRUE(row["Report"].toString().endsWith("{b}Oefening afgebroken!\r\n"));
    }
    expectSettingsKept();
}

} // namespace
