// The plug-in as the pupil program meets it: exc_45.so and the test host copied into an
// installation's program folder, the host run as its own process, the window worked by
// keys. Every sum of the list has the answer 10, so the drive needs no knowledge of the
// order the plug-in shuffled them into.
#include "platform/db/Table.h"
#include "plugins/automation/core/StatusList.h"
#include "tests/support/InstallationBuilder.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 1001;
const QStringList kSums = {"5 + 5 = [10]", "20 - 10 = [10]", "3 + 7 = [10]", "15 - 5 = [10]"};

class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(901, kSums);
        install->exercise(9000, 77, 1, 3, "Tot 100", 0, 0, 2);
        install->exercise(9001, 77, 2, 3, "Tot 100 deel 1", 45, 901);
        install->exercise(9002, 77, 3, 4, "Tot 100 deel 2", 45, 901);
        install->exercise(9003, 77, 4, 5, "Verder", 3, 901);
        install->pupil(kPupil, "Sanne")
            .settings(kPupil, {{"Status", "Toetsen"},
                               {"LevelsCorrectCount", 3},
                               {"TestLevelCount", 2},
                               {"ExerciseMapNo", 77},
                               {"ExerciseNo", 9002},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 1},
                               {"Ex45SkipWordCount", 2},
                               {"Ex45DenkTijd", 10},
                               {"UseAllenDenktijd", false}});
        const QString program = install->programFolder();
        for (const char* file : {"vnt_pluginhost", "exc_45.so"}) {
            const QString target = program + "/" + file;
            ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + file, target)) << file;
        }
    }

    // Runs the host on the plug-in; returns its output lines.
    QStringList run(int exerciseNo, const QStringList& steps, int* exitCode, int pupil = kPupil) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(install->programFolder() + "/vnt_pluginhost",
                   QStringList{"exc_45.so", QString::number(pupil), QString::number(exerciseNo)} +
                       steps);
        EXPECT_TRUE(host.waitForFinished(60000));
        *exitCode = host.exitCode();
        return QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> install;
};

} // namespace

TEST_F(PluginHostTest, AWholeTestFromAnInstallation) {
    int exitCode = -1;
    // The host writes the date of its own clock; midnight may pass while it runs.
    const QDate before = QDate::currentDate();
    const QStringList out =
        run(-1, {"close", "space", "answer:10", "answer:10", "answer:10", "answer:10", "close"},
            &exitCode);
    const QDate after = QDate::currentDate();
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("close:refused"));
    EXPECT_TRUE(out.contains("close:closed"));

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows.first();
    EXPECT_EQ(row["ExerciseNo"].toInt(), 9002);
    EXPECT_EQ(row["ExerciseMapNo"].toInt(), 77);
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 45);
    EXPECT_EQ(row["ExerciseName"].toString(), "4. Tot 100 deel 2");
    EXPECT_EQ(row["ItemCount"].toInt(), 4);
    EXPECT_EQ(row["CorrectCount"].toInt(), 4);
    EXPECT_EQ(row["PercCorrect"].toInt(), 100);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["Status"].toString(), "Toetsen");
    EXPECT_EQ(row["Herkansingen"].toInt(), 0);
    EXPECT_EQ(row["DenkTijd"].toString(), "10");
    EXPECT_EQ(row["WillekeurigeVolgorde"].toString(), "nee");
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    EXPECT_EQ(row["BT"].toInt(), 0);
    EXPECT_GE(row["Date"].toDate(), before);
    EXPECT_LE(row["Date"].toDate(), after);
    const QString report = row["Report"].toString();
    EXPECT_TRUE(report.startsWith("{h}Toetsen optellen en aftrekken tot 100 Tot 100 deel 2 - "))
        << report.toStdString();
    EXPECT_TRUE(report.contains("\r\n5 + 5 = [10]\r\n"));
    EXPECT_TRUE(report.contains(
        "De resultaten van deze automatiseringsmodule zijn tot nu toe voldoende.\r\n"));

    // The test state of the pupil program was reset and the pupil moved on.
    const QVariantMap settings = install->settingsOf(kPupil);
    EXPECT_EQ(settings["Status"].toString(), "Oefenen");
    EXPECT_EQ(settings["LevelsCorrectCount"].toInt(), 0);
    EXPECT_EQ(settings["TestLevelCount"].toInt(), 0);
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 9003);
    EXPECT_FALSE(settings["Tot100Gehaald"].toBool());

    TStatusList list(1);
    list.Load(install->programFolder() + "/lst/sltot1001001.lst");
    EXPECT_EQ(list.RecordCount(), 4);
    EXPECT_EQ(list.MasteredCount(), 4);
    EXPECT_TRUE(list.Text().contains("20 - 10 = [10]|1|10||1|\r\n"));
}

// Twice in one process, unloading in between: each call leaves its row and nothing of
// the plug-in stays behind in the host.
TEST_F(PluginHostTest, StoppingAtOnceStillAppendsTheRow) {
    int exitCode = -1;
    const QStringList out = run(9001, {"--twice", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_EQ(out.count("top-level widgets left: 0"), 2) << out.join('\n').toStdString();
    EXPECT_EQ(out.count("still mapped: no"), 2) << "the library really went";
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 9001); // the given one, not the planned
    EXPECT_EQ(rows.first()["Afgebroken"].toInt(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 0);
    // A test stopped early leaves no status list.
    EXPECT_FALSE(QFile::exists(install->programFolder() + "/lst/sltot1001001.lst"));
}

TEST_F(PluginHostTest, ALoadErrorEndsTheCallWithoutARowAndWithoutAnException) {
    // A pupil without a pupils record, and one whose settings record is gone.
    int exitCode = -1;
    QStringList out = run(-1, {}, &exitCode, 4242);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("MakeForm returned"));
    {
        db::Table psettings(install->session(), "Vennolt", "psettings");
        psettings.open();
        ASSERT_TRUE(psettings.locate("PupilNo", {kPupil}));
        psettings.deleteRecord();
    }
    out = run(-1, {}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    EXPECT_TRUE(out.contains("MakeForm returned"));
    EXPECT_EQ(install->resultCount(), 0);
}
