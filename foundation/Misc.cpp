/*
 * Keeps the program's settings in globals and fills them from two kinds of source: ini files and
 * the user's registry. InitMisc sets the schema texts, empties CFG and reads the ini files, but
 * does not touch the registry. ReadCFG has to come after it, or the values it read are cleared
 * again, and WriteCFG stores the record later. Both registry functions are driven by tables that
 * link a value name to a field of TCFG.
 */
#include "foundation/Misc.h"

#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/XMemIniFile.h"
#include "foundation/XStr.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/lists/PList.h"
#include "platform/os/UserRegistry.h"

#include <variant>

namespace vnt {

TCFG CFG;

// These starting values hold only until ReadReportSettings runs; its own fallbacks differ, for
// instance true for DoSavePSums.
bool DoSavePSums = false;
bool DoSaveWorkReports = false;
int MinSpeedCorrect = 0;
bool DoAdaptThinkingTime = false;
int MaxCorrectThinkingTime = 0;
int CorrectThinkingTimeStep = 0;
bool UseDoubleBuffer = false;
bool FlyingInfo = false;
bool DoHideDesktop = false;
bool CanAbortExercises = false;
QString DiplomaPicture;

QString HeaderPList;
QString HeaderPracticeList;
QString HeaderStatusList;

namespace {
// InitMisc takes this exact ending of Letters as the sign that it was extended before.
const QString kDigitsAndSigns = QStringLiteral("1234567890-+x:");

// Worked out at each call and not kept in a global, as MainDir has to be known first.
QString vntIni() {
    return MainDir() + QStringLiteral("/vnt.ini");
}
} // namespace

namespace {

// A stored field of the record: its registry value name and where it lives in TCFG.
struct CfgValue {
    // The name of the registry value, shared with the stored settings of existing users: renaming
    // it here loses what they had. It is read as Latin-1.
    const char* name;
    // A pointer to the member. Its type also decides whether the value is handled as a boolean, an
    // integer or a text, so a field of another type needs a new alternative here and a new lambda
    // in each visit. The read and the written table differ: HideDesktop, for example, is only read
    // and SetPupilFilter only written.
    std::variant<bool TCFG::*, int TCFG::*, QString TCFG::*> field;
};

// In the order they are read.
const CfgValue kReadValues[] = {
    {"ShowLastResults", &TCFG::ShowLastResults},
    {"LimitResults", &TCFG::LimitResults},
    {"LastExerciseMap", &TCFG::LastExerciseMap},
    {"LastExercise", &TCFG::LastExercise},
    {"LastSumListMap", &TCFG::LastSumListMap},
    {"LastSumList", &TCFG::LastSumList},
    {"LastPupilMap", &TCFG::LastPupilMap},
    {"LastPupil", &TCFG::LastPupil},
    {"LastExercisePage", &TCFG::LastExercisePage},
    {"EdexLastDir", &TCFG::EdexLastDir},
    {"LastPupilResults", &TCFG::LastPupilResults},
    {"LastPupilMapPracticed", &TCFG::LastPupilMapPracticed},
    {"LastPupilPracticed", &TCFG::LastPupilPracticed},
    {"LastPupilWorked", &TCFG::LastPupilWorked},
    {"LastPupilMapWorked", &TCFG::LastPupilMapWorked},
    {"SendMailReportGroup", &TCFG::SendMailReportGroup},
    {"UseAsPostOffice", &TCFG::UseAsPostOffice},
    {"HideDesktop", &TCFG::HideDesktop},
    {"ImportBitMapsLastDir", &TCFG::ImportBitMapsLastDir},
};

// In the order they are written. The pupil program writes its own two values at its end.
const CfgValue kWrittenValues[] = {
    {"ShowLastResults", &TCFG::ShowLastResults},
    {"LimitResults", &TCFG::LimitResults},
    {"LastExerciseMap", &TCFG::LastExerciseMap},
    {"LastExercise", &TCFG::LastExercise},
    {"LastSumListMap", &TCFG::LastSumListMap},
    {"LastSumList", &TCFG::LastSumList},
    {"LastPupilMap", &TCFG::LastPupilMap},
    {"LastPupil", &TCFG::LastPupil},
    {"LastExercisePage", &TCFG::LastExercisePage},
    {"EdexLastDir", &TCFG::EdexLastDir},
    {"LastPupilResults", &TCFG::LastPupilResults},
    {"SetPupilFilter", &TCFG::SetPupilFilter},
    {"LastPupilMapPracticed", &TCFG::LastPupilMapPracticed},
    {"LastPupilPracticed", &TCFG::LastPupilPracticed},
    {"ImportBitMapsLastDir", &TCFG::ImportBitMapsLastDir},
};

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the one for the type held. A type without a lambda does not compile.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Lets the compiler work out the lambda types from the braces.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

void ReadCFG() {
    // Defaults of a first start; the fields that are never stored keep their values.
    for (const CfgValue& value : kReadValues)
        std::visit(Overloaded{
                       [](bool TCFG::*f) { CFG.*f = false; },
                       [](int TCFG::*f) { CFG.*f = 0; },
                       [](QString TCFG::*f) { (CFG.*f).clear(); },
                   },
                   value.field);
    // These defaults differ from the blank ones, so they must follow the loop that clears the
    // fields and come before the registry is read.
    CFG.ShowLastResults = true;
    CFG.LimitResults = -1;
    CFG.HideDesktop = true;
    CFG.ImportBitMapsLastDir = MainDir();
    CFG.EdexLastDir = MainDir();

    const RegistryKey key(QString::fromLatin1(kCFGKeyPath));
    // Without the key, as for a new user, the defaults above stand.
    if (key.exists()) {
        for (const CfgValue& value : kReadValues) {
            const QString name = QLatin1String(value.name);
            // Each read passes the field's present value as the fallback, so a single missing
            // value keeps its default too.
            std::visit(Overloaded{
                           [&](bool TCFG::*f) { CFG.*f = key.readBool(name, CFG.*f); },
                           [&](int TCFG::*f) { CFG.*f = key.readInteger(name, CFG.*f); },
                           [&](QString TCFG::*f) { CFG.*f = key.readString(name, CFG.*f); },
                       },
                       value.field);
        }
    }
    // SetPupilFilter is not in the read table; it starts from SetFilterOnCreate, which is not
    // stored either and keeps what CFG held before the call.
    CFG.SetPupilFilter = CFG.SetFilterOnCreate;
}

// Writes the fields of its own table only; other values under the key, such as HideDesktop, are
// left alone. Call ReadCFG first: straight after InitMisc the record is empty, and its zeros and
// empty texts would replace the user's last selections.
void WriteCFG() {
    RegistryKey key(QString::fromLatin1(kCFGKeyPath));
    for (const CfgValue& value : kWrittenValues) {
        const QString name = QLatin1String(value.name);
        std::visit(Overloaded{
                       [&](bool TCFG::*f) { key.writeBool(name, CFG.*f); },
                       [&](int TCFG::*f) { key.writeInteger(name, CFG.*f); },
                       [&](QString TCFG::*f) { key.writeString(name, CFG.*f); },
                   },
                   value.field);
    }
    key.flush();
}

void ReadReportSettings() {
    // One object serves all the vnt.ini keys below. The last argument of each read is what a
    // missing key gives, so an absent file yields a full set of settings.
    const TXMemIniFile ini(vntIni());
    const QString reports = QStringLiteral("reports");
    const QString options = QStringLiteral("options");
    DoSavePSums = ini.ReadBoolean(reports, QStringLiteral("savepsums"), true);
    DoSaveWorkReports = ini.ReadBoolean(reports, QStringLiteral("saveworkreport"), true);
    MinSpeedCorrect = ini.readInteger(options, QStringLiteral("minspeedcorrect"), 0);
    DoAdaptThinkingTime = ini.ReadBoolean(options, QStringLiteral("adaptthinkingtime"), false);
    MaxCorrectThinkingTime = ini.readInteger(options, QStringLiteral("maxcorrectthinkingtime"), 2);
    CorrectThinkingTimeStep =
        ini.readInteger(options, QStringLiteral("correctthinkingtimestep"), 2);
    UseDoubleBuffer = ini.ReadBoolean(options, QStringLiteral("usedoublebuffer"), true);
    FlyingInfo = ini.ReadBoolean(options, QStringLiteral("flyinginfo"), true);
    DoHideDesktop = ini.ReadBoolean(options, QStringLiteral("dohidedesktop"), true);
    // This one comes from the central tool's options.ini and is compared as text: only "1" allows
    // it, and a missing key reads as "0".
    CanAbortExercises =
        ReadFromIni(CentralToolFile(MainDir(), QStringLiteral("options.ini")), options,
                    QStringLiteral("canabort"), QStringLiteral("0")) == QLatin1String("1");
}

// A result of 0 can mean a stored 0 as well as a missing value; callers cannot tell them apart.
int GetLockStatus(const QString& FileName) {
    return MemIniFile(FileName).readInteger(QStringLiteral("LockStatus"), QStringLiteral("Status"),
                                            0);
}

void InitMisc() {
    HeaderPList = PersonalSumsSchema;
    HeaderPracticeList = QStringLiteral("SumStr|");
    HeaderStatusList = automation::StatusListSchema;
    UseDoubleBuffer = true;
    // Drops whatever ReadCFG had loaded, also when InitMisc is called a second time in the same
    // module.
    CFG = TCFG{};
    // Added once per module, however often the settings are read again.
    if (!Letters.endsWith(kDigitsAndSigns))
        Letters += kDigitsAndSigns;
    ReadReportSettings();
    const QString fallback = MainDir() + QStringLiteral("/diploma.bmp");
    DiplomaPicture = ReadFromIni(vntIni(), QStringLiteral("options"),
                                 QStringLiteral("DiplomaPicture"), fallback);
    // A configured picture that is not there gives way to diploma.bmp in the program folder. That
    // file is not checked itself, so DiplomaPicture may still name a missing one.
    if (!IsFile(DiplomaPicture))
        DiplomaPicture = fallback;
}

} // namespace vnt
