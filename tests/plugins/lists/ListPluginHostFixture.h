#pragma once

// The list plug-ins as the pupil program meets them: exc_N.so and the test host copied
// into an installation's program folder, the host run as its own process, the window
// worked by keys and clicks. The lists are not shuffled, so the drive knows the order.
// The frame's tests and each game's share this installation; a test binary that uses it
// defines VNT_PROGRAM_DIR, the build's program folder.
#include "tests/support/InstallationBuilder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vnt::test {

inline constexpr int kHostPupil = 1101;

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
        install->pupil(kHostPupil, "Lotte")
            .settings(kHostPupil, {{"ExerciseMapNo", 81},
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
        ASSERT_TRUE(copyFromBuild("vnt_pluginhost"));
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

    // Copies a file of the build's program folder into the installation's.
    bool copyFromBuild(const QString& file) {
        const QString target = install->programFolder() + "/" + file;
        return QFile::exists(target) || QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + file, target);
    }

    // Runs the plug-in (copied in first) under the host with the driver's steps.
    QStringList run(const QString& plugin, int exerciseNo, const QStringList& steps,
                    int* exitCode) {
        EXPECT_TRUE(copyFromBuild(plugin)) << plugin.toStdString();
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(install->programFolder() + "/vnt_pluginhost",
                   QStringList{plugin, QString::number(kHostPupil), QString::number(exerciseNo)} +
                       steps);
        EXPECT_TRUE(host.waitForFinished(60000));
        *exitCode = host.exitCode();
        return QString::fromLocal8Bit(host.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    std::unique_ptr<InstallationBuilder> install;
};

} // namespace vnt::test
