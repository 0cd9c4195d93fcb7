/*
 * Keeps the fixed table of automation modules and computes mastery from a pupil's status list. A
 * caller finds the module by its screen, builds the list path from it, loads the list elsewhere
 * and passes it in with the norm and the module's sum count. The counting goes from text to number
 * to norm test to rounded percentage, each step in its own function.
 */
#include "foundation/automation/ModuleFacts.h"

#include "foundation/lists/XStringList.h"

#include <cmath>

namespace vnt::automation {

namespace {

// Page 44 gives "Ex44PercCorrect" and page 5 "Ex5PercCorrect", without padding. The spelling of
// the last field differs per module, so it is passed in. The values fill ModuleFacts by position
// and must follow its member order.
ModuleFacts module(int page, int total, const QString& prefix, const QString& passed,
                   const QString& denkTijdSpelling) {
    const QString ex = QStringLiteral("Ex%1").arg(page);
    return {page,
            total,
            prefix,
            passed,
            ex + QStringLiteral("PercCorrect"),
            ex + QStringLiteral("SkipWordCount"),
            ex + QStringLiteral("SumCorrectNorm"),
            ex + denkTijdSpelling};
}

} // namespace

const QList<ModuleFacts>& AllModuleFacts() {
    // Built once at the first call and constant after that, so the pointers FindModuleFacts hands
    // out stay valid.
    static const QList<ModuleFacts> modules = {
        module(44, 42, QStringLiteral("sltot5"), QStringLiteral("Tot5Gehaald"),
               QStringLiteral("Denktijd")),
        module(39, 132, QStringLiteral("sltot10"), QStringLiteral("Tot10Gehaald"),
               QStringLiteral("Denktijd")),
        module(40, 100, QStringLiteral("sltot20"), QStringLiteral("Tot20Gehaald"),
               QStringLiteral("DenkTijd")),
        module(41, 72, QStringLiteral("slover10"), QStringLiteral("Tot20Over10Gehaald"),
               QStringLiteral("Denktijd")),
        module(45, 100, QStringLiteral("sltot100"), QStringLiteral("Tot100Gehaald"),
               QStringLiteral("DenkTijd")),
        module(5, 121, QStringLiteral("sltom"), QStringLiteral("TafelsGehaald"),
               QStringLiteral("Denktijd")),
    };
    return modules;
}

const ModuleFacts* FindModuleFacts(int page) {
    for (const ModuleFacts& m : AllModuleFacts())
        if (m.page == page)
            return &m;
    return nullptr;
}

bool IsAutomationPage(int page) {
    return FindModuleFacts(page) != nullptr;
}

QString StatusListPath(const QString& programFolder, const ModuleFacts& module, int pupilNo) {
    return programFolder + QStringLiteral("/lst/") + module.statusFilePrefix +
           QString::number(pupilNo) + QStringLiteral(".lst");
}

int CountValue(const QString& text) {
    bool ok = false;
    // Surrounding blanks are accepted, but "3x" or a number too large for int makes toInt fail and
    // reads as 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool IsMastered(int correctInTime, int norm) {
    return correctInTime >= norm;
}

int MasteredCount(const TXStringList& statusList, int norm) {
    const int index = statusList.GetFieldIndex(CorrectInTimeField);
    int mastered = 0;
    // With a norm of 0 a record with an empty count is mastered too.
    for (const QString& line : statusList)
        if (IsMastered(CountValue(statusList.fieldsOf(line).value(index)), norm))
            ++mastered;
    return mastered;
}

int RoundPercent(qint64 part, qint64 whole) {
    if (whole <= 0)
        return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(100.0 * double(part) / double(whole)));
}

int MasteryPercent(const TXStringList& statusList, int norm, int totalSumCount) {
    if (statusList.isEmpty())
        return 0;
    // The divisor is the whole module, not the list: 21 mastered of 42 sums is 50, however many
    // records the list holds.
    return RoundPercent(MasteredCount(statusList, norm), totalSumCount);
}

} // namespace vnt::automation
