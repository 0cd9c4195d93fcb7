#pragma once

#include <QString>
#include <QStringList>

namespace vnt::automation {

// What makes one automation module: its screen, its texts, the set of sums it drills and
// the names of its settings in the pupil's settings record. One frame serves every
// module; a module is only this description.
struct AutomationModule {
    int page = 0;                // the exercise screen, also the plug-in number
    QString title;               // ModuleTitel, used in balloon and report texts
    int totalSumCount = 0;       // the sums of the whole module: divisor of its percentage
    QString statusFilePrefix;    // lst/<prefix><PupilNo>.lst
    QString passedField;         // GehaaldField
    QString percCorrectField;    // ExNNPercCorrect
    QString skipWordCountField;  // ExNNSkipWordCount
    QString sumCorrectNormField; // ExNNSumCorrectNorm
    QString denkTijdField;       // ExNNDenkTijd as the record spells it
    QString testStartText;       // the start balloon of a test
    QString helpText;            // HelpStr
};

// The start balloon of a practice session, the same in every addition module.
extern const QString PracticeStartText;

// The module of a screen; nullptr for a screen that is no automation module.
const AutomationModule* findAutomationModule(int page);

// The status list file of a pupil: <programFolder>/lst/<prefix><pupilNo>.lst.
QString statusListFileName(const QString& programFolder, const AutomationModule& module,
                           int pupilNo);

// The sums of a module's mastery matrix, as sum-list lines "a + b = [c]", in the order the
// matrix shows them (row by row). They are also the seed of the module's starter sum list.
// Empty for a module whose matrix is not a fixed set of addition and subtraction sums.
QStringList defaultSumSet(int page);

} // namespace vnt::automation
