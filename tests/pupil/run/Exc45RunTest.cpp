// The run loop with the real automation plug-in: the host program and exc_45.so copied
// into an installation's program folder, run as their own process, as the pupil program
// runs there.
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/InstallationBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A pupil program killed at each step of a drill's turn end, on each engine: afterwards the
// pupil's results rows, personal sums and status list match whole turns exactly. The turn is
// a whole test of four sums with one wrong answer (a row, a personal sum, a status list).
class Exc45KilledTurnTest : public testing::TestWithParam<vnt::test::DbEngine> {
protected:
    void SetUp() override {
        VNT_SKIP_WITHOUT_SERVER(GetParam());
        ASSERT_TRUE(dir.isValid());
    }

    // A fresh installation with the pupil who meets the module for the first time.
    void install() {
        school.reset();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        school = vnt::test::MakeInstallation(dir.path(), GetParam());
        school->sumList(901, kSums)
            .map(7077, "Tot 100")
            .exercise(9001, 7077, 1, 3, "Tot 100 deel 1", 45, 901)
            .exercise(9002, 7077, 2, 4, "Verder", 45, 901)
            .pupil(kPupil, "Sanne")
            .settings(kPupil, {{"Status", "Oefenen"},
                               {"ExerciseMapNo", 7077},
                               {"ExerciseNo", 9001},
                               {"DeltaThinkingTime", 0},
                               {"Ex45PercCorrect", 80},
                               {"Ex45SumCorrectNorm", 1},
                               {"Ex45SkipWordCount", 2},
                               {"Ex45DenkTijd", 30},
                               {"UseAllenDenktijd", false}});
        for (const char* file : {"vnt_runloophost", "exc_45.so"})
            ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + file,
                                    school->programFolder() + "/" + file))
                << file;
    }

    struct Run {
        QProcess::ExitStatus exit;
        QString out;
    };
    Run click(const QStringList& arguments) {
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(school->programFolder() + "/vnt_runloophost",
                   QStringList{QString::number(kPupil)} + arguments);
        EXPECT_TRUE(host.waitForFinished(60000));
        return {host.exitStatus(), QString::fromLocal8Bit(host.readAll())};
    }

    QString lst() const { return school->programFolder() + "/lst"; }
    QString listFile() const { return lst() + "/sltot1001001.lst"; }
    QStringList staged() const {
        return QDir(lst()).entryList({"sltot1001001.lst.*"}, QDir::Files | QDir::System);
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> school;
};

TEST_P(Exc45KilledTurnTest, ATurnKilledAtAnyStepOfItsEndIsKeptWholeOrNotAtAll) {
    const QStringList test = {"space", "answer:10", "answer:10", "answer:10", "answer:7"};
    const struct {
        const char* step; // where the program dies; empty: it does not
        bool kept;
    } cases[] = {
        {"kept: results row", false},     {"kept: status list", false},
        {"kept: settings record", false}, {"committed", true},
        {"placed: status list", true},    {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        install();
        if (HasFatalFailure())
            return;
        const QString step = QString::fromLatin1(c.step);
        const Run run = step.isEmpty() ? click(test + QStringList{"close"})
                                       : click(QStringList{"--kill-at", step} + test);
        if (!step.isEmpty()) {
            EXPECT_EQ(run.exit, QProcess::CrashExit) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains("killed at: " + step)) << run.out.toStdString();
        }
        // What the dead program left: the row and the personal sum together, or neither.
        const QList<QVariantMap> rows = school->resultsOf(kPupil);
        const QString personal = school->settingsOf(kPupil)["PersonalSums"].toString();
        ASSERT_EQ(rows.size(), c.kept ? 1 : 0) << run.out.toStdString();
        EXPECT_EQ(!personal.isEmpty(), c.kept) << personal.toStdString();
        if (c.kept) {
            EXPECT_EQ(rows[0]["ItemCount"].toInt(), 4);
            EXPECT_EQ(rows[0]["CorrectCount"].toInt(), 3);
        }

        // The next turn starts by settling what the dead one staged: the status list of a
        // kept turn takes its place, one of a lost turn goes. It stops at once.
        const Run next = click({"click:WordBankCell2"});
        EXPECT_EQ(next.exit, QProcess::NormalExit) << next.out.toStdString();
        EXPECT_TRUE(staged().isEmpty()) << staged().join(' ').toStdString();
        EXPECT_EQ(school->resultsOf(kPupil).size(), rows.size() + 1);
        EXPECT_EQ(QFile::exists(listFile()), c.kept);
        if (c.kept) {
            // Practice follows the test: the sum answered wrong is the one to practise.
            EXPECT_EQ(school->resultsOf(kPupil).last()["Status"].toString(), "Oefenen");
            QFile list(listFile());
            ASSERT_TRUE(list.open(QIODevice::ReadOnly));
            int lines = 0, right = 0;
            for (const QString& line : QString::fromLatin1(list.readAll()).split("\r\n")) {
                if (line.isEmpty())
                    continue;
                ++lines;
                right += line.section('|', 1, 1) == "1";
            }
            EXPECT_EQ(lines, 4);
            EXPECT_EQ(right, 3);
        } else {
            // A pupil whose test never counted is tested again.
            EXPECT_EQ(school->resultsOf(kPupil).last()["Status"].toString(), "Toetsen");
        }
    }
}

VNT_ENGINE_SUITE(Exc45KilledTurnTest);

} // namespace
