#include "foundation/Misc.h"

#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/XMemIniFile.h"
#include "foundation/XStr.h"
#include "platform/os/UserRegistry.h"

namespace vnt {

TCFG CFG;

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
const QString kDigitsAndSigns = QStringLiteral("1234567890-+x:");

QString vntIni() {
    return MainDir() + QStringLiteral("/vnt.ini");
}
} // namespace

void ReadCFG() {
    CFG.ShowLastResults = true;
    CFG.LimitResults = -1;
    CFG.LastExerciseMap = 0;
    CFG.LastExercise = 0;
    CFG.LastSumListMap = 0;
    CFG.LastSumList = 0;
    CFG.LastPupilMap = 0;
    CFG.LastPupil = 0;
    CFG.LastExercisePage = 0;
    CFG.ImportBitMapsLastDir = MainDir();
    CFG.EdexLastDir = MainDir();
    CFG.LastPupilResults = 0;
    CFG.LastPupilWorked = 0;
    CFG.LastPupilMapWorked = 0;
    CFG.LastPupilMapPracticed = 0;
    CFG.LastPupilPracticed = 0;
    CFG.SendMailReportGroup = false;
    CFG.HideDesktop = true;
    CFG.UseAsPostOffice = false;
    CFG.SetPupilFilter = false;

    const RegistryKey key(QString::fromLatin1(kCFGKeyPath));
    if (key.exists()) {
        auto readInt = [&key](const char* name, int& field) {
            field = key.readInteger(QLatin1String(name), field);
        };
        auto readBool = [&key](const char* name, bool& field) {
            field = key.readBool(QLatin1String(name), field);
        };
        readBool("ShowLastResults", CFG.ShowLastResults);
        readInt("LimitResults", CFG.LimitResults);
        readInt("LastExerciseMap", CFG.LastExerciseMap);
        readInt("LastExercise", CFG.LastExercise);
        readInt("LastSumListMap", CFG.LastSumListMap);
        readInt("LastSumList", CFG.LastSumList);
        readInt("LastPupilMap", CFG.LastPupilMap);
        readInt("LastPupil", CFG.LastPupil);
        readInt("LastExercisePage", CFG.LastExercisePage);
        CFG.EdexLastDir = key.readString(QStringLiteral("EdexLastDir"), CFG.EdexLastDir);
        readInt("LastPupilResults", CFG.LastPupilResults);
        readInt("LastPupilMapPracticed", CFG.LastPupilMapPracticed);
        readInt("LastPupilPracticed", CFG.LastPupilPracticed);
        readInt("LastPupilWorked", CFG.LastPupilWorked);
        readInt("LastPupilMapWorked", CFG.LastPupilMapWorked);
        readBool("SendMailReportGroup", CFG.SendMailReportGroup);
        readBool("UseAsPostOffice", CFG.UseAsPostOffice);
        readBool("HideDesktop", CFG.HideDesktop);
        CFG.ImportBitMapsLastDir =
            key.readString(QStringLiteral("ImportBitMapsLastDir"), CFG.ImportBitMapsLastDir);
    }
    CFG.SetPupilFilter = CFG.SetFilterOnCreate;
}

void WriteCFG() {
    RegistryKey key(QString::fromLatin1(kCFGKeyPath));
    key.writeBool(QStringLiteral("ShowLastResults"), CFG.ShowLastResults);
    key.writeInteger(QStringLiteral("LimitResults"), CFG.LimitResults);
    key.writeInteger(QStringLiteral("LastExerciseMap"), CFG.LastExerciseMap);
    key.writeInteger(QStringLiteral("LastExercise"), CFG.LastExercise);
    key.writeInteger(QStringLiteral("LastSumListMap"), CFG.LastSumListMap);
    key.writeInteger(QStringLiteral("LastSumList"), CFG.LastSumList);
    key.writeInteger(QStringLiteral("LastPupilMap"), CFG.LastPupilMap);
    key.writeInteger(QStringLiteral("LastPupil"), CFG.LastPupil);
    key.writeInteger(QStringLiteral("LastExercisePage"), CFG.LastExercisePage);
    key.writeString(QStringLiteral("EdexLastDir"), CFG.EdexLastDir);
    key.writeInteger(QStringLiteral("LastPupilResults"), CFG.LastPupilResults);
    key.writeBool(QStringLiteral("SetPupilFilter"), CFG.SetPupilFilter);
    key.writeInteger(QStringLiteral("LastPupilMapPracticed"), CFG.LastPupilMapPracticed);
    key.writeInteger(QStringLiteral("LastPupilPracticed"), CFG.LastPupilPracticed);
    key.writeString(QStringLiteral("ImportBitMapsLastDir"), CFG.ImportBitMapsLastDir);
    key.flush();
}

void ReadReportSettings() {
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
    CanAbortExercises =
        ReadFromIni(MainDir() + QStringLiteral("/../cdbzaxo/options.ini"), options,
                    QStringLiteral("canabort"), QStringLiteral("0")) == QLatin1String("1");
}

int GetLockStatus(const QString& FileName) {
    return MemIniFile(FileName).readInteger(QStringLiteral("LockStatus"), QStringLiteral("Status"),
                                            0);
}

void InitMisc() {
    HeaderPList = QStringLiteral("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|");
    HeaderPracticeList = QStringLiteral("SumStr|");
    HeaderStatusList = QStringLiteral("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|");
    UseDoubleBuffer = true;
    CFG = TCFG{};
    // Added once per module, however often the settings are read again.
    if (!Letters.endsWith(kDigitsAndSigns))
        Letters += kDigitsAndSigns;
    ReadReportSettings();
    const QString fallback = MainDir() + QStringLiteral("/diploma.bmp");
    DiplomaPicture = ReadFromIni(vntIni(), QStringLiteral("options"),
                                 QStringLiteral("DiplomaPicture"), fallback);
    if (!IsFile(DiplomaPicture))
        DiplomaPicture = fallback;
}

} // namespace vnt
