// Dutch time phrases as tables of cases: building and undoing, validity, reading a phrase,
// writing a time, folding, trimming and comparing.
#include "plugins/clock/core/TimePhrases.h"

#include <gtest/gtest.h>

using namespace vnt::clock;

TEST(TimePhrases, WordsAreAddedAndTakenBackOneAtATime) {
    QString words;
    // Every word is stored with a dash behind it, the last one too. The shown phrase has blanks in
    // place of the dashes and therefore ends in a blank, which the parsing functions have to
    // accept.
    for (const char* word : {"5", "voor", "half", "3"})
        words = AddWord(words, word);
    EXPECT_EQ(words, "5-voor-half-3-");
    EXPECT_EQ(ShownPhrase(words), "5 voor half 3 ");
    // Undo drops the last word with its own dash and keeps the dash before it, so that the next
    // word can be added straight on. An empty phrase stays empty.
    const struct {
        const char* before;
        const char* after;
    } undo[] = {
        {"5-voor-half-3-", "5-voor-half-"}, {"half-", ""}, {"", ""}, {"kwart-over-", "kwart-"}};
    for (const auto& c : undo)
        EXPECT_EQ(RemoveLastWord(c.before), c.after) << c.before;
}

TEST(TimePhrases, TwoHourButtonsInARowMakeOneNumber) {
    // The hours 10, 11 and 12 are entered as two presses, which leaves a blank between the digits.
    // Only digits next to each other are joined: in "5 voor half 1 " the 5 and the 1 are parted by
    // words and stay as they are.
    const struct {
        const char* shown;
        const char* joined;
    } cases[] = {{"kwart over 1 2 ", "kwart over 12 "},
                 {"half 1 1 ", "half 11 "},
                 {"1 0 uur ", "10 uur "},
                 {"5 voor half 1 ", "5 voor half 1 "}};
    for (const auto& c : cases)
        EXPECT_EQ(JoinHourDigits(c.shown), c.joined) << c.shown;
}

TEST(TimePhrases, OnlyTheEightFormsAreValid) {
    // A bare hour is valid without "uur", and a blank at the end does no harm. Words that are each
    // known still fail in a wrong order or combination: "kwart" does not go with "half", and "1 2"
    // is refused until its digits are joined.
    const struct {
        const char* phrase;
        bool valid;
    } cases[] = {
        {"5 voor half 3 ", true},
        {"10 over half 12", true},
        {"kwart over 1", true},
        {"10 over 4", true},
        {"kwart voor 9", true},
        {"5 voor 1", true},
        {"half 7", true},
        {"3 uur", true},
        {"12", true},
        {"half over 3", false},
        {"3 half", false},
        {"kwart 3", false},
        {"", false},
        {"uur", false},
        {"1 2", false},
        {"kwart voor half 3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidPhrase(c.phrase), c.valid) << c.phrase;
}

TEST(TimePhrases, APhraseSaysItsTime) {
    // "Half" names the coming hour, so "half 3" is 2:30 and "5 over half 8" is 7:35. Before one
    // o'clock the hour goes back to 12: "half 1" is 12:30 and "5 voor 1" is 12:55. Hours come
    // without a leading zero, minutes with two digits, and a phrase that is not valid gives empty
    // text.
    const struct {
        const char* phrase;
        const char* time;
    } cases[] = {
        {"5 voor half 12", "11:25"}, {"kwart over 12", "12:15"}, {"5 voor 1", "12:55"},
        {"half 1", "12:30"},         {"half 3", "2:30"},         {"10 voor half 3", "2:20"},
        {"3 uur", "3:00"},           {"12 uur", "12:00"},        {"5 over half 8", "7:35"},
        {"10 over half 1", "12:40"}, {"10 over 6", "6:10"},      {"5 over 11", "11:05"},
        {"kwart voor 10", "9:45"},   {"10 voor 2", "1:50"},      {"half over 3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhraseToTime(c.phrase), c.time) << c.phrase;
}

TEST(TimePhrases, ATimeHasItsPhrase) {
    // From twenty past on the phrase counts towards the next hour, so 9:20 becomes "10 voor half
    // 10". Hours are taken on the twelve-hour dial first: 23:35 is 11:35 there, hence "5 over half
    // 12". Minutes that are no multiple of five have no phrase and give empty text.
    const struct {
        const char* time;
        const char* phrase;
    } cases[] = {
        {"3:00", "3 uur"},           {"00:00", "12 uur"},
        {"15:05", "5 over 3"},       {"9:10", "10 over 9"},
        {"9:15", "kwart over 9"},    {"9:20", "10 voor half 10"},
        {"11:25", "5 voor half 12"}, {"12:30", "half 1"},
        {"23:35", "5 over half 12"}, {"2:40", "10 over half 3"},
        {"2:45", "kwart voor 3"},    {"12:50", "10 voor 1"},
        {"12:55", "5 voor 1"},       {"3:07", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeToPhrase(c.time), c.phrase) << c.time;
}

TEST(TimePhrases, FoldingTrimmingAndComparing) {
    // Folding gives two-digit hours from 01 to 12, with hour 0 and an unreadable hour both
    // becoming 12. Trimming keeps the 24-hour value: it drops the leading zero of 09:05, but
    // writes hour 0 as "00", so "0:30" grows to "00:30".
    const struct {
        const char* time;
        const char* folded;
        const char* trimmed;
    } cases[] = {{"15:30", "03:30", "15:30"}, {"0:30", "12:30", "00:30"},
                 {"00:30", "12:30", "00:30"}, {"09:05", "09:05", "9:05"},
                 {"12:00", "12:00", "12:00"}, {"0:00", "12:00", "00:00"},
                 {"x:15", "12:15", "x:15"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FoldTo12Hours(c.time), c.folded) << c.time;
        EXPECT_EQ(TrimTimeText(c.time), c.trimmed) << c.time;
    }
    // The order of the arguments matters. An answer of 12:00 is accepted where 0:00 is expected,
    // but 00:00 is not accepted where 12:00 is expected. Other hours are not folded, so 3:30
    // differs from 15:30; a leading zero makes no difference.
    const struct {
        const char* answer;
        const char* expected;
        bool differ;
    } compare[] = {{"12:00", "0:00", false}, {"12:00", "00:00", false}, {"00:00", "12:00", true},
                   {"09:05", "9:05", false}, {"9:05", "9:50", true},    {"3:30", "15:30", true}};
    for (const auto& c : compare)
        EXPECT_EQ(TimesDiffer(c.answer, c.expected), c.differ) << c.answer << " " << c.expected;
}

TEST(TimePhrases, ATimeOfDayHasHoursToTwentyThreeAndTwoDigitsOfMinutes) {
    // The hour may have one digit but the minutes need two, so "3:5" fails while "3:30" passes.
    // The limits are tried just outside the range, with 24:00 and 3:60.
    const struct {
        const char* text;
        bool time;
    } cases[] = {{"3:30", true},    {"03:30", true}, {"23:55", true}, {"0:00", true},
                 {"24:00", false},  {"3:60", false}, {"3:5", false},  {"", false},
                 {"half 3", false}, {"3.30", false}, {"-1:30", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsClockTime(c.text), c.time) << c.text;
}
