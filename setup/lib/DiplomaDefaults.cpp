/*
 * Fills vnt.ini with the default diploma texts, key by key, and saves it once at the end, only
 * when at least one key was missing.
 */
#include "setup/lib/DiplomaDefaults.h"

#include "foundation/DiplomaTexts.h"
#include "foundation/XMemIniFile.h"
#include "platform/db/DbError.h"

namespace vnt::setup {

using namespace diplomas;

QString WriteDiplomaDefaults(const QString& programFolder) {
    const QString path = programFolder + QStringLiteral("/vnt.ini");
    TXMemIniFile ini(path);
    int written = 0;
    // Counts what it adds, since that count decides below whether the file is saved and a line is
    // reported.
    const auto keep = [&](const QString& section, const QString& key, const QString& text) {
        if (ini.valueExists(section, key))
            return;
        ini.writeString(section, key, text);
        ++written;
    };
    keep(kSchoolSection, kSchoolKey, kDefaultSchool);
    keep(kSchoolSection, kSignatureTeacherKey, kDefaultSignatureTeacher);
    keep(kSchoolSection, kSignatureHeadKey, kDefaultSignatureHead);
    for (const DiplomaSection& diploma : DiplomaSections()) {
        keep(diploma.section, kAanhefKey, kDefaultAanhef);
        keep(diploma.section, kUitleg1Key, diploma.defaultUitleg1);
        keep(diploma.section, kUitleg2Key, kDefaultUitleg2);
    }
    // A vnt.ini that holds every key is not rewritten, so a second run leaves the file alone and
    // reports nothing.
    if (written == 0)
        return {};
    // The texts above were set in memory; this call puts them on disk.
    if (!ini.updateFile())
        throw db::DbError(
            db::DbError::Code::ReadOnly,
            QStringLiteral("Het bestand \"%1\" kan niet geschreven worden.").arg(path));
    return QStringLiteral("De teksten van de rekendiploma's staan in vnt.ini; de school vult "
                          "ze aan bij Instellingen, \"Teksten op de rekendiploma's\".");
}

} // namespace vnt::setup
