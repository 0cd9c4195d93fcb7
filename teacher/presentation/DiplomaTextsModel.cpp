/*
 * Loads the school name, the signature captions and the lines of each diploma from an ini file
 * into one value, and saves such a value back. Both directions walk DiplomaSections() in the same
 * order, and position alone ties an entry of the diplomas list to its section.
 */
#include "teacher/presentation/DiplomaTextsModel.h"

#include "foundation/DiplomaTexts.h"
#include "foundation/XMemIniFile.h"

namespace vnt::teacher {

using namespace diplomas;

DiplomaTextValues LoadDiplomaTexts(const QString& vntIniPath) {
    const TXMemIniFile ini(vntIniPath);
    DiplomaTextValues values;
    values.school = ini.readString(kSchoolSection, kSchoolKey, {});
    values.signatureTeacher = ini.readString(kSchoolSection, kSignatureTeacherKey, {});
    values.signatureHead = ini.readString(kSchoolSection, kSignatureHeadKey, {});
    // Adds one entry per section even when its keys are absent, so that the positions stay in step
    // with the sections.
    for (const DiplomaSection& diploma : DiplomaSections())
        values.diplomas << DiplomaLines{ini.readString(diploma.section, kAanhefKey, {}),
                                        ini.readString(diploma.section, kUitleg1Key, {}),
                                        ini.readString(diploma.section, kUitleg2Key, {})};
    return values;
}

bool SaveDiplomaTexts(const QString& vntIniPath, const DiplomaTextValues& values) {
    TXMemIniFile ini(vntIniPath);
    ini.writeString(kSchoolSection, kSchoolKey, values.school);
    ini.writeString(kSchoolSection, kSignatureTeacherKey, values.signatureTeacher);
    ini.writeString(kSchoolSection, kSignatureHeadKey, values.signatureHead);
    const QList<DiplomaSection>& sections = DiplomaSections();
    // Stops at the shorter of the two lists: with two entries only the first two sections are
    // written, and the keys of the others are not touched. Extra entries are ignored.
    for (qsizetype i = 0; i < sections.size() && i < values.diplomas.size(); ++i) {
        const DiplomaLines& lines = values.diplomas.at(i);
        ini.writeString(sections.at(i).section, kAanhefKey, lines.aanhef);
        ini.writeString(sections.at(i).section, kUitleg1Key, lines.uitleg1);
        ini.writeString(sections.at(i).section, kUitleg2Key, lines.uitleg2);
    }
    // The outcome of the whole save is known only here; the writes above report nothing.
    return ini.updateFile();
}

} // namespace vnt::teacher
