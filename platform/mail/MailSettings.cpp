/*
 * Reads a mail account from an ini file and writes it back, with the password scrambled by
 * character position. Both directions first ask unreadableReason() whether the file may be read,
 * then load it into a MemIniFile. The writer changes the keys there and turns all lines into one
 * block of bytes, which it puts on disk itself instead of through updateFile(), so that it governs
 * mode, links and flushing. An existing file is overwritten in place; a missing one is made under
 * a temporary name and renamed.
 */
#include "platform/mail/MailSettings.h"

#include "platform/ini/MemIniFile.h"
#include "platform/text/Win1252.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt {

namespace {

// Offsets 1 to 15 keep every scrambled character between "!" and "y": never "{", a blank,
// a control character or anything an ini file would trim.
constexpr std::array<int, 15> kOffsets{7, 3, 11, 5, 13, 2, 9, 14, 4, 12, 6, 1, 10, 8, 15};
// The character just after "z", so it falls outside the scrambled range and is itself escaped, as
// "{{".
constexpr char16_t kEscape = u'{';

// The position must be at least 1; 0 would index before the table.
int offsetAt(qsizetype position) { // 1-based
    return kOffsets[static_cast<size_t>(std::min<qsizetype>(position, 15) - 1)];
}

bool scramblable(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'z';
}

// The position counts characters of the plain text, escaped ones included. "a b" gives "Z{ W": "a"
// (97) less 7 is "Z", the blank is escaped, and "b" (98), at position 3, less 11 is "W".
QString scramble(const QString& plain) {
    QString out;
    out.reserve(plain.size() * 2);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        if (scramblable(c)) {
            out += QChar(static_cast<char16_t>((c.unicode() - offsetAt(i + 1)) & 0xFF));
        } else {
            out += QChar(kEscape);
            out += c;
        }
    }
    return out;
}

QString unscramble(const QString& stored) {
    QString out;
    out.reserve(stored.size());
    bool escaped = false;
    // The position comes from the length of out, not from the place in stored, because an escape
    // takes two stored characters for one plain one. In "Z{ W" the "W" is the fourth character but
    // is restored with the third offset.
    for (const QChar c : stored) {
        // Tested before the escape character, so that the second "{" of "{{" is taken as text.
        if (escaped) {
            out += c;
            escaped = false;
        } else if (c == QChar(kEscape)) {
            escaped = true;
        } else {
            out += QChar(static_cast<char16_t>((c.unicode() + offsetAt(out.size() + 1)) & 0xFF));
        }
    }
    // An ini value loses its trailing blanks when it is read back, so an escape left
    // without its character was the escaped blank at the end.
    if (escaped)
        out += QLatin1Char(' ');
    return out;
}

// Returns false, so that a caller can store the reason and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

QString ScramblePassword(const QString& text, bool scramble) {
    // The parameter hides the function of the same name, hence the qualified call.
    return scramble ? vnt::scramble(text) : unscramble(text);
}

int MailAccount::portNumber() const {
    bool ok = false;
    const int value = port.trimmed().toInt(&ok);
    // Numbers outside 1 to 65535 also give 25, so "0" and "70000" do, while " 587 " gives 587.
    return ok && value > 0 && value < 65536 ? value : 25;
}

namespace {
// The sentence for a mail.ini this account may not read, or empty when it may (or when there
// is none).
QString unreadableReason(const QString& path) {
    // AT_EACCESS tests the effective user and group, the ones open() goes by, instead of the real
    // ones.
    if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) == 0 ||
        errno == ENOENT)
        return {};
    if (errno == EACCES || errno == EPERM)
        return QStringLiteral("deze gebruiker mag de e-mailinstellingen \"%1\" niet lezen")
            .arg(path);
    return QStringLiteral("de e-mailinstellingen \"%1\" kunnen niet gelezen worden (%2)")
        .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

MailAccount readMailSettings(const QString& path, QString* error) {
    const QString unreadable = unreadableReason(path);
    // Set on success too, so a text left from an earlier call is cleared. writeMailSettings() sets
    // error only when it fails.
    if (error)
        *error = unreadable;
    if (!unreadable.isEmpty())
        return {};
    const MemIniFile ini(path);
    const QString s = QString::fromLatin1(kMailSection);
    MailAccount account;
    account.host = ini.readString(s, QString::fromLatin1(kMailHostKey), QString()).trimmed();
    account.port = ini.readString(s, QString::fromLatin1(kMailPortKey), QStringLiteral("25"));
    account.userName = ini.readString(s, QString::fromLatin1(kMailUserNameKey), QString());
    account.verificatie = ini.readBool(s, QString::fromLatin1(kMailVerificatieKey), false);
    account.password = ScramblePassword(
        ini.readString(s, QString::fromLatin1(kMailPassWordKey), QString()), false);
    account.caFile = ini.readString(s, QString::fromLatin1(kMailCAFileKey), QString());
    account.implicitTls = ini.readBool(s, QString::fromLatin1(kMailImplicitTlsKey), false);
    return account;
}

