/*
 * Follows a colour from script text to the screen: a name or number becomes a TColor, a TColor
 * becomes a QColor, and a background colour picks black or white text. Text that is no colour ends
 * in a ScriptError from StringToColor, but in a plain false from IdentToColor.
 */
#include "engine/core/Colors.h"
#include "engine/script/ScriptError.h"

#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Red sits in the lowest byte and blue in the third: 8874065 is 0x876851, so red 0x51, green 0x68,
// blue 0x87.
TEST(Colors, BgrNumbersBecomeQColors) {
    EXPECT_EQ(colorFromBgr(0x0069D200), QColor(0x00, 0xD2, 0x69));
    EXPECT_EQ(colorFromBgr(0x0055BFD4), QColor(0xD4, 0xBF, 0x55));
    EXPECT_EQ(colorFromBgr(clRed), QColor(Qt::red));
    EXPECT_EQ(colorFromBgr(clBlue), QColor(Qt::blue));
    EXPECT_EQ(colorFromBgr(8874065), QColor(0x51, 0x68, 0x87));
    EXPECT_EQ(colorFromBgr(clBtnFace), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(colorFromBgr(clWindowText), QColor(Qt::black));
    EXPECT_EQ(colorFromBgr(clNone).alpha(), 0);
}

TEST(Colors, NamesAndNumbersAsScriptsWriteThem) {
    struct Case {
        const char* text;
        TColor color;
    } cases[] = {
        {"clGreen", clGreen},     {"CLGREEN", clGreen},     {"clBtnFace", clBtnFace},
        {"$0069D200", 0x69D200},  {"$69d200", 0x69D200},    {"52428", 52428},
        {"$FF00000F", clBtnFace}, {"-16777201", clBtnFace}, {"0", clBlack},
    };
    // -16777201 is $FF00000F read as a signed 32-bit number, so both rows give clBtnFace.
    for (const Case& c : cases)
        EXPECT_EQ(StringToColor(QString::fromLatin1(c.text)), c.color) << c.text;
    for (const char* bad : {"groen", "", "$", "$1234567890", "12x", "cl Green"})
        EXPECT_THROW(StringToColor(QString::fromLatin1(bad)), ScriptError) << bad;
    TColor color = clBlack;
    EXPECT_FALSE(IdentToColor("clGroen", color));
    EXPECT_TRUE(IdentToColor("clyellow", color));
    EXPECT_EQ(color, clYellow);
}

TEST(Colors, TextTakesTheColourThatReadsBetterOnItsBackground) {
    EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(clGreen, clBlack), ContrastRatio(clBlack, clGreen), 1e-9);
    const struct {
        TColor back;
        TColor text;
    } cases[] = {
        {clWhite, clBlack}, {clYellow, clBlack}, {clSilver, clBlack},
        {clGreen, clWhite}, {clNavy, clWhite},   {clRed, clBlack},
    };
    // On clRed black reaches about 5.25 and white only about 4.0, so black is chosen and clears
    // 4.5.
    for (const auto& c : cases) {
        EXPECT_EQ(ReadableTextColour(c.back), c.text) << std::hex << c.back;
        EXPECT_GE(ContrastRatio(c.back, ReadableTextColour(c.back)), 4.5) << std::hex << c.back;
    }
}

} // namespace
