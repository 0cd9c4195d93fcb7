#pragma once

#include "platform/mail/MailSettings.h"

#include <QString>

// What the settings dialogs show and what their OK writes, without windows.
namespace vnt::teacher {

// The report and level options: vnt.ini [reports] and [options], the same for all groups.
struct ReportSettingsValues {
    bool workReports = true;        // "Beurtenverslag aanleggen"
    bool pSums = true;              // "Moeilijke sommen bewaren"
    bool adaptThinkingTime = false; // "Denktijd adaptief aanpassen"
    int minSpeedCorrect = 0;        // 0 to 99; 0 switches the automatic test mode off
};
inline constexpr int kMinSpeedCorrectMaximum = 99;

// The values in memory, as the dialog shows them.
ReportSettingsValues CurrentReportSettings();
// Writes the four values into vnt.ini and then into memory; false when the file could not
// be written (memory is then left alone).
bool SaveReportSettings(const QString& vntIniPath, const ReportSettingsValues& values);

// The diploma picture: the file the dialog shows first (the chosen picture, else
// diploma.bmp of the program folder, else none).
QString InitialDiplomaPicture(const QString& mainDir, const QString& current);
// OK of the dialog: an existing file becomes the picture (memory and vnt.ini); otherwise
// the text of the information box, and nothing changes: a missing file, or a vnt.ini this
// account may not write. Empty when it was taken.
QString ApplyDiplomaPicture(const QString& vntIniPath, const QString& fileName);

// The mail account dialog. The password is never put into the edit: when one is stored
// the edit shows kKeptPasswordMask; left untouched the stored password stays, emptied it
// is removed, anything typed replaces it.
inline constexpr const char* kKeptPasswordMask = "********";

struct MailFormState {
    MailAccount account;
    bool useAsPostOffice = false;
    // Why mail.ini could not be read (this account may not); empty when it could.
    QString readError;
};

// mail.ini and this computer's vnt.ini [UseAsPostOffice] key, where the pupil program reads it.
MailFormState LoadMailForm(const QString& mailIniPath, const QString& vntIniPath,
                           const QString& computerName);
// The password the form leaves: see kKeptPasswordMask.
QString PasswordFromEdit(const QString& stored, const QString& editText, bool edited);
// OK: mail.ini (owner only), vnt.ini [UseAsPostOffice] and the settings record. False with
// the reason when a file could not be written.
bool SaveMailForm(const QString& mailIniPath, const QString& vntIniPath,
                  const QString& computerName, const MailFormState& state,
                  QString* error = nullptr);

// The test message.
inline constexpr const char* kTestMailCaption = "Test Rapportage Vennolt";
inline constexpr const char* kTestMailBusy = "Bezig met versturen...";
inline constexpr const char* kTestMailPrompt =
    "Naar welk emailadres moet ik een testberichtje sturen?";

struct MailOutcome {
    bool sent = false;
    QString message; // the text of the information or error box
};

// Sends the test message with the account as it stands in the dialog, from a private
// temporary copy of mail.ini that is removed afterwards: mail.ini itself changes only on OK.
MailOutcome SendTestMail(const QString& mailLibraryPath, const MailAccount& account,
                         const QString& recipient);

} // namespace vnt::teacher
