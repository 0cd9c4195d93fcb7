#pragma once

#include <QString>

// Setting a clock with the stepping buttons, and the parts of the day.
namespace vnt::clock {

// Five minutes on or back. With carry the hour follows across the full hour (23:55 gives
// 00:00, 00:00 gives 23:55); without it the hour stays (09:55 gives 09:00). The result has
// two-digit hours and minutes.
QString StepTimeUp(const QString& time, bool carry);
QString StepTimeDown(const QString& time, bool carry);

// The stepping buttons by their tags. The analogue clock: 1 "later", 2 "later" fast,
// 3 "vroeger", 4 "vroeger" fast, all five minutes with carry. The 24-hour clock: 1 an hour
// back, 2 an hour on, 3 five minutes back, 4 five minutes on (the hour stays).
QString StepAnalogueClock(const QString& time, int tag);
QString StepDigitalClock(const QString& time, int tag);

// How a held button repeats: the first step comes at once, the second after
// FirstRepeatMs, then every RepeatMs of the button.
inline constexpr int FirstRepeatMs = 350;
// 150 ms for the slow buttons; the fast ones of the analogue clock (tags 2 and 4) 5 ms.
int RepeatMs(bool analogue, int tag);

// The part of the day of a time by its hour: below 6 night (1), to 11 morning (2), to 17
// afternoon (3), from 18 evening (4).
enum DayPart { Night = 1, Morning = 2, Afternoon = 3, Evening = 4 };
int DayPartOfTime(const QString& time);
// "nacht", "ochtend", "middag", "avond"; empty for another number.
QString DayPartName(int part);

} // namespace vnt::clock
