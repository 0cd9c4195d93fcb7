// The desktop's opener as the pupil program asks it to show a page: openers written as
// small scripts that end as a real one would.
#include "pupil/presentation/DesktopPage.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt::pupil;

namespace {

class DesktopPageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // An opener that runs body (a shell script) with the page as $1.
    QString opener(const QString& name, const QByteArray& body) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    bool open(const QString& program, const QUrl& page = QUrl("https://rekenen.example.org/a b")) {
        DesktopOpener desktop;
        desktop.program = program;
        desktop.waitMs = 1500;
        return OpenPageWithDesktop(page, desktop);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DesktopPageTest, TheOpenersStatusTellsWhetherThePageWasOpened) {
    const struct {
        const char* name;
        QByteArray body;
        bool opened;
    } cases[] = {
        {"opened", "exit 0", true},
        // xdg-open on a desktop with no browser: "no method available".
        {"nomethod", "echo 'xdg-open: no method available for opening' >&2; exit 3", false},
        {"failed", "exit 4", false},
        // A browser the opener runs in its own place keeps it running: the page is shown.
        {"browser", "sleep 20", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(open(opener(c.name, c.body)), c.opened) << c.name;
    EXPECT_FALSE(open(dir.filePath("not-there"))) << "no opener at all";
}

TEST_F(DesktopPageTest, ThePageReachesTheOpenerAsOneArgument) {
    const QString seen = dir.filePath("seen");
    const QString program =
        opener("record", "printf '%s|%s' \"$#\" \"$1\" > '" + seen.toUtf8() + "'; exit 0");
    EXPECT_TRUE(open(program, QUrl("https://rekenen.example.org/les 1;rm -rf x")));
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "1|https://rekenen.example.org/les%201;rm%20-rf%20x");
}
