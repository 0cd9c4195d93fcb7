/*
 * Works out which diplomas a pupil has earned and composes the texts to print on one. A fixed
 * table ties each diploma to its ini section, its caption and the screen whose module facts name
 * the settings fields to look at. ReadPupilDiplomas walks that table against the pupil's database
 * records; FillDiplomaTexts then takes one table row with a name and a percentage and fills the
 * ini file's texts. Nothing is written here.
 */
#include "pupil/presentation/SelfPrintDiploma.h"

#include "foundation/DiplomaTexts.h"
#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/XStr.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::pupil {

namespace {

using namespace diplomas;

QString iniText(const QString& vntIni, const char* section, const QString& key) {
    return ReadFromIni(vntIni, QString::fromUtf8(section), key, QString());
}

} // namespace

const QList<DiplomaRow>& DiplomaRows() {
    // The order matters: ReadPupilDiplomas appends its results in this order, so the diploma with
    // tag 4 is found at index 3 of both lists.
    static const QList<DiplomaRow> rows = {
        {1, "lbTot5Gehaald", "Optellen aftrekken tot 5", 44, "tot5text",
         "het diploma voor sommen tot 5"},
        {2, "lbTot10Gehaald", "Optellen aftrekken tot 10", 39, "tot10text",
         "het diploma voor sommen tot 10"},
        {3, "lbTot20Gehaald", "Optellen aftrekken tot 20", 40, "tot20text",
         "het diploma voor sommen tot 20"},
        {4, "lbTot20Over10Gehaald", "Optellen en aftrekken tot 20 en over het tiental", 41,
         "tot20over10text", "het diploma voor sommen tot 20 (over het tiental)"},
        {5, "lbTafels", "Tafels", 5, "tafelstext", "het diploma voor de tafels"},
        {6, "lbTot100Gehaald", "Optellen en aftrekken tot 100", 45, "tot100text",
         "het diploma voor sommen tot 100"},
    };
    return rows;
}

// The pointer leads into the static table, so the caller must not delete it; a tag outside the
// table, such as 0 or 7, gives null.
const DiplomaRow* DiplomaRowOf(int tag) {
    for (const DiplomaRow& row : DiplomaRows())
        if (row.tag == tag)
            return &row;
    return nullptr;
}

PupilDiplomas ReadPupilDiplomas(db::Session& session, int pupilNo) {
    PupilDiplomas diplomas;
    if (const auto pupils = db::readRecord(session, kCentralAlias, tables::pupils,
                                           fields::pupils::PupilNo, {pupilNo}))
        diplomas.firstName = (*pupils)[fields::pupils::FirstName].asString();
    const auto settings = db::readRecord(session, kProductAlias, tables::psettings,
                                         fields::psettings::PupilNo, {pupilNo});
    // Without a settings record each diploma counts as not earned, with an empty percentage.
    diplomas.hasSettings = settings != nullptr;
    for (const DiplomaRow& row : DiplomaRows()) {
        const automation::ModuleFacts* module = automation::FindModuleFacts(row.screen);
        // Tested before either pointer is used below; both lists still get one entry per row,
        // which keeps their indexes aligned.
        const bool read = diplomas.hasSettings && module;
        diplomas.earned << (read && settings->hasField(module->passedField) &&
                            (*settings)[module->passedField].asBoolean());
        diplomas.percentages << (read && settings->hasField(module->percCorrectField)
                                     ? (*settings)[module->percCorrectField].asString()
                                     : QString());
    }
    return diplomas;
}

DiplomaTexts FillDiplomaTexts(const QString& vntIni, const DiplomaRow& row,
                              const QString& firstName, const QString& percentage,
                              const QDate& today) {
    DiplomaTexts texts;
    const QString date = ShortDateStr(today);
    const QString school = ReadFromIni(vntIni, kSchoolSection, kSchoolKey, {});
    texts.aanhef = ChangeInStr(
        ChangeInStr(iniText(vntIni, row.section, kAanhefKey), QStringLiteral("@datum"), date),
        QStringLiteral("@school"), school);
    texts.naam = firstName;
    texts.uitleg1 = iniText(vntIni, row.section, kUitleg1Key);
    // Only this text and the aanhef have placeholders filled; uitleg1 is taken as it stands. With
    // 90 as percentage, "@naam: @percentage" becomes the first name followed by ": 90".
    texts.uitleg2 = ChangeInStr(
        ChangeInStr(iniText(vntIni, row.section, kUitleg2Key), QStringLiteral("@naam"), firstName),
        QStringLiteral("@percentage"), percentage);
    texts.signatureTeacher = ReadFromIni(vntIni, kSchoolSection, kSignatureTeacherKey, {});
    texts.signatureHead = ReadFromIni(vntIni, kSchoolSection, kSignatureHeadKey, {});
    // For the row with tag 5 this gives the first name followed by " - Tafels".
    texts.printName = firstName + QStringLiteral(" - ") + QString::fromUtf8(row.caption);
    return texts;
}

// The logName brings its own article, so tag 5 reads "drukt het diploma voor de tafels af".
QString DiplomaLogAction(const DiplomaRow& row) {
    return QStringLiteral("drukt ") + QString::fromUtf8(row.logName) + QStringLiteral(" af");
}

} // namespace vnt::pupil
