#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vnt {

// The system's own text files (ini files, status lists, stick and exchange files) are
// Windows-1252. A character the code page cannot hold is written as "?".
QString decodeWin1252(const QByteArray& bytes);
QByteArray encodeWin1252(const QString& text);

// Reads a Windows-1252 text file into lines; CRLF, LF and a lone CR all end a line.
// A missing or unreadable file gives ok=false and no lines.
QStringList readWin1252Lines(const QString& path, bool* ok = nullptr);
// Writes lines as Windows-1252, each ended by CRLF; false when the file cannot be
// written completely.
bool writeWin1252Lines(const QString& path, const QStringList& lines);

} // namespace vnt
