#pragma once

#include <QString>

namespace vnt {

// The password in mail.ini is kept scrambled by a fixed substitution. This hides it from a
// glance over the file, nothing more: what protects it is the file's mode (see
// writeMailSettings). The teacher program that writes the file and the mail library that
// reads it both use this one table.
//
// Scrambling walks the plain text: a character from "0" to "z" becomes its code minus the
// offset of its position (positions 15 and on use the fifteenth offset); any other
// character is written as "{" followed by the character itself. Unscrambling reverses it.
QString ScramblePassword(const QString& text, bool scramble);

// The account of mail.ini [SetUp] as the teacher sets it up.
struct MailAccount {
    QString host;
    QString port = QStringLiteral("25"); // as typed; read as a number by portNumber()
    QString userName;
    bool verificatie = false; // the server wants a user name and password
    QString password;         // plain text, only in memory
    QString caFile; // [SetUp] CAFile: the certificate authority a school's own server uses
    bool implicitTls = false; // [SetUp] ImplicitTLS: TLS from the first byte on any port

    // TLS from the first byte (port 465 or ImplicitTLS), else STARTTLS.
    bool usesImplicitTls() const { return implicitTls || portNumber() == 465; }

    // The port as a number; 25 when the text is not a whole number.
    int portNumber() const;
};

// mail.ini's section and keys.
inline constexpr const char* kMailSection = "SetUp";
inline constexpr const char* kMailHostKey = "Host";
inline constexpr const char* kMailPortKey = "Port";
inline constexpr const char* kMailUserNameKey = "UserName";
inline constexpr const char* kMailVerificatieKey = "Verificatie";
inline constexpr const char* kMailPassWordKey = "PassWord";
inline constexpr const char* kMailCAFileKey = "CAFile";
inline constexpr const char* kMailImplicitTlsKey = "ImplicitTLS";

// Reads mail.ini; a missing file gives the defaults. A file this account may not read gives
// the defaults too, and error (when given) the Dutch sentence that says so; it stays empty
// otherwise.
MailAccount readMailSettings(const QString& path, QString* error = nullptr);

// Writes the account into mail.ini [SetUp], keeping whatever else the file holds. An empty
// password or CA file, or no ImplicitTLS, removes its key. The file is readable only by the
// accounts that send: set-up gives it to them (its owner and group), so a file that is there
// is written in place and keeps its owner, group and their rights, losing any right of the
// other accounts; a new file is its owner's alone (0600). Never a link. False with the
// reason (Dutch) when it fails; a file this account may not read is not written.
bool writeMailSettings(const QString& path, const MailAccount& account, QString* error = nullptr);

} // namespace vnt
