#pragma once

#include <QString>
#include <QtGlobal>

// Program settings: the user's configuration record in the registry, the values of vnt.ini
// and of the central tool's options file, and the schema texts of the record lists. Every
// program calls InitMisc at start, and every plug-in when it is loaded, so each reads the
// files afresh.
namespace vnt {

// The configuration record kept per user. The fields whose names begin with Last remember
// the user's last selections.
struct TCFG {
    bool ShowLastResults = false;
    int LimitResults = 0;
    int LastExerciseMap = 0;
    int LastExercise = 0;
    int LastSumListMap = 0;
    int LastSumList = 0;
    int LastPupilMap = 0;
    int LastPupil = 0;
    int LastExercisePage = 0;
    QString ImportBitMapsLastDir;
    QString BitMapEditor;
    QString EdexLastDir;
    QString CDRomVoicePath;
    int LastPupilResults = 0;
    int cSessions = 0;
    int LastPupilWorked = 0;
    int LastPupilMapWorked = 0;
    QString LastSession;
    quint16 ijWidth = 0;
    QString VowelCharacter;
    bool SetPupilFilter = false;
    int LastPupilMapPracticed = 0;
    int LastPupilPracticed = 0;
    bool SetFilterOnCreate = false;
    bool SendMailReportGroup = false;
    bool HideDesktop = false;
    bool UseAsPostOffice = false;
    QString LastDrive;
    QString HomeWorkDrive;
};

// The registry key of the record.
inline constexpr const char* kCFGKeyPath = "\\Software\\Korbelan\\Vennolt Nieuw";

extern TCFG CFG;

// vnt.ini [reports] and [options], and the central tool's canabort.
extern bool DoSavePSums;
extern bool DoSaveWorkReports;
extern int MinSpeedCorrect;
extern bool DoAdaptThinkingTime;
extern int MaxCorrectThinkingTime;
extern int CorrectThinkingTimeStep;
extern bool UseDoubleBuffer;
extern bool FlyingInfo;
extern bool DoHideDesktop;
extern bool CanAbortExercises;
extern QString DiplomaPicture;

// Schema lines of the record lists.
extern QString HeaderPList;
extern QString HeaderPracticeList;
extern QString HeaderStatusList;

// Reads the settings once: schema texts, CFG cleared, digits and arithmetic signs added to
// Letters (once), vnt.ini and options.ini read, and the diploma picture chosen. Call it
// at program start or plug-in load, after MainDir is known.
void InitMisc();

// Fills CFG from the user's registry; a missing key leaves the defaults.
void ReadCFG();
// Writes CFG to the user's registry; raises RegistryError when it cannot be written.
void WriteCFG();
// Reads vnt.ini [reports]/[options] and options.ini canabort into the globals.
void ReadReportSettings();
// [LockStatus] Status of the given ini file; 0 when missing.
int GetLockStatus(const QString& FileName);

} // namespace vnt
