// Setting the clocks: five-minute steps with and without carry, the buttons of both
// setting pages, how a held button repeats, and the parts of the day.
#include "plugins/clock/core/ClockSetting.h"

#include <gtest/gtest.h>

using namespace vnt::clock;

// Steps run over the whole time text. With carry a step past the hour moves the hour too, and
// 23:55 wraps to 00:00. Without carry only the minutes turn round, so 09:55 up gives 09:00 and
// 00:00 down gives 00:55. The result has two-digit hours even for "9:50", and text that is no time
// counts as 00:00, which is why "x" steps up to 00:05.
TEST(ClockSetting, FiveMinuteStepsWithAndWithoutCarry) {
    const struct {
        const char* time;
        bool up, carry;
        const char* result;
    } cases[] = {
        {"09:55", true, true, "10:00"},  {"23:55", true, true, "00:00"},
        {"09:55", true, false, "09:00"}, {"9:50", true, true, "09:55"},
        {"00:00", false, true, "23:55"}, {"00:00", false, false, "00:55"},
        {"10:05", false, true, "10:00"}, {"x", true, true, "00:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.up ? StepTimeUp(c.time, c.carry) : StepTimeDown(c.time, c.carry), c.result)
            << c.time << c.up << c.carry;
}

TEST(ClockSetting, TheButtonsOfBothSettingPages) {
    const struct {
        bool analogue;
        // The same tag means something else on each page. Analogue: 1 and 2 step five minutes up,
        // 3 and 4 five minutes down, all with carry. Digital: 1 and 2 take the hour down and up, 3
        // and 4 take the minutes down and up without carry.
        int tag;
        const char* time;
        const char* result;
    } cases[] = {
        {true, 1, "03:55", "04:00"},  {true, 2, "11:55", "12:00"},  {true, 3, "04:00", "03:55"},
        {true, 4, "00:00", "23:55"},  {false, 1, "00:30", "23:30"}, {false, 2, "23:30", "00:30"},
        {false, 3, "14:00", "14:55"}, {false, 4, "14:55", "14:00"}, {false, 2, "09:55", "10:55"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.analogue ? StepAnalogueClock(c.time, c.tag) : StepDigitalClock(c.time, c.tag),
                  c.result)
            << c.analogue << c.tag << c.time;
}

TEST(ClockSetting, HoldingTheMinuteButtonsNeverChangesTheHour) {
    QString up = "16:00";
    QString down = "16:00";
    // Twelve steps go once round the hour, so forty pass its edge several times in both
    // directions. Down wraps at once, from 16:00 to 16:55.
    for (int step = 0; step < 40; ++step) {
        up = StepDigitalClock(up, 4);
        down = StepDigitalClock(down, 3);
        ASSERT_TRUE(up.startsWith("16:")) << up.toStdString();
        ASSERT_TRUE(down.startsWith("16:")) << down.toStdString();
    }
}

TEST(ClockSetting, HeldButtonsRepeatSlowOrFast) {
    EXPECT_EQ(FirstRepeatMs, 350);
    const struct {
        // On the analogue page tags 2 and 4 make the same steps as 1 and 3 but repeat every 5 ms
        // instead of 150.
        bool analogue;
        int tag;
        int ms;
    } cases[] = {{true, 1, 150},  {true, 2, 5},    {true, 3, 150}, {true, 4, 5},
                 {false, 1, 150}, {false, 2, 150}, {false, 4, 150}};
    for (const auto& c : cases)
        EXPECT_EQ(RepeatMs(c.analogue, c.tag), c.ms) << c.analogue << c.tag;
}

TEST(ClockSetting, PartsOfTheDayByTheHour) {
    // Each part is tried at its first hour and at its last five-minute step, so a limit moved by
    // an hour either way fails.
    const struct {
        const char* time;
        int part;
        const char* name;
    } cases[] = {{"0:00", Night, "nacht"},       {"5:55", Night, "nacht"},
                 {"6:00", Morning, "ochtend"},   {"11:55", Morning, "ochtend"},
                 {"12:00", Afternoon, "middag"}, {"17:55", Afternoon, "middag"},
                 {"18:00", Evening, "avond"},    {"23:55", Evening, "avond"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DayPartOfTime(c.time), c.part) << c.time;
        EXPECT_EQ(DayPartName(c.part), c.name) << c.time;
    }
}