bool writeMailSettings(const QString& path, const MailAccount& account, QString* error) {
    // What is written below replaces the whole file, so a file that cannot be read must stop here:
    // its other sections and keys could not be carried over.
    if (const QString unreadable = unreadableReason(path); !unreadable.isEmpty())
        return fail(error, unreadable);
    MemIniFile ini(path);
    const QString s = QString::fromLatin1(kMailSection);
    ini.writeString(s, QString::fromLatin1(kMailHostKey), account.host.trimmed());
    ini.writeString(s, QString::fromLatin1(kMailPortKey), account.port.trimmed());
    ini.writeString(s, QString::fromLatin1(kMailUserNameKey), account.userName.trimmed());
    ini.writeBool(s, QString::fromLatin1(kMailVerificatieKey), account.verificatie);
    if (account.password.isEmpty())
        ini.deleteKey(s, QString::fromLatin1(kMailPassWordKey));
    else
        ini.writeString(s, QString::fromLatin1(kMailPassWordKey),
                        ScramblePassword(account.password, true));
    const QString caKey = QString::fromLatin1(kMailCAFileKey);
    if (account.caFile.isEmpty())
        ini.deleteKey(s, caKey);
    else
        ini.writeString(s, caKey, account.caFile);
    const QString implicitKey = QString::fromLatin1(kMailImplicitTlsKey);
    if (account.implicitTls)
        ini.writeBool(s, implicitKey, true);
    else
        ini.deleteKey(s, implicitKey);

    QByteArray data;
    for (const QString& line : ini.lines())
        data += encodeWin1252(line) + "\r\n";

    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    const auto systemReason = [&](int err) {
        return err == EACCES || err == EPERM
                   ? QStringLiteral("deze gebruiker mag \"%1\" niet beschrijven").arg(path)
               : err == ELOOP ? QStringLiteral("\"%1\" is een koppeling").arg(path)
                              : QString::fromLocal8Bit(std::strerror(err));
    };
    // Writes from offset 0 whatever the descriptor's own position, and goes on after a short write
    // or an interrupted call.
    const auto writeAll = [&](int fd) {
        qsizetype written = 0;
        while (written < data.size()) {
            const ssize_t n = ::pwrite(fd, data.constData() + written,
                                       size_t(data.size() - written), off_t(written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += n;
        }
        return true;
    };

    // The file set-up gave to the accounts that send: written in place, so it keeps its
    // owner and group, which the teachers, who may not make files in its folder, could not
    // give a new one.
    const int existing = ::open(native.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (existing >= 0) {
        const auto abandon = [&](const QString& why) {
            ::close(existing);
            return fail(error, why);
        };
        // A second hard link would let the password show up under another name, so just a regular
        // file with one name is accepted.
        struct stat st {};
        if (::fstat(existing, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            return abandon(QStringLiteral("\"%1\" is geen gewoon bestand").arg(path));
        // Never readable by the other accounts: a file that is must first lose that right.
        if ((st.st_mode & 0007) != 0 && ::fchmod(existing, st.st_mode & 0770) != 0)
            return abandon(QStringLiteral("\"%1\" is leesbaar voor iedereen en deze gebruiker "
                                          "mag dat niet veranderen")
                               .arg(path));
        // Cutting comes after writing: when the new text is shorter, say 180 bytes over 200, the
        // last 20 old bytes would otherwise remain.
        if (!writeAll(existing) || ::ftruncate(existing, off_t(data.size())) != 0 ||
            ::fsync(existing) != 0)
            return abandon(systemReason(errno));
        // Not through abandon(), which would close the descriptor a second time.
        if (::close(existing) != 0)
            return fail(error, systemReason(errno));
        return true;
    }
    // Only a missing file leads on to making a new one; a link, for one, fails with ELOOP and ends
    // here.
    if (errno != ENOENT)
        return fail(error, systemReason(errno));

    // A new file in the same folder, its owner's alone before a byte is written, then put
    // in place.
    QByteArray temp = native + ".XXXXXX";
    // mkostemp() fills in the X's, so temp holds the real name from here on. The same folder keeps
    // rename() within one file system.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, systemReason(errno));
    // Takes the error number as a value, because close() and unlink() may change errno before the
    // reason is made.
    const auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return fail(error, systemReason(err));
    };
    if (::fchmod(fd, 0600) != 0)
        return abandon(errno);
    if (!writeAll(fd) || ::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(error, systemReason(err));
    }
    // The name appears with the complete, flushed content behind it, so a reader does not meet a
    // half-written new file.
    if (::rename(temp.constData(), native.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return fail(error, systemReason(err));
    }
    return true;
}

} // namespace vnt
