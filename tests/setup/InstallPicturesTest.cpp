// A school installed as the README says: `cmake --install` and then vntsetup. Every
// installed plug-in's screen has its picture, without a developer tool run by hand.
#include "foundation/ScreenPlugin.h"
#include "setup/lib/SeedContent.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Runs the real install step into an empty folder, looks for the pictures there, and then lets the
// installed vntsetup count them.
TEST(InstalledSchool, EveryInstalledPlugInsScreenHasItsPicture) {
    QTemporaryDir root;
    QProcess install;
    // Error output joins the normal output, so a failure shows both.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VNT_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(VNT_BINARY_DIR),
                   QStringLiteral("--prefix"), root.path()});
    // Waits nine minutes at most; a timeout returns false and ends the test.
    ASSERT_TRUE(install.waitForFinished(540000));
    const QString installed = QString::fromLocal8Bit(install.readAll());
    ASSERT_EQ(install.exitCode(), 0) << installed.toStdString();

    const QString program = root.filePath(QStringLiteral("vntnet3"));
    int plugins = 0;
    for (const setup::Screen& screen : setup::screens()) {
        // A screen whose plug-in was not installed needs no picture and is not counted.
        if (!QFileInfo::exists(program + u'/' + PluginFileName(screen.number)))
            continue;
        ++plugins;
        const QImage picture(ScreenPicturePath(program, screen.number));
        EXPECT_FALSE(picture.isNull()) << screen.number;
    }
    // Without this the loop would also pass when no plug-in was installed at all.
    EXPECT_GT(plugins, 0);

    // The variable does not hide the namespace: a name before :: is looked up among namespaces and
    // types only, so setup::screens() below still works.
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.start(program + QStringLiteral("/vntsetup"), {root.path()});
    ASSERT_TRUE(setup.waitForFinished(120000));
    const QString report = QString::fromUtf8(setup.readAll());
    EXPECT_EQ(setup.exitCode(), 0) << report.toStdString();
    // With 40 screens and 12 plug-in screens, the report must name exactly 40 and 12.
    EXPECT_TRUE(report.contains(QStringLiteral("%1 schermen vastgelegd, %2 met een afbeelding.")
                                    .arg(setup::screens().size())
                                    .arg(plugins)))
        << report.toStdString();
}

} // namespace
