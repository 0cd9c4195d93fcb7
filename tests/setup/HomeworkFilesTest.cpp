// The homework stick's identity file in the program folder of a new installation.
#include "setup/lib/HomeworkFiles.h"
#include "setup/lib/Installation.h"

#include "platform/db/Session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

// Installs once, then replaces the file by a longer one and asks for the identity again: the
// answer must be the notice that it is there already, with the new content untouched.
TEST(HomeworkFiles, TheIdentityFileIsInstalledWithTheProgramsAndAnOwnOneStays) {
    QTemporaryDir dir;
    setup::InstallOptions options;
    options.root = dir.path();
    {
        // The session ends with this block, before the files are looked at.
        db::Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
    const QString file = setup::ProgramFolder(options) + "/info.ini";
    QFile info(file);
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_EQ(info.readAll(), "[info]\r\nname=vennolt\r\n");
    info.close();

    // WriteOnly empties the file first, so only the three new lines remain.
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write("[info]\r\nname=vennolt\r\nversie=3\r\n");
    info.close();
    EXPECT_EQ(setup::WriteHomeworkIdentity(setup::ProgramFolder(options)),
              "info.ini voor de huiswerk usb-stick staat er al.");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_TRUE(info.readAll().endsWith("versie=3\r\n"));
}
