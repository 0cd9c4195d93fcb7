/*
 * Writes small .fon files to a temporary folder and checks the global strings ReadFonemStrings
 * fills from them. Each string has a blank before, between and after its words, and a missing file
 * leaves its string empty.
 */
#include "engine/core/Fonems.h"
#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

TEST(Fonems, ReadsEachFileIntoItsListAndCutsAt125) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sixty times "sch" with its blanks would take 241 characters, well past FonemStrMax.
    QStringList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << "sch";
    ASSERT_TRUE(writeWin1252Lines(dir.filePath("consonan.fon"), sixty));
    ASSERT_TRUE(writeWin1252Lines(dir.filePath("vowels.fon"),
                                  {"aa", "ee", QString::fromUtf8("\u00e9\u00e9")}));
    // userdef.fon is missing.
    UserDefStr = "stale";

    ReadFonemStrings(dir.path());
    EXPECT_EQ(ConsonantStr.size(), FonemStrMax);
    EXPECT_TRUE(ConsonantStr.startsWith(" sch sch "));
    EXPECT_EQ(VowelStr, QString::fromUtf8(" aa ee \u00e9\u00e9 "));
    EXPECT_TRUE(UserDefStr.isEmpty());
}

TEST(Fonems, ReadsFromTheProgramFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeWin1252Lines(dir.filePath("userdef.fon"), {"ui", "eu"}));
    SetMainDir(dir.path());
    ReadFonemStrings();
    // The main folder is global, so it is put back before the temporary one disappears.
    SetMainDir({});
    EXPECT_TRUE(ConsonantStr.isEmpty());
    EXPECT_TRUE(VowelStr.isEmpty());
    EXPECT_EQ(UserDefStr, " ui eu ");
}
