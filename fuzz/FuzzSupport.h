#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/text/Win1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as bytes or text, and quiet stand-ins for the
// clock and the dialogs, so a run neither waits nor writes a line per message.
namespace vnt::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Files the system reads are Windows-1252; every byte is a character there.
inline QString textOf(const uint8_t* data, size_t size) {
    return decodeWin1252(bytesOf(data, size));
}

// Lines as a text file gives them: CRLF, LF and a lone CR each end a line.
inline QStringList linesOf(const QString& text) {
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The input cut in two at the first line "#--#" (the second part empty without one).
inline std::pair<QByteArray, QByteArray> twoParts(const QByteArray& bytes) {
    static const QByteArray marker("\n#--#\n");
    const qsizetype at = bytes.indexOf(marker);
    if (at < 0)
        return {bytes, QByteArray()};
    return {bytes.left(at + 1), bytes.mid(at + marker.size())};
}

// A clock that stands still on a school day: dates are reproducible and pauses return.
class StillClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); }
    qint64 tickMs() const override { return 0; }
};

// Answers every dialog as if it were closed, without a word.
class QuietPrompter final : public Prompter {
public:
    Button message(const MessageRequest&) override { return Button::None; }
    bool input(const InputRequest&, QString&) override { return false; }
    QString chooseFile(const FileRequest&) override { return {}; }
};

inline void installQuietStandIns() {
    static StillClock clock;
    static QuietPrompter quiet;
    setClock(&clock);
    setPrompter(&quiet);
}

} // namespace vnt::fuzz
