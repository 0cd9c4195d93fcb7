/*
 * Produces a module's seed lines, reads them back from disk and turns them into records of an
 * empty or partly filled status list.
 */
#include "plugins/automation/core/SeedFile.h"

#include "platform/text/Win1252.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/StatusList.h"

#include <QFileInfo>

namespace vnt::automation {

const QString SeedFileMissingText =
    QStringLiteral("De sommen van deze oefening zijn niet gevonden, dus je kunt nu niet "
                   "oefenen. Vertel het aan je juf of meester.\r\nKlik op de knop Stop.");

QStringList SeedFileLines(const AutomationModule& module) {
    return module.seedFile.isEmpty() ? QStringList() : defaultSumSet(module.page);
}

// A file that reads well but holds no lines gives an empty list, which callers must tell apart
// from nullopt.
std::optional<QStringList> ReadSeedFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return std::nullopt;
    bool ok = false;
    QStringList lines = readWin1252Lines(fileName, &ok);
    if (!ok)
        return std::nullopt;
    return lines;
}

int SeedStatusList(TStatusList& list, const QStringList& lines) {
    int added = 0;
    for (const QString& line : lines) {
        const QString sum = normalizeSumLine(line);
        // The list grows during the loop, so this also drops a sum repeated within the lines
        // themselves.
        if (sum.isEmpty() || list.LocateSum(sum))
            continue;
        list.AddRecord();
        list.SetValueByName(QStringLiteral("SumStr"), sum);
        ++added;
    }
    return added;
}

} // namespace vnt::automation
