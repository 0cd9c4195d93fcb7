#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vnt {
class TPList;
}

// The rules every list exercise shares, without widgets or tables: the settings of the
// mode, the thinking time, the items of a sum list, the item count, the Stop decision,
// the results figures and the work report lines. The games add only their own rules.
namespace vnt::lists {

// Whether the status is the test status; compared as written, so "toetsen" practises.
bool IsTestStatus(const QString& status);

// The settings record fields a screen reads in the mode: "Ex<screen>MaxItems" and so on
// in practice, the "Toets" fields in a test; with onlyNorm a test reads only
// "ToetsPercCorrect" and keeps the screen's item count and tries.
struct ModeFields {
    QString maxItems;
    QString percCorrect;
    QString skipWordCount;
};
ModeFields ModeSettingFields(int screen, bool testing, bool onlyNorm = false);
// "Oefenen " or "Turbostand " and the first name.
QString StatusLabelText(bool testing, const QString& firstName);
// "Toetsen" or "Oefenen", as the results row keeps the mode.
QString ResultsStatus(bool testing);

// The field "Ex<screen>DenkTijd" that holds a screen's own thinking time.
QString ThinkingTimeField(int screen);
// The pupil's adjustment of a thinking time in seconds: delta steps of step seconds down
// (not below 7) or up (not above 300), only when the program adapts thinking times.
int AdaptedThinkingTime(int seconds, bool adapt, int delta, int step);
// How far the thinking time has run, in percent (not capped); 0 while less than a whole
// second has passed. A thinking time of 0 or less means the item has no time limit, so
// the result is then always 0 and nothing divides by it.
int ThinkingTimePercent(qint64 elapsedMs, int denkTijd);
bool IsUntimed(int denkTijd);

// The letters a sum line is made of besides the word scanner's own, so one line with its
// answer slot is one word; ListLetterSymbols adds the euro sign and the digits.
QString ListLetterSymbols(const QString& symbols);
// The items of a list from the scanner's words: every "_" a blank, words of blanks only
// dropped. With euroForF a lone "f" between blanks becomes the euro sign.
QStringList SumItems(const QStringList& words, bool euroForF = false);

// The items a run has: the smaller of the setting and the list, and never above cap when
// a cap is given (cap < 0: none). Never negative.
int RunItemCount(int maxItems, int listCount, int cap = -1);

// What Stop does: all items done writes the row and closes; nothing done yet, or aborting
// allowed, marks the run aborted, writes and closes; otherwise the pupil is advised.
enum class StopDecision { WriteAndClose, AbortAndClose, Advise };
StopDecision DecideStop(int done, int itemCount, bool canAbort);

// 100 x correct / item count, halves to the even neighbour; 0 without items.
int ResultPercent(int correct, int itemCount);
bool ResultPassed(int percent, int norm);
// The stored report: every line followed by CR LF when reports are kept, else empty.
QString StoredReport(const QStringList& lines, bool saveWorkReports);

// --- work report lines -----------------------------------------------------------------
QString ReportHeader(const QString& exerciseName, const QDate& date);
QString HelpLine(const QString& firstName);
QString RightLine(const QString& item, const QString& errors);
QString SkippedLine(const QString& item, const QString& errors);
QString LateLine(const QString& item);
QString AbortedLine();
// The two lines of a game whose play is too free to note mistakes in.
QStringList NoMistakesNotedLines();

// --- items -----------------------------------------------------------------------------
// The text between "[" and "]" of an item: its answer (or missing part).
QString AnswerOf(const QString& item);
// Whether the item, without its bracketed part and with double blanks made single, is one
// of the pupil's personal sums (the list's current record moves).
bool IsPersonalSum(TPList& personalSums, const QString& item);

} // namespace vnt::lists
