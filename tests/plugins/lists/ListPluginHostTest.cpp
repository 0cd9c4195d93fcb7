// The list plug-ins as the pupil program meets them: exc_N.so and the test host copied
// into an installation's program folder, the host run as its own process, the window
// worked by keys and clicks. The lists are not shuffled, so the drive knows the order.
#include "tests/support/InstallationBuilder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 1101;
const char* const kPlugins[] = {"exc_3.so", "exc_4.so", "exc_33.so"};

class ListPluginHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(1201, {"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8", "2 + [2] = 4"});
        install->sumList(1202, {"1 + 1 = [2]", "2 + 3 = [5]", "4 + 4 = [8]", "5 + 5 = [10]"});
        install->sumList(1203, {"pagina/les.html"});
        install->exercise(9101, 81, 1, 1, "Ontbrekend deel", 4, 1201);
        install->exercise(9102, 81, 2, 2, "Tien sommen", 3, 1202);
        install->exercise(9103, 81, 3, 3, "Internet", 33, 1203);
        install->pupil(kPupil, "Lotte")
            .settings(kPupil, {{"ExerciseMapNo", 81},
                               {"ExerciseNo", 9101},
                               {"Ex4MaxItems", 10},
                               {"Ex4PercCorrect", 50},
                               {"Ex4SkipWordCount", 2},
                               {"Ex4DenkTijd", 1},
                               {"Ex3MaxItems", 3},
                               {"Ex3PercCorrect", 80},
                               {"Ex3SkipWordCount", 1},
                               {"UseAllenDenktijd", false},
                               {"ShowTimer", true}});
        const QString program = install->programFolder();
        for (const char* file : {"vnt_pluginhost", "exc_3.so", "exc_4.so", "exc_33.so"})
            ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + file, program + "/" + file))
                << file;
        // The balloon is hidden at once, so keys typed right after a click are not lost
        // to a glide.
        QFile ini(program + "/vnt.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[options]\r\nflyinginfo=false\r\n");
        ini.close();
        QDir(program).mkpath("pagina");
        QFile page(program + "/pagina/les.html");
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Breuken</h1></body></html>");
    }

    QStringList run(const QString& plugin, int exerciseNo, const QStringList& steps,
                    int* exitCode) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(install->programFolder() + "/vnt_pluginhost",
                   QStringList{plugin, QString::number(kPupil), QString::number(exerciseNo)} +
                       steps);
        EXPECT_TRUE(host.waitForFinished(60000));
        *exitCode = host.exitCode();
        return QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> install;
};

} // namespace

TEST_F(ListPluginHostTest, EachPlugInExportsOnlyMakeForm) {
    for (const char* plugin : kPlugins) {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", QString(VNT_PROGRAM_DIR) + "/" + plugin});
        ASSERT_TRUE(nm.waitForFinished(30000)) << "nm from binutils";
        QStringList functions;
        for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n'))
            if (line.section(' ', 1, 1) == "T")
                functions << line.section(' ', 2);
        EXPECT_EQ(functions, QStringList{"MakeForm"}) << plugin;
    }
}

// Right, wrong and skipped, late, right; the thinking time is one second, so the late
// item waits for it in real time.
TEST_F(ListPluginHostTest, FillInAWholeTurn) {
    int exitCode = -1;
    const QStringList out = run("exc_4.so", -1,
                                {"close", "space", "answer:4", "answer:1", "space", "answer:3",
                                 "space", "wait:2500", "space", "answer:2", "click:WordBankCell2"},
                                &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("close:refused"));
    EXPECT_TRUE(out.contains("top-level widgets left: 0"));
    EXPECT_TRUE(out.contains("still mapped: no"));

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExerciseNo"].toInt(), 9101);
    EXPECT_EQ(row["ExerciseMapNo"].toInt(), 81);
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 4);
    EXPECT_EQ(row["ExerciseName"].toString(), "1. Ontbrekend deel");
    EXPECT_EQ(row["ItemCount"].toInt(), 4);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["PercCorrect"].toInt(), 50);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["BT"].toInt(), 1);
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    EXPECT_EQ(row["Status"].toString(), "Oefenen");
    EXPECT_EQ(row["DenkTijd"].toString(), "1");
    EXPECT_EQ(row["Herkansingen"].toInt(), 2);
    EXPECT_EQ(row["Date"].toDate(), QDate::currentDate());
    const QString report = row["Report"].toString();
    EXPECT_TRUE(report.startsWith("{h}Ontbrekend deel - ")) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\n3 + [4] = 7 \r\n"));
    EXPECT_TRUE(report.contains("\r\n{w}9 - [4] = 5 1 3 (overgeslagen)\r\n"));
    EXPECT_TRUE(report.contains("\r\n{w}[6] + 2 = 8 (buiten de tijd)\r\n"));
    EXPECT_TRUE(report.endsWith("\r\n2 + [2] = 4 "));

    const QVariantMap settings = install->settingsOf(kPupil);
    const QString personal = settings["PersonalSums"].toString();
    // The skipped item with the answer that skipped it, the late one without an answer.
    EXPECT_TRUE(personal.contains("1|9 - = 5|")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("|3|1|"));
    EXPECT_TRUE(personal.contains("1| + 2 = 8|"));
    EXPECT_TRUE(settings["ShowTimer"].toBool());
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 9101) << "the level rules move the pupil";
}

TEST_F(ListPluginHostTest, StoppingAtOnceAbortsTurnAfterTurn) {
    int exitCode = -1;
    const QStringList out = run("exc_4.so", 9101, {"--twice", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_EQ(out.count("still mapped: no"), 2);
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantMap& row : rows) {
        EXPECT_EQ(row["Afgebroken"].toInt(), 1);
        EXPECT_EQ(row["ItemCount"].toInt(), 0);
        EXPECT_EQ(row["CorrectCount"].toInt(), 0);
        EXPECT_TRUE(row["Report"].toString().endsWith("{b}Oefening afgebroken!"));
    }
}

TEST_F(ListPluginHostTest, ColumnAWholeTurnAndItsPersonalSums) {
    // Dated today: the list forgets sums after four weeks.
    const QString today = QDate::currentDate().toString("d-M-yyyy");
    install->updateSettings(kPupil, {{"PersonalSums", "1|2 + 3 = |" + today + "|6|1|\r\n"}});
    int exitCode = -1;
    const QStringList out =
        run("exc_3.so", 9102,
            {"click:BitBtn1", "answer:2", "answer:6", "space", "answer:8", "click:WordBankCell2"},
            &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 3);
    EXPECT_EQ(row["ItemCount"].toInt(), 3) << "Ex3MaxItems";
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["PercCorrect"].toInt(), 67);
    EXPECT_FALSE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["DenkTijd"].toString(), "-");
    EXPECT_EQ(row["Herkansingen"].toInt(), 1);
    EXPECT_TRUE(row["Report"].toString().contains("{w}2 + 3 = [5] 6 (overgeslagen)"));
    const QString personal = install->settingsOf(kPupil)["PersonalSums"].toString();
    EXPECT_TRUE(personal.startsWith("2|2 + 3 = |")) << personal.toStdString();
    EXPECT_TRUE(personal.contains("|6, 6|"));
}

TEST_F(ListPluginHostTest, WebPageKeepsTheVisitOnly) {
    int exitCode = -1;
    const QStringList out = run("exc_33.so", 9103, {"close", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("close:refused"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 9103);
    EXPECT_EQ(rows.first()["ExerciseName"].toString(), "3. Internet");
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}
