/*
 * Holds the rules of a list game's run as free functions that keep no state between calls. They
 * serve a run in order: which settings fields apply, how the word list becomes items and how many
 * are taken, what stopping leads to, and how the result and the report lines are made.
 * IsPersonalSum is the one that touches its caller's data, since it moves the current record of
 * the list it searches.
 */
#include "plugins/lists/core/ListRules.h"

#include "foundation/RouteStatus.h"
#include "foundation/XStr.h"
#include "foundation/lists/PList.h"

#include <algorithm>
#include <cmath>

namespace vnt::lists {

namespace {
// Each limit works in one direction only: the minimum when time is taken off, the maximum when
// time is added. An unadapted time passes through unchecked.
constexpr int kMinThinkingTime = 7;
constexpr int kMaxThinkingTime = 300;
// The euro sign: character 128 of the Windows-1252 code page.
const QChar kEuro(0x20AC);
} // namespace

// The comparison is exact, so any other status, an empty one included, counts as practising.
bool IsTestStatus(const QString& status) {
    return status == StatusToetsen;
}

// Screen 3 in practice reads Ex3MaxItems, Ex3PercCorrect and Ex3SkipWordCount. A test reads the
// three Toets fields whatever the screen; with onlyNorm it keeps the Ex3 fields and takes just
// ToetsPercCorrect.
ModeFields ModeSettingFields(int screen, bool testing, bool onlyNorm) {
    if (testing && !onlyNorm)
        return {QStringLiteral("ToetsMaxItems"), QStringLiteral("ToetsPercCorrect"),
                QStringLiteral("ToetsSkipWordCount")};
    const QString prefix = QStringLiteral("Ex%1").arg(screen);
    ModeFields fields{prefix + QStringLiteral("MaxItems"), prefix + QStringLiteral("PercCorrect"),
                      prefix + QStringLiteral("SkipWordCount")};
    if (testing)
        fields.percCorrect = QStringLiteral("ToetsPercCorrect");
    return fields;
}

QString StatusLabelText(bool testing, const QString& firstName) {
    return (testing ? QStringLiteral("Turbostand ") : QStringLiteral("Oefenen ")) + firstName;
}

QString ResultsStatus(bool testing) {
    return testing ? StatusToetsen : StatusOefenen;
}

QString ThinkingTimeField(int screen) {
    return QStringLiteral("Ex%1DenkTijd").arg(screen);
}

// The sign of delta gives the direction, its size the number of steps. With a step of 5, 20
// seconds and delta -3 give 5, raised to 7; 290 seconds and delta 3 give 305, cut to 300.
int AdaptedThinkingTime(int seconds, bool adapt, int delta, int step) {
    if (!adapt || delta == 0)
        return seconds;
    // Widened before abs and the product, because the lowest int has no positive counterpart in
    // int and the product could overflow it.
    const qint64 change = qint64(std::abs(qint64(delta))) * step;
    if (delta < 0)
        return int(std::max<qint64>(seconds - change, kMinThinkingTime));
    return int(std::min<qint64>(seconds + change, kMaxThinkingTime));
}

bool IsUntimed(int denkTijd) {
    return denkTijd <= 0;
}

// Whole seconds count, so 7500 ms of 20 seconds is 7 / 20, or 35 percent. The result is not
// capped: 30 seconds of 20 gives 150.
int ThinkingTimePercent(qint64 elapsedMs, int denkTijd) {
    const qint64 seconds = elapsedMs / 1000;
    if (IsUntimed(denkTijd) || seconds <= 0)
        return 0;
    return int(std::nearbyint(100.0 * double(seconds) / double(denkTijd)));
}

QString ListLetterSymbols(const QString& symbols) {
    // The digits are among the scanner's letters once the settings are read; named here
    // too, so a sum is one word whatever was read before.
    return symbols + kEuro + QStringLiteral("0123456789");
}

QStringList SumItems(const QStringList& words, bool euroForF) {
    QStringList items;
    for (QString word : words) {
        // Comes before the euro step, so "_f_" also becomes a euro sign between blanks, and before
        // the empty test, so a word of underscores alone is dropped.
        word.replace(QLatin1Char('_'), QLatin1Char(' '));
        if (euroForF)
            word.replace(QStringLiteral(" f "), QStringLiteral(" ") + kEuro + QLatin1Char(' '));
        if (!word.trimmed().isEmpty())
            items << word;
    }
    return items;
}

// The smallest limit wins: 15 asked for, 12 in the list and a cap of 10 give 10. A negative
// maxItems ends as 0.
int RunItemCount(int maxItems, int listCount, int cap) {
    int count = std::min(maxItems, listCount);
    if (cap >= 0)
        count = std::min(count, cap);
    return std::max(count, 0);
}

// The order of the tests matters: a finished run is written even when aborting is allowed. Of ten
// items, ten done writes, none done aborts, and four done aborts only with canAbort, otherwise it
// advises.
StopDecision DecideStop(int done, int itemCount, bool canAbort) {
    if (done >= itemCount)
        return StopDecision::WriteAndClose;
    if (done == 0 || canAbort)
        return StopDecision::AbortAndClose;
    return StopDecision::Advise;
}

// One right of 8 is 12.5 and becomes 12, while 3 of 8 is 37.5 and becomes 38. A run without items
// gives 0 instead of a division by zero.
int ResultPercent(int correct, int itemCount) {
    if (itemCount <= 0)
        return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return int(std::nearbyint(100.0 * double(correct) / double(itemCount)));
}

// The norm itself passes, and the percentage is already rounded: 2 of 3 right gives 67 and meets a
// norm of 67.
bool ResultPassed(int percent, int norm) {
    return percent >= norm;
}

QString StoredReport(const QStringList& lines, bool saveWorkReports) {
    if (!saveWorkReports || lines.isEmpty())
        return {};
    // Every line ends with CR LF, the last one too, as the drills write theirs.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString ReportHeader(const QString& exerciseName, const QDate& date) {
    return QStringLiteral("{h}") + exerciseName + QStringLiteral(" - ") +
           date.toString(QStringLiteral("d-M-yyyy"));
}

QString HelpLine(const QString& firstName) {
    return QStringLiteral("{i}") + firstName + QStringLiteral(" vraagt om uitleg van de oefening");
}

QString RightLine(const QString& item, const QString& errors) {
    return item + QLatin1Char(' ') + errors;
}

QString SkippedLine(const QString& item, const QString& errors) {
    return QStringLiteral("{w}") + item + QLatin1Char(' ') + errors +
           QStringLiteral(" (overgeslagen)");
}

QString LateLine(const QString& item) {
    return QStringLiteral("{w}") + item + QStringLiteral(" (buiten de tijd)");
}

QString AbortedLine() {
    return QStringLiteral("{b}Oefening afgebroken!");
}

QStringList NoMistakesNotedLines() {
    return {QStringLiteral("Bij deze oefening heb ik geen fouten genoteerd, omdat "),
            QStringLiteral("het spelelement bij deze oefening daarvoor te groot is. ")};
}

QString AnswerOf(const QString& item) {
    return GetTextBetween(item, QStringLiteral("["), QStringLiteral("]"));
}

// Searches record by record and leaves the list on the match, or on the last record when there is
// none, so a caller that needs its own current record must set it again. An empty list gives
// false.
bool IsPersonalSum(TPList& personalSums, const QString& item) {
    // Normalised as the list itself keeps a sum, so what AddSum stored is found again;
    // blanks at the ends do not count.
    const QString key = personalSums.NormalizeSumStr(item).trimmed();
    for (int record = 0; record < personalSums.RecordCount(); ++record) {
        personalSums.SetRP(record);
        if (personalSums.GetValueAsString(QStringLiteral("SumStr"))
                .trimmed()
                .compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace vnt::lists
