#include "tools/assistant/core/AssistantSettings.h"

#include "foundation/XMemIniFile.h"

#include <algorithm>

namespace vnt::assistant {

namespace {
const QString kReadSection = QStringLiteral("optimalisatie");
const QString kWriteSection = QStringLiteral("Optimalisatie");
const QString kTrimKey = QStringLiteral("Resize results");
const QString kKeepKey = QStringLiteral("MaxResults");
} // namespace

AssistantSettings ReadAssistantSettings(const QString& iniFile) {
    const TXMemIniFile ini(iniFile);
    AssistantSettings settings;
    settings.trimResults = ini.ReadBoolean(kReadSection, kTrimKey, true);
    settings.keepText = ini.readString(kReadSection, kKeepKey, QStringLiteral("40"));
    return settings;
}

bool WriteAssistantSettings(const QString& iniFile, const AssistantSettings& settings) {
    TXMemIniFile ini(iniFile);
    ini.writeString(kWriteSection, kKeepKey, settings.keepText);
    ini.WriteBoolean(kWriteSection, kTrimKey, settings.trimResults);
    return ini.updateFile();
}

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(
          QStringLiteral("'%1' is geen geldig geheel getal.").arg(text).toStdString()) {
}

int WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw ConversionError(text);
    return value;
}

int ResultsToKeep(int typed) {
    return typed < 1 ? 0 : std::min(typed, kMostResultsKept);
}

bool IsSilentRun(const QStringList& arguments) {
    return arguments.value(0) == QLatin1String("stil");
}

} // namespace vnt::assistant
