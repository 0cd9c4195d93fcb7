#pragma once

#include <QString>

// Dutch time phrases: how the pupil's words make a phrase, which phrases are times, and how
// a phrase, a time and the time a list expects are compared. Times are texts of hours, ":"
// and minutes ("3:30", "14:05", "03:05"); half hours count towards the next hour, so "half 3"
// is 2:30.
namespace vnt::clock {

// --- building a phrase -----------------------------------------------------------------
// The phrase is held as its words, each followed by "-" ("5-voor-half-3-").
QString AddWord(const QString& answerWords, const QString& word);
// The phrase without its last word; empty stays empty.
QString RemoveLastWord(const QString& answerWords);
// The phrase as the pupil reads it: every "-" a blank.
QString ShownPhrase(const QString& answerWords);
// Two hour buttons in a row make one number: "1 0", "1 1" and "1 2" become "10", "11", "12".
QString JoinHourDigits(QString phrase);

// --- reading a phrase ------------------------------------------------------------------
// Whether the phrase, without "uur", is one of the eight forms ("x voor half x", "half x",
// "x", ...) with the numbers 1 to 12 in the places of x.
bool IsValidPhrase(const QString& phrase);
// The time a phrase says ("5 voor half 12" gives 11:25, "3 uur" 3:00); empty when it says
// none.
QString PhraseToTime(const QString& phrase);
// The phrase of a time on a twelve-hour clock face; empty for minutes that are no multiple
// of five.
QString TimeToPhrase(const QString& time);

// --- comparing times -------------------------------------------------------------------
// The hour taken to 1 to 12 and written with two digits, the minutes as they were
// ("15:30" gives "03:30", "0:05" gives "12:05").
QString FoldTo12Hours(const QString& time);
// Without leading zeros, but "00" before a bare ":" ("09:05" gives "9:05", "00:30" stays).
QString TrimTimeText(const QString& time);
// Whether an answer time and an expected time differ: their trimmed texts, except that
// "12:00" answers an expected "00:00" or "0:00" (twelve o'clock on a clock face).
bool TimesDiffer(const QString& answer, const QString& expected);

// --- times of a list -------------------------------------------------------------------
// Whether the text is a time of day: hours 0 to 23 with one or two digits, ":" and two
// digits of minutes 0 to 59.
bool IsClockTime(const QString& time);
// Hours and minutes of a time; 0 where not a number.
int HourOf(const QString& time);
int MinuteOf(const QString& time);

} // namespace vnt::clock
