/*
 * Checks where the program finds its folder and how it reads and writes ini files, both through a
 * TXMemIniFile held in memory and through one-shot calls that open a path each time. The main
 * folder is state of the whole process, so a test that sets it clears it again at its end.
 */
#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/XMemIniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

TEST(MainDir, IsTheProgramFolderUnlessSetAndKeepsItsCase) {
    SetMainDir({});
    EXPECT_EQ(MainDir(), QCoreApplication::applicationDirPath());
    SetMainDir("/tmp/School/DemoVntNet3/");
    // The trailing slash is dropped, so callers can append "/name" themselves.
    EXPECT_EQ(MainDir(), "/tmp/School/DemoVntNet3");
    SetMainDir({});
}

TEST(XMemIniFile, BooleansAreTheTextTrue) {
    TXMemIniFile ini;
    ini.setLines({"[reports]", "a=TRUE", "b=FALSE", "c=0", "d=1", "e=yes", "f=True"});
    struct {
        const char* key;
        bool defaultValue;
        bool expected;
    } cases[] = {{"a", false, true},      {"b", true, false},       {"c", true, false},
                 {"d", true, false},      {"e", true, false},       {"f", false, true},
                 {"missing", true, true}, {"missing", false, false}};
    // The default counts only for a missing key. A key that is present reads as true only for the
    // word true in any case, so "1" and "yes" give false even against a default of true.
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadBoolean("Reports", c.key, c.defaultValue), c.expected) << c.key;
    ini.WriteBoolean("reports", "g", true);
    ini.WriteBoolean("reports", "h", false);
    EXPECT_EQ(ini.readString("reports", "g", ""), "true");
    EXPECT_EQ(ini.readString("reports", "h", ""), "false");
}

TEST(OneShotIni, WritesAtOnceAndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("options.ini");
    QString value = "untouched";
    ReadFromIni(path, "options", "canabort", value, "0");
    EXPECT_EQ(value, "0");
    ASSERT_TRUE(WriteToIni(path, "options", "canabort", "1"));
    ASSERT_TRUE(WriteToIni(path, "Options", "EdexPath", "/media/stick"));
    EXPECT_EQ(ReadFromIni(path, "OPTIONS", "CANABORT", "0"), "1");
    EXPECT_EQ(ReadFromIni(path, "options", "edexpath", ""), "/media/stick");
    // The folder "missing" is not created on the way; the write just returns false.
    EXPECT_FALSE(WriteToIni(dir.filePath("missing/options.ini"), "a", "b", "c"));
}

TEST(OneShotIni, RemoteDatabaseNamesOfTheProgramFolder) {
    QTemporaryDir dir;
    SetMainDir(dir.path());
    EXPECT_EQ(ReadRemotePupilsDatabase(), "local");
    EXPECT_EQ(ReadRemoteCentralDatabase(), "clocal");
    ASSERT_TRUE(WriteToIni(dir.filePath("database.ini"), "remotedatabase", "pupils", "Zaxo"));
    EXPECT_EQ(ReadRemotePupilsDatabase(), "Zaxo");
    SetMainDir({});
}
