/*
 * Holds the logic behind the settings dialogs for reports, diploma picture and mail account. The
 * save functions write the ini file first and change the values in memory once that has succeeded,
 * so a refused write leaves the running program as it was. The mail dialog loads a MailFormState,
 * settles its password with PasswordFromEdit and hands the state back to be saved. The test
 * message takes its account from the caller, so it can be sent before anything is saved.
 */
#include "teacher/presentation/SetUpModels.h"

#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XMemIniFile.h"
#include "platform/os/MailLibrary.h"
#include "platform/os/PrivateTemp.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

namespace vnt::teacher {

namespace {
// The keys in this section are computer names, so one vnt.ini can hold a separate flag for several
// machines.
const QString kPostOfficeSection = QStringLiteral("UseAsPostOffice");
} // namespace

// The values are matched to ReportSettingsValues by position. Swapping two of the booleans would
// still compile and show the wrong options.
ReportSettingsValues CurrentReportSettings() {
    return {DoSaveWorkReports, DoSavePSums, DoAdaptThinkingTime, MinSpeedCorrect};
}

bool SaveReportSettings(const QString& vntIniPath, const ReportSettingsValues& values) {
    // The clamped number goes to both the file and memory: 120 is stored as 99 and -5 as 0.
    const int minimum = std::clamp(values.minSpeedCorrect, 0, kMinSpeedCorrectMaximum);
    TXMemIniFile ini(vntIniPath);
    ini.WriteBoolean(QStringLiteral("reports"), QStringLiteral("savepsums"), values.pSums);
    ini.WriteBoolean(QStringLiteral("reports"), QStringLiteral("saveworkreport"),
                     values.workReports);
    ini.WriteBoolean(QStringLiteral("options"), QStringLiteral("adaptthinkingtime"),
                     values.adaptThinkingTime);
    ini.writeInteger(QStringLiteral("options"), QStringLiteral("minspeedcorrect"), minimum);
    if (!ini.updateFile())
        return false;
    DoSavePSums = values.pSums;
    DoSaveWorkReports = values.workReports;
    DoAdaptThinkingTime = values.adaptThinkingTime;
    MinSpeedCorrect = minimum;
    return true;
}

QString InitialDiplomaPicture(const QString& mainDir, const QString& current) {
    // isFile also turns down a folder, and a chosen picture that has since been deleted gives way
    // to the fallback.
    if (!current.isEmpty() && QFileInfo(current).isFile())
        return current;
    const QString fallback = mainDir + QStringLiteral("/diploma.bmp");
    return QFileInfo(fallback).isFile() ? fallback : QString();
}

QString ApplyDiplomaPicture(const QString& vntIniPath, const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return QStringLiteral("Ik kan het plaatje \"%1\" niet vinden.").arg(fileName);
    if (!WriteToIni(vntIniPath, QStringLiteral("options"), QStringLiteral("DiplomaPicture"),
                    fileName))
        return QStringLiteral("Ik kan %1 niet bewaren.").arg(vntIniPath);
    DiplomaPicture = fileName;
    return {};
}

MailFormState LoadMailForm(const QString& mailIniPath, const QString& vntIniPath,
                           const QString& computerName) {
    MailFormState state;
    state.account = readMailSettings(mailIniPath, &state.readError);
    // A computer without a key reads as 0 and so is no post office. The flag is read even when
    // mail.ini gave a readError.
    state.useAsPostOffice =
        MemIniFile(vntIniPath).readInteger(kPostOfficeSection, computerName, 0) != 0;
    return state;
}

// The edited flag decides, not the text, so a typed "********" counts as a new password.
QString PasswordFromEdit(const QString& stored, const QString& editText, bool edited) {
    return edited ? editText : stored;
}

bool SaveMailForm(const QString& mailIniPath, const QString& vntIniPath,
                  const QString& computerName, const MailFormState& state, QString* error) {
    if (!writeMailSettings(mailIniPath, state.account, error))
        return false;
    // Stored as 1 or 0 because LoadMailForm reads the key back as an integer.
    if (!WriteToIni(vntIniPath, kPostOfficeSection, computerName,
                    state.useAsPostOffice ? QStringLiteral("1") : QStringLiteral("0"))) {
        if (error)
            *error = vntIniPath;
        return false;
    }
    CFG.UseAsPostOffice = state.useAsPostOffice;
    WriteCFG();
    return true;
}

MailOutcome SendTestMail(const QString& mailLibraryPath, const MailAccount& account,
                         const QString& recipient) {
    const auto failed = [](const QString& why) {
        return MailOutcome{false,
                           QStringLiteral("Fout bij het verzenden van de e-mail. (%1)").arg(why)};
    };
    // The folder gets a unique name and is deleted by its destructor on each return path, taking
    // the copied account with it. It must therefore stay in scope until the library has finished
    // sending.
    QTemporaryDir folder(privateTempFolder() + QStringLiteral("/mailtest-XXXXXX"));
    if (!folder.isValid())
        return failed(folder.errorString());
    const QString copy = folder.filePath(QStringLiteral("mail.ini"));
    QString error;
    if (!writeMailSettings(copy, account, &error))
        return failed(error);

    MailLibrary library;
    int code = 0;
    if (!library.load(mailLibraryPath, &code))
        return {false, QStringLiteral("DLL fout: %1 (%2)").arg(mailLibraryPath).arg(code)};
    QString reason;
    const QString subject = QString::fromLatin1(kTestMailCaption);
    const int result = library.send(subject, QStringLiteral("Dit is een test.\r\n"), recipient,
                                    recipient, 0, copy, &reason);
    library.unload();
    if (result != 0)
        return failed(reason);
    return {true, QStringLiteral("Ik heb het bericht verstuurd.")};
}

} // namespace vnt::teacher
