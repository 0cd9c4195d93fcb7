#include "foundation/ScreenPlugin.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Every screen whose plug-in lies in the program folder gets a picture drawn by that
// plug-in; the installation's screens take them at once, and a later setup takes them from
// the folder. A screen without its plug-in gets none.
TEST(ScreenPictures, EachInstalledPlugInDrawsItsScreen) {
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    options.plugins = {QStringLiteral("exc_45.so"), QStringLiteral("exc_33.so")};
    {
        db::Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
    const QString program = setup::ProgramFolder(options);
    for (const char* file : {"vnt_screenpictures", "vnt_pluginhost", "exc_45.so", "exc_33.so"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VNT_PROGRAM_DIR "/") + file,
                                program + QLatin1Char('/') + file))
            << file;

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program + QStringLiteral("/vnt_screenpictures"), {program});
    ASSERT_TRUE(tool.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(tool.readAll());
    EXPECT_EQ(tool.exitCode(), 0) << output.toStdString();

    for (int screen : {45, 33}) {
        const QImage picture(ScreenPicturePath(program, screen));
        ASSERT_FALSE(picture.isNull()) << screen << output.toStdString();
        EXPECT_GE(picture.width(), 500) << screen;
        // Drawn, not blank: several colours.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8)
                colours << picture.pixel(x, y);
        EXPECT_GE(colours.size(), 3) << screen;
    }
    EXPECT_FALSE(QFile::exists(ScreenPicturePath(program, 5))) << "no exc_5.so here";

    db::Session session(QStringLiteral("check"));
    ApplyDbLocation(session, ReadDbLocation(program, DbLocationVariant::Vntadmin()));
    db::Table pages(session, kProductAlias, QStringLiteral("EXERPAGE"));
    pages.open();
    for (pages.first(); !pages.eof(); pages.next()) {
        const int screen = pages[QStringLiteral("ExercisePageNo")].asInteger();
        const QImage stored = QImage::fromData(pages[QStringLiteral("Picture")].asBlob());
        EXPECT_EQ(stored.isNull(), screen != 45 && screen != 33) << screen;
    }
    session.closeAll();

    // A new installation from this folder seeds the pictures with the screens.
    options.overwrite = true;
    db::Session again(QStringLiteral("again"));
    const setup::InstallResult result = setup::CreateInstallation(options, again);
    EXPECT_TRUE(
        result.messages.filter("schermen vastgelegd").value(0).endsWith(", 2 met een afbeelding."))
        << result.messages.join('\n').toStdString();
}

} // namespace
