// The word scanner: the first line widens the letter set, the rest is scanned.
#include "engine/core/StreamParser.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const qsizetype eol = text.indexOf(QLatin1Char('\n'));
    TStreamParser parser;
    if (eol >= 0)
        parser.AddLetterSymbols(text.left(eol));
    const QString stream = eol < 0 ? text : text.mid(eol + 1);
    QString word;
    parser.FindFirst(stream, word);
    // Every word consumes at least one character, so the scan ends within the text.
    qsizetype words = 0;
    while (parser.Found) {
        if (++words > stream.size() + 1)
            std::abort();
        parser.FindNext(word);
    }
    return 0;
}
