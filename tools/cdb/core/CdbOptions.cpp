#include "tools/cdb/core/CdbOptions.h"

#include "foundation/Kesu.h"
#include "foundation/XMemIniFile.h"
#include "foundation/password/TeacherPassword.h"

namespace vnt::cdb {

namespace {
const QString kOptions = QStringLiteral("options");
const QString kEdexPath = QStringLiteral("edexpath");
const QString kExtraGroup = QStringLiteral("extragroupoptions");
const QString kExtraPupil = QStringLiteral("extrapupiloptions");
const QString kPassword = QStringLiteral("p");
const QString kCanAbort = QStringLiteral("canabort");
} // namespace

// Invisible separators: nobody types them, and the masked edit shows eight dots.
const QString TeacherSettings::kPasswordPlaceholder = QString(8, QChar(0x2063));

QString OptionsFileName(const QString& mainDir) {
    return mainDir + QStringLiteral("/options.ini");
}

void LoadOptions(const QString& fileName, TZAXOCFG& cfg) {
    const TXMemIniFile ini(fileName);
    cfg.EdexPath = ini.readString(kOptions, kEdexPath, {});
    cfg.ExtraGroupOptions = ini.ReadBoolean(kOptions, kExtraGroup, cfg.ExtraGroupOptions);
    cfg.ExtraPupilOptions = ini.ReadBoolean(kOptions, kExtraPupil, cfg.ExtraPupilOptions);
}

bool SaveOptions(const QString& fileName, const TZAXOCFG& cfg) {
    TXMemIniFile ini(fileName);
    ini.writeString(kOptions, kEdexPath, cfg.EdexPath);
    ini.WriteBoolean(kOptions, kExtraGroup, cfg.ExtraGroupOptions);
    ini.WriteBoolean(kOptions, kExtraPupil, cfg.ExtraPupilOptions);
    return ini.updateFile();
}

TeacherSettings TeacherSettings::read(const QString& fileName) {
    TeacherSettings settings;
    settings.stored_ = ReadFromIni(fileName, kOptions, kPassword, {});
    settings.canAbort_ = ReadFromIni(fileName, kOptions, kCanAbort, {}) == QLatin1String("1");
    return settings;
}

QString TeacherSettings::passwordEditText() const {
    return hasPassword() ? kPasswordPlaceholder : QString();
}

QString TeacherSettings::valueToStore(const QString& passwordEditText) const {
    if (passwordEditText == kPasswordPlaceholder && hasPassword())
        return NeedsRehash(stored_) ? HashTeacherPassword(stored_) : stored_;
    return HashTeacherPassword(passwordEditText); // empty for an emptied edit
}

bool TeacherSettings::write(const QString& fileName, const QString& passwordEditText,
                            bool canAbort) const {
    const bool passwordSaved =
        WriteToIni(fileName, kOptions, kPassword, valueToStore(passwordEditText));
    const bool switchSaved = WriteToIni(fileName, kOptions, kCanAbort,
                                        canAbort ? QStringLiteral("1") : QStringLiteral("0"));
    return passwordSaved && switchSaved;
}

} // namespace vnt::cdb
