/*
 * Checks the stored form of a teacher password through three calls: HashTeacherPassword makes it,
 * VerifyTeacherPassword compares a typed text with it, and NeedsRehash tells whether it is still
 * kept as plain text.
 */
#include "foundation/password/TeacherPassword.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(TeacherPassword, HashIsSaltedSelfDescribingAndVerifies) {
    const QString first = HashTeacherPassword("Juf Anja 2026");
    const QString second = HashTeacherPassword("Juf Anja 2026");
    EXPECT_TRUE(first.startsWith("pbkdf2-sha256$"));
    EXPECT_NE(first, second); // fresh salt every time
    EXPECT_FALSE(first.contains("Juf Anja"));
    EXPECT_FALSE(NeedsRehash(first));

    struct Case {
        QString typed;
        bool accepted;
    } cases[] = {
        {"Juf Anja 2026", true}, {"juf anja 2026", false}, {"", false}, {"Juf Anja 2026 ", false}};
    for (const Case& c : cases)
        EXPECT_EQ(VerifyTeacherPassword(c.typed, first), c.accepted) << c.typed.toStdString();
}

TEST(TeacherPassword, EmptyAndDamagedStoredValuesLetNobodyIn) {
    EXPECT_TRUE(HashTeacherPassword("").isEmpty());
    EXPECT_FALSE(VerifyTeacherPassword("", ""));
    EXPECT_FALSE(VerifyTeacherPassword("x", ""));
    // A right prefix alone proves nothing: here and in the next line the part after the last $ is
    // empty, and such a value must be refused, not matched.
    EXPECT_FALSE(VerifyTeacherPassword("x", "pbkdf2-sha256$abc$$"));
    EXPECT_FALSE(VerifyTeacherPassword("x", "pbkdf2-sha256$1000$c2FsdA==$"));
}

TEST(TeacherPassword, PasswordKeptInTheClearIsAcceptedAndMarkedForRehash) {
    EXPECT_TRUE(NeedsRehash("geheim"));
    EXPECT_TRUE(VerifyTeacherPassword("geheim", "geheim"));
    EXPECT_FALSE(VerifyTeacherPassword("Geheim", "geheim"));
    // An empty value is no clear text password, so there is nothing to rehash.
    EXPECT_FALSE(NeedsRehash(""));
}
