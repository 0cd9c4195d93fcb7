/*
 * Pins down how ini text is read, edited in memory and saved. Some tests feed lines straight in
 * and compare the resulting lines; others go through a temporary folder and compare exact bytes
 * after updateFile(), because line ends and encoding show only there.
 */
#include "platform/ini/MemIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {
// A file that can't be opened gives the same empty result as an empty file.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function, and on failure it leaves only this helper; the calling test
// runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(MemIniFile, FindsSectionsAndKeysWithoutRegardToCase) {
    MemIniFile ini;
    // Options stands here twice in different case. Both parts must act as one section: "extra"
    // from the second is found beside "minspeedcorrect" from the first. Blanks around a key, a
    // value or a whole line do not count.
    ini.setLines({"[Options]", "MinSpeedCorrect = 3", "  flyinginfo=true  ", "; a note",
                  "[Server Parameters]", "Server Port=12005", "[options]", "extra=1"});
    struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"options", "minspeedcorrect", "3"},
        {"OPTIONS", "FlyingInfo", "true"},
        {"server parameters", "server port", "12005"},
        {"options", "extra", "1"},
        {"options", "missing", "def"},
        {"nosuch", "minspeedcorrect", "def"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "def"), c.expected) << c.section << c.key;
    EXPECT_EQ(ini.readInteger("options", "minspeedcorrect", 0), 3);
    // The stored text is "true", so the caller's default 7 comes back instead of 0.
    EXPECT_EQ(ini.readInteger("options", "flyinginfo", 7), 7); // not a number
    EXPECT_TRUE(ini.sectionExists("SERVER PARAMETERS"));
    EXPECT_TRUE(ini.valueExists("Options", "FLYINGINFO"));
    EXPECT_FALSE(ini.valueExists("Options", "; a note"));
}

TEST(MemIniFile, KeepsOrderAndSpellingAndWritesCrlfWindows1252) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vnt.ini");
    // The first section ends its lines with CRLF, the second with a bare LF; saving must bring
    // both to CRLF.
    writeBytes(path, "[Reports]\r\nSavePSums=true\r\n\r\n[Options]\nZeta=1\nAlpha=2\n");
    MemIniFile ini(path);
    ini.writeString("reports", "savepsums", "false"); // existing key keeps its spelling
    // In Windows-1252 the e with accent is byte E9 and the euro sign byte 80. The last character
    // has no place in that code page and is saved as "?".
    ini.writeString("options", "Middle", "caf\u00e9 \u20ac5 \u4e2d");
    ini.writeString("diploma", "handtekeningleerkracht", "Juf");
    EXPECT_EQ(ini.sections(), QStringList({"Reports", "Options", "diploma"}));
    EXPECT_EQ(ini.keys("OPTIONS"), QStringList({"Zeta", "Alpha", "Middle"}));
    ASSERT_TRUE(ini.updateFile());
    // The literal is broken after \x80 because a hex escape takes in every hex digit that follows;
    // joined up, the 5 would become part of it.
    EXPECT_EQ(readBytes(path), QByteArray("[Reports]\r\nSavePSums=false\r\n\r\n"
                                          "[Options]\r\nZeta=1\r\nAlpha=2\r\nMiddle=caf\xe9 \x80"
                                          "5 ?\r\n\r\n"
                                          "[diploma]\r\nhandtekeningleerkracht=Juf\r\n\r\n"));
    MemIniFile again(path);
    EXPECT_EQ(again.readString("Options", "middle", ""), "caf\u00e9 \u20ac5 ?");
}

TEST(MemIniFile, MissingFileReadsEmptyAndUnwritableFileReportsFailure) {
    QTemporaryDir dir;
    MemIniFile missing(dir.filePath("none.ini"));
    EXPECT_TRUE(missing.sections().isEmpty());
    EXPECT_EQ(missing.readString("a", "b", "x"), "x");
    // Opening and reading must not create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.ini")));

    // The parent folders do not exist. The edit in memory goes ahead, and the failure comes out at
    // updateFile().
    MemIniFile nowhere(dir.filePath("no/such/folder/x.ini"));
    nowhere.writeString("a", "b", "c");
    EXPECT_FALSE(nowhere.updateFile());
}

TEST(MemIniFile, ASectionWithoutANameKeepsItsKeys) {
    MemIniFile ini;
    ini.setLines({"[a]", "k=1", "[]", "x=2"});
    // The bare "[]" has to be written: without it x=2 would land in section a at the next read,
    // which is what the second object checks.
    EXPECT_EQ(ini.lines(), QStringList({"[a]", "k=1", "", "[]", "x=2", ""}));
    MemIniFile again;
    again.setLines(ini.lines());
    EXPECT_EQ(again.readString("a", "x", "-"), "-");
    EXPECT_EQ(again.readString("", "x", "-"), "2");

    MemIniFile written;
    written.setLines({"[a]", "k=1"});
    // With no nameless section yet, the key gets a "[]" of its own at the end and does not join
    // section a.
    written.writeString("", "y", "3");
    EXPECT_EQ(written.lines(), QStringList({"[a]", "k=1", "", "[]", "y=3", ""}));
}

TEST(MemIniFile, EditsAndDuplicates) {
    MemIniFile ini;
    ini.setLines({"top=1", "[a]", "k=1", "K=2", "other=3", "[b]", "x=y"});
    EXPECT_EQ(ini.readString("a", "k", ""), "2"); // the last of duplicate keys wins
    EXPECT_EQ(ini.keys("a"), QStringList({"k", "other"}));
    EXPECT_EQ(ini.readString("", "top", ""), "1"); // lines before the first section
    // Removes both k=1 and K=2. Were only the last one deleted, the older value would come back to
    // life.
    ini.deleteKey("A", "K");
    ini.eraseSection("B");
    ini.writeBool("a", "flag", true);
    EXPECT_TRUE(ini.readBool("a", "flag", false));
    // "other" holds 3: a number other than zero reads as true, though writeBool itself writes 1.
    EXPECT_TRUE(ini.readBool("a", "other", false));
    EXPECT_EQ(ini.lines(), QStringList({"top=1", "", "[a]", "other=3", "flag=1", ""}));
}
