/*
 * Turns a teacher password into one text holding scheme, iteration count, salt and key, and checks
 * an entered password against such a text. The check derives the key again with the salt and count
 * from the stored text, so another kIterations leaves existing hashes usable. Another kKeyBytes
 * does not, because the key lengths then differ.
 */
#include "foundation/password/TeacherPassword.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace vnt {

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

QByteArray derive(const QString& plain, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString HashTeacherPassword(const QString& plain) {
    if (plain.isEmpty())
        return {};
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Whole 32-bit words are written, here 4 for 16 bytes; a salt size that is no multiple of 4
    // would leave its last bytes unfilled.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    const QByteArray key = derive(plain, salt, kIterations);
    // Base64 has no '$', so a split gives four parts again. The text is 13 + 6 + 24 + 44
    // characters plus 3 signs, 90 in all.
    return QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(key.toBase64())}
        .join('$');
}

// Only the scheme prefix counts, not the iteration count. VerifyTeacherPassword compares a text
// without that prefix directly with the entered password.
bool NeedsRehash(const QString& stored) {
    return !stored.isEmpty() && !stored.startsWith(kScheme + '$');
}

bool VerifyTeacherPassword(const QString& plain, const QString& stored) {
    if (stored.isEmpty())
        return false;
    if (NeedsRehash(stored))
        return sameBytes(plain.toUtf8(), stored.toUtf8());
    const QStringList parts = stored.split('$');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    return !key.isEmpty() && sameBytes(derive(plain, salt, iterations), key);
}

} // namespace vnt
