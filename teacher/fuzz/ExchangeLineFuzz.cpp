// Feeds arbitrary bytes to the exchange-file reader, line by line as an import reads a
// file. Built with libFuzzer when the compiler has it (clang); otherwise a small driver
// that replays the files given on its command line, so a corpus can be run anywhere.
#include "platform/text/Win1252.h"
#include "teacher/presentation/ExchangeFile.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        vnt::decodeWin1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : normalised.split(u'\n')) {
        const auto record = vnt::teacher::ParseExchangeLine(line);
        // What the reader gives never carries the format's markers.
        if (record && (record->name.contains(u'@') || record->listLines.contains(u'@')))
            __builtin_trap();
    }
    return 0;
}

#ifndef VNT_LIBFUZZER
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               std::size_t(bytes.size()));
    }
    return 0;
}
#endif
