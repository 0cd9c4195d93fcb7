/*
 * Moves a clock's time text in steps of five minutes and sorts times into parts of the day. The
 * button functions only choose a direction and whether the hour follows; StepTimeUp and
 * StepTimeDown read hour and minute from the text and write it again, so one result can go
 * straight into the next step.
 */
#include "plugins/clock/core/ClockSetting.h"

#include "foundation/XStr.h"
#include "plugins/clock/core/TimePhrases.h"

namespace vnt::clock {

namespace {
// Keeps the last two characters: 5 gives "005" and then "05", 12 gives "0012" and then "12".
QString TwoDigits(int value) {
    return GetRightStr(QStringLiteral("00") + QString::number(value), 2);
}

QString JoinTime(int hour, int minute) {
    return TwoDigits(hour) + QLatin1Char(':') + TwoDigits(minute);
}
} // namespace

QString StepTimeUp(const QString& time, bool carry) {
    int hour = HourOf(time);
    int minute = MinuteOf(time);
    if (minute + 5 < 60) {
        minute += 5;
    } else {
        // Minutes between the fives keep their distance: 09:58 with carry gives 10:03.
        minute = minute + 5 - 60;
        if (carry)
            hour = hour + 1 == 24 ? 0 : hour + 1;
    }
    return JoinTime(hour, minute);
}

QString StepTimeDown(const QString& time, bool carry) {
    int hour = HourOf(time);
    int minute = MinuteOf(time);
    if (minute - 5 >= 0) {
        minute -= 5;
    } else {
        // The same as taking 5 off and adding 60: minute 2 becomes 57.
        minute += 55;
        if (carry)
            hour = hour - 1 == -1 ? 23 : hour - 1;
    }
    return JoinTime(hour, minute);
}

QString StepAnalogueClock(const QString& time, int tag) {
    if (tag == 1 || tag == 2)
        return StepTimeUp(time, true);
    if (tag == 3 || tag == 4)
        return StepTimeDown(time, true);
    // An unknown tag leaves the time as it is.
    return time;
}

QString StepDigitalClock(const QString& time, int tag) {
    QString result = time;
    switch (tag) {
    case 1:
    case 2:
        // An hour is twelve steps of five minutes with carry.
        for (int step = 0; step < 12; ++step)
            result = tag == 1 ? StepTimeDown(result, true) : StepTimeUp(result, true);
        return result;
    case 3:
        return StepTimeDown(result, false);
    case 4:
        return StepTimeUp(result, false);
    default:
        return result;
    }
}

int RepeatMs(bool analogue, int tag) {
    return analogue && (tag == 2 || tag == 4) ? 5 : 150;
}

// A text without a readable hour counts as hour 0 and so as night.
int DayPartOfTime(const QString& time) {
    const int hour = HourOf(time);
    if (hour < 6)
        return Night;
    if (hour < 12)
        return Morning;
    if (hour < 18)
        return Afternoon;
    return Evening;
}

QString DayPartName(int part) {
    switch (part) {
    case Night:
        return QStringLiteral("nacht");
    case Morning:
        return QStringLiteral("ochtend");
    case Afternoon:
        return QStringLiteral("middag");
    case Evening:
        return QStringLiteral("avond");
    default:
        return {};
    }
}

} // namespace vnt::clock
