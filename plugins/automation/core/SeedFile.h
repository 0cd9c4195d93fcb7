#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vnt::automation {

class TStatusList;
struct AutomationModule;

// The seed file of a module that has one: every sum of the module, one a line, in the
// program folder (the tables module's tables.txt). The setup program writes it; the module
// reads it when a pupil's status list is still empty.

// What the setup program writes: the module's sums, one a line.
QStringList SeedFileLines(const AutomationModule& module);

// The sums of the file; none when it is missing or cannot be read.
std::optional<QStringList> ReadSeedFile(const QString& fileName);

// Adds one record per sum line to the list, with only its sum filled (its counts read as 0);
// blank lines, lines of "_" and sums the list holds already add nothing. Returns the
// number of records added.
int SeedStatusList(TStatusList& list, const QStringList& lines);

// The balloon when the seed file is needed and not there.
extern const QString SeedFileMissingText;

} // namespace vnt::automation
