/*
 * Checks the rule that decides which address may be opened: a web address with a host, or an
 * existing page inside the program folder. PageAddress takes free text, picks out the address and
 * gives a QUrl or nothing, while MayOpenPage judges a QUrl that is already made. Both are tried
 * against the same folder tree, built anew for each test.
 */
#include "foundation/PageAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// A program folder with a page, a program the pupils could have placed in the lists, and a
// link from the pages to a file outside the folder.
class PageAddressTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("vntnet3/pages"));
        QDir().mkpath(dir.filePath("vntnet3/lst"));
        // Opening for writing is enough to create the empty file; the temporary object closes it
        // at once.
        QFile(dir.filePath("vntnet3/pages/uitleg.html")).open(QIODevice::WriteOnly);
        QFile(dir.filePath("elders.html")).open(QIODevice::WriteOnly);
        QFile script(dir.filePath("vntnet3/lst/start.sh"));
        script.open(QIODevice::WriteOnly);
        // The script exists and lies inside the program folder, so a rule that looked at the
        // location alone would let it through.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::link(dir.filePath("elders.html"), dir.filePath("vntnet3/pages/link.html"));
        program = dir.filePath("vntnet3");
        // The expected address uses the path with links resolved, since the temporary folder may
        // itself be reached through a link.
        home = QFileInfo(program).canonicalFilePath();
        page = "file://" + home + "/pages/uitleg.html";
    }
    QTemporaryDir dir;
    QString program;
    QString home;
    QString page;
};

} // namespace

TEST_F(PageAddressTest, OnlyWebAddressesAndFilesOfTheProgramFolderMayOpen) {
    // This file does exist, so its refusal comes from where it lies and not from a missing file.
    const QString outside = QUrl::fromLocalFile(dir.filePath("elders.html")).toString();
    const QList<QPair<QString, QString>> cases = {
        {"https://rekenen.example.org/sommen", "https://rekenen.example.org/sommen"},
        {"https://www.example.org/rekenen", "https://www.example.org/rekenen"},
        {"  HTTP://school.example.nl/a?b=1  ", "http://school.example.nl/a?b=1"},
        // The address is the first line of the text that is not blank.
        {"\r\n  http://school.example/les.html  \r\nmeer", "http://school.example/les.html"},
        {"\n pages/uitleg.html \nmeer", page},
        {"http://", ""},
        {"http:///zonder-host", ""},
        {"file:///etc/passwd", ""},
        {outside, ""},
        {"ftp://example.org/x", ""},
        {"javascript:alert(1)", ""},
        {"/bin/sh", ""},
        {"", ""},
        {"pages/uitleg.html", page},
        {page, page},
        {program + "/pages/uitleg.html", page},
        {program + "/pages/../pages/uitleg.html", page},
        {"../elders.html", ""},
        {program + "/../elders.html", ""},
        {"pages/link.html", ""},
        {"pages/ontbreekt.html", ""},
        {"pages/bestaat-niet.html", ""},
        {"pages", ""},
        {"lst/start.sh", ""},
        {"file://" + home + "/lst/start.sh", ""},
    };
    for (const auto& [text, address] : cases) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<QUrl> opened = PageAddress(text, program);
        // A refusal is compared as an empty string, which is what an empty second column in the
        // cases stands for.
        EXPECT_EQ(opened ? opened->toString() : QString(), address);
    }
    // Without a program folder no file opens, not even one of the current folder.
    EXPECT_FALSE(PageAddress(program + "/pages/uitleg.html", QString()));
}

TEST_F(PageAddressTest, ALinkFollowsTheSameRule) {
    // The link inside the pages folder is refused here too, because its target lies outside the
    // program folder.
    const QList<QPair<QUrl, bool>> cases = {
        {QUrl("https://www.example.org/rekenen"), true},
        {QUrl("http:///zonder-host"), false},
        {QUrl("ftp://example.org/x"), false},
        {QUrl("javascript:alert(1)"), false},
        {QUrl(page), true},
        {QUrl::fromLocalFile(program + "/pages/uitleg.html"), true},
        {QUrl::fromLocalFile(program + "/pages/link.html"), false},
        {QUrl::fromLocalFile(dir.filePath("elders.html")), false},
        {QUrl::fromLocalFile(program + "/lst/start.sh"), false},
        {QUrl(), false},
    };
    for (const auto& [url, may] : cases)
        EXPECT_EQ(MayOpenPage(url, program), may) << url.toString().toStdString();
}
