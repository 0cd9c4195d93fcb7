/*
 * Converts between spoken Dutch times and clock texts, and compares times. The pupil's words are
 * collected in one string with "-" after each word; ShownPhrase makes it readable, JoinHourDigits
 * mends split hours, IsValidPhrase checks the form and PhraseToTime looks up the time. Phrases do
 * not tell morning from afternoon, so a caller folds both times to 12 hours before TimesDiffer
 * compares them.
 */
#include "plugins/clock/core/TimePhrases.h"

#include "foundation/XStr.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace vnt::clock {

namespace {

// A phrase with its last word, the hour, replaced by x. The minutes are text, so "05" keeps its
// zero when it is put behind the colon.
struct PhraseEntry {
    const char* pattern;
    const char* minutes;
    bool sameHour; // "over" the hour itself; the others count towards the next hour
};

// In the order they are tried.
constexpr std::array<PhraseEntry, 11> kPhrases{{
    {"5 voor half x", "25", false},
    {"10 voor half x", "20", false},
    {"5 over half x", "35", false},
    {"10 over half x", "40", false},
    {"kwart over x", "15", true},
    {"10 over x", "10", true},
    {"5 over x", "05", true},
    {"kwart voor x", "45", false},
    {"10 voor x", "50", false},
    {"5 voor x", "55", false},
    {"half x", "30", false},
}};

// Here x stands for any number from 1 to 12, in the minutes too, so more phrases pass than
// kPhrases can turn into a time. The bare "x" is a full hour, as "uur" is removed before the
// comparison.
constexpr std::array<const char*, 8> kValidForms{
    "x voor half x", "x over half x", "kwart over x", "x over x",
    "kwart voor x",  "x voor x",      "half x",       "x",
};

QString WithoutUur(const QString& phrase) {
    QString text = phrase;
    text.remove(QStringLiteral("uur"));
    return text.trimmed();
}

// Text that is no number gives 0, which FoldTo12Hours turns into 12 and HourOf passes on as hour
// 0.
int NumberOr0(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// The word must not contain "-" itself, or RemoveLastWord would take it for two words.
QString AddWord(const QString& answerWords, const QString& word) {
    return answerWords + word + QLatin1Char('-');
}

QString RemoveLastWord(const QString& answerWords) {
    if (answerWords.isEmpty() || answerWords.count(QLatin1Char('-')) <= 1)
        return {};
    // The "-" that ends the word before the last one.
    const int cut = answerWords.lastIndexOf(QLatin1Char('-'), answerWords.size() - 2);
    return cut < 0 ? QString() : answerWords.left(cut + 1);
}

QString ShownPhrase(const QString& answerWords) {
    QString shown = answerWords;
    shown.replace(QLatin1Char('-'), QLatin1Char(' '));
    return shown;
}

QString JoinHourDigits(QString phrase) {
    phrase.replace(QStringLiteral("1 0"), QStringLiteral("10"));
    phrase.replace(QStringLiteral("1 1"), QStringLiteral("11"));
    phrase.replace(QStringLiteral("1 2"), QStringLiteral("12"));
    return phrase;
}

// "10 over half 8" becomes "x over half x" and is accepted. A number above 12 falls apart, "13"
// into "xx", and matches no form.
bool IsValidPhrase(const QString& phrase) {
    QString form = WithoutUur(phrase);
    // The longer numbers first, so "12" is one x and not "1" and "2".
    for (int n = 12; n >= 1; --n)
        form.replace(QString::number(n), QStringLiteral("x"));
    for (const char* valid : kValidForms)
        if (form == QLatin1String(valid))
            return true;
    return false;
}

QString PhraseToTime(const QString& phrase) {
    const QString text = WithoutUur(phrase);
    // Without "uur", one or two characters can only be a bare hour: "10 uur" gives "10:00".
    if (text.size() <= 2)
        return text.isEmpty() ? QString() : text + QStringLiteral(":00");
    // The last blank splits off the hour: "5 voor half 8" gives the hour 8 and the key "5 voor
    // half x", and so 7:25. The hour gets no leading zero, which TimesDiffer allows for.
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 1)
        return {};
    const QString hourWord = text.mid(blank + 1).trimmed();
    const QString key = text.left(blank) + QStringLiteral(" x");
    for (const PhraseEntry& entry : kPhrases) {
        if (key != QLatin1String(entry.pattern))
            continue;
        const QString minutes = QString::fromLatin1(entry.minutes);
        if (entry.sameHour)
            return hourWord + QLatin1Char(':') + minutes;
        // Towards the next hour: "half 1" is 12:30.
        const int hour = hourWord == QLatin1String("1") ? 13 : NumberOr0(hourWord);
        return QString::number(hour - 1) + QLatin1Char(':') + minutes;
    }
    return {};
}

// From 20 minutes past, the phrase names the coming hour: 14:35 folds to 02:35 and gives "5 over
// half 3", and 12:30 gives "half 1". Minutes that are no multiple of five have no phrase and give
// an empty text.
QString TimeToPhrase(const QString& time) {
    const QString folded = FoldTo12Hours(time);
    const int h = HourOf(folded);
    const int next = h == 12 ? 1 : h + 1;
    const QString hour = QString::number(h);
    const QString nextHour = QString::number(next);
    switch (MinuteOf(folded)) {
    case 0:
        return hour + QStringLiteral(" uur");
    case 5:
        return QStringLiteral("5 over ") + hour;
    case 10:
        return QStringLiteral("10 over ") + hour;
    case 15:
        return QStringLiteral("kwart over ") + hour;
    case 20:
        return QStringLiteral("10 voor half ") + nextHour;
    case 25:
        return QStringLiteral("5 voor half ") + nextHour;
    case 30:
        return QStringLiteral("half ") + nextHour;
    case 35:
        return QStringLiteral("5 over half ") + nextHour;
    case 40:
        return QStringLiteral("10 over half ") + nextHour;
    case 45:
        return QStringLiteral("kwart voor ") + nextHour;
    case 50:
        return QStringLiteral("10 voor ") + nextHour;
    case 55:
        return QStringLiteral("5 voor ") + nextHour;
    default:
        return {};
    }
}

// Hours 13 to 23 become 1 to 11 and 0 becomes 12, so "14:05" gives "02:05" and "0:30" gives
// "12:30". The minutes are passed on as text.
QString FoldTo12Hours(const QString& time) {
    QString hourText = time;
    QString minutes;
    SplitStrAtChar(time, QStringLiteral(":"), hourText, minutes);
    int hour = NumberOr0(hourText);
    if (hour > 12)
        hour -= 12;
    if (hour == 0)
        hour = 12;
    return GetRightStr(QStringLiteral("00") + QString::number(hour), 2) + QLatin1Char(':') +
           minutes;
}

// Makes different spellings equal: "08:05" gives "8:05", while "0:15" and "00:15" both shrink to
// ":15" and get "00" back.
QString TrimTimeText(const QString& time) {
    QString rest = time;
    while (rest.startsWith(QLatin1Char('0')))
        rest.remove(0, 1);
    if (rest.startsWith(QLatin1Char(':')))
        rest.prepend(QStringLiteral("00"));
    return rest;
}

// Works one way only: the answer 12:00 is accepted for midnight, but 00:00 is not accepted where
// 12:00 is expected.
bool TimesDiffer(const QString& answer, const QString& expected) {
    if (answer == QLatin1String("12:00") &&
        (expected == QLatin1String("00:00") || expected == QLatin1String("0:00")))
        return false;
    return TrimTimeText(answer) != TrimTimeText(expected);
}

// The pattern fixes the number of digits and the comparisons the range: "8:05" passes, "8:5" and
// "24:00" do not.
bool IsClockTime(const QString& time) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    const QRegularExpressionMatch match = form.match(time);
    return match.hasMatch() && match.captured(1).toInt() <= 23 && match.captured(2).toInt() <= 59;
}

int HourOf(const QString& time) {
    return NumberOr0(time.section(QLatin1Char(':'), 0, 0));
}

// A text without a colon has minute 0, while HourOf reads the same text as the hour: "8" is 8 and
// 0.
int MinuteOf(const QString& time) {
    return time.contains(QLatin1Char(':')) ? NumberOr0(time.section(QLatin1Char(':'), 1, 1)) : 0;
}

} // namespace vnt::clock
