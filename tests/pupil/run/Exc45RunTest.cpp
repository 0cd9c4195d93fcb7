// The run loop with the real automation plug-in: the host program and exc_45.so copied
// into an installation's program folder, run as their own process, as the pupil program
// runs there.
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "tests/support/InstallationBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 1001;
const QStringList kSums = {"5 + 5 = [10]", "20 - 10 = [10]", "3 + 7 = [10]", "15 - 5 = [10]"};

class Exc45RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(901, kSums)
            .map(7077, "Tot 100")
            .exercise(9000, 7077, 1, 3, "Tot 100", 0, 0, 2)
            .exercise(9001, 7077, 2, 3, "Tot 100 deel 1", 45, 901)
            .exercise(9002, 7077, 3, 4, "Tot 100 deel 2", 45, 901)
            .exercise(9003, 7077, 4, 5, "Verder", 3, 901);
        const QString program = install->programFolder();
        for (const char* file : {"vnt_runloophost", "exc_45.so"})
            ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + file, program + "/" + file))
                << file;
    }

    void addPupil(const QString& status, int exerciseNo) {
        install->pupil(kPupil, "Sanne")
            .settings(kPupil, {{"Status", status},
                               {"ExerciseMapNo", 7077},
                               {"ExerciseNo", exerciseNo},
                               {"DeltaThinkingTime", 0},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 1},
                               {"Ex45SkipWordCount", 2},
                               {"Ex45DenkTijd", 10},
                               {"UseAllenDenktijd", false}});
    }

    QStringList click(const QStringList& steps) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(install->programFolder() + "/vnt_runloophost",
                   QStringList{QString::number(kPupil)} + steps);
        EXPECT_TRUE(host.waitForFinished(60000));
        const QStringList out =
            QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << out.join('\n').toStdString();
        EXPECT_EQ(host.exitCode(), 0) << out.join('\n').toStdString();
        return out;
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> install;
};

// A practice turn stopped at once: the plug-in writes a failed row, keeps the route, and
// the pupil program lengthens the thinking time by one step.
TEST_F(Exc45RunTest, APracticeTurnGetsTheThinkingTimeStep) {
    addPupil("Oefenen", 9000); // a heading: the run starts at 9001
    // A status list with sums still to practise, so the drill practises.
    QDir().mkpath(install->programFolder() + "/lst");
    QFile list(install->programFolder() + "/lst/sltot1001001.lst");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("3 + 1 = [4]|0|||\r\n2 + 4 = [6]|1|6||1|\r\n3 - 1 = [2]|2|2, 2||2|\r\n");
    list.close();
    const QStringList out = click({"click:WordBankCell2"});
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    EXPECT_EQ(rows[0]["ExerciseNo"].toInt(), 9001);
    EXPECT_EQ(rows[0]["Status"].toString(), "Oefenen");
    EXPECT_FALSE(rows[0]["ResultsOK"].toBool());
    const QVariantMap settings = install->settingsOf(kPupil);
    EXPECT_EQ(settings["DeltaThinkingTime"].toInt(), 1);
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 9001); // moved past the heading
    EXPECT_EQ(settings["Tag"].toInt(), 0);
    EXPECT_FALSE(out.join('\n').contains("message: ")) << out.join('\n').toStdString();
}

// A whole test of four sums: the plug-in moves the pupil on and ends the test itself; the
// click ends with it, and a test turn leaves the thinking time as it was.
TEST_F(Exc45RunTest, AWholeTestEndsTheClickWithThePluginsRoute) {
    addPupil("Toetsen", 9002);
    const QStringList out =
        click({"space", "answer:10", "answer:10", "answer:10", "answer:10", "close"});
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1) << out.join('\n').toStdString();
    EXPECT_TRUE(rows[0]["ResultsOK"].toBool());
    EXPECT_EQ(rows[0]["Status"].toString(), "Toetsen");
    const QVariantMap settings = install->settingsOf(kPupil);
    EXPECT_EQ(settings["Status"].toString(), "Oefenen");
    EXPECT_EQ(settings["ExerciseNo"].toInt(), 9003);
    EXPECT_EQ(settings["DeltaThinkingTime"].toInt(), 0);
}

} // namespace
