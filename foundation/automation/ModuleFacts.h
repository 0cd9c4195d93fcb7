#pragma once

#include <QList>
#include <QString>

namespace vnt {
class TXStringList;
} // namespace vnt

// What every program knows of the six automation modules: which screen each is, how many
// sums it has, where a pupil's status list lies and which settings fields it reads, and
// when a sum counts as mastered. The plug-ins drill by these facts; the teacher's overview
// and report read the same files and fields by them.
namespace vnt::automation {

// The record layout of a module's status list file (HeaderStatusList).
inline const QString StatusListSchema =
    QStringLiteral("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|");
// The mastery count of a sum: how often in a row it was answered right within the time.
inline const QString CorrectInTimeField = QStringLiteral("CCorrectInTime");

// One module as the tables and files know it.
struct ModuleFacts {
    int page = 0;                // the exercise screen, also the plug-in number
    int totalSumCount = 0;       // the sums of the whole module: divisor of its percentage
    QString statusFilePrefix;    // lst/<prefix><PupilNo>.lst
    QString passedField;         // the settings flag of the module passed (GehaaldField)
    QString percCorrectField;    // ExNNPercCorrect
    QString skipWordCountField;  // ExNNSkipWordCount
    QString sumCorrectNormField; // ExNNSumCorrectNorm
    QString denkTijdField;       // ExNNDenkTijd as the record spells it
};

// The six modules from the smallest sums to the tables: tot 5, tot 10, tot 20, tot 20 over
// het tiental, tot 100, tafels. The teacher's overview and report list them in this order.
const QList<ModuleFacts>& AllModuleFacts();
// The module of a screen; nullptr for a screen that is no automation module.
const ModuleFacts* FindModuleFacts(int page);
bool IsAutomationPage(int page);

// The status list file of a pupil: <programFolder>/lst/<prefix><pupilNo>.lst.
QString StatusListPath(const QString& programFolder, const ModuleFacts& module, int pupilNo);

// A count of a status record (CCorrectInTime, CAangeboden) as a number: empty, as in a
// seeded record, or not a number reads as 0.
int CountValue(const QString& text);
// A sum is mastered when its mastery count (CountValue of CCorrectInTime) reaches the norm.
bool IsMastered(int correctInTime, int norm);
// The mastered records of a status list.
int MasteredCount(const TXStringList& statusList, int norm);

// Percentages of the system: 100 x part / whole rounded to the nearest whole number with
// halves to the even neighbour (12.5 -> 12, 37.5 -> 38); 0 when whole is not above 0.
int RoundPercent(qint64 part, qint64 whole);
// 100 x mastered / the sums of the whole module, rounded; 0 for a list without records.
int MasteryPercent(const TXStringList& statusList, int norm, int totalSumCount);

} // namespace vnt::automation
