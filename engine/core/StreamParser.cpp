#include "engine/core/StreamParser.h"

#include "foundation/XStr.h"
#include "foundation/practice/Shuffle.h"

namespace vnt {

namespace {

QList<char32_t> toCodePoints(const QString& text) {
    QList<char32_t> result;
    result.reserve(text.size());
    for (const uint c : text.toUcs4())
        result.append(c);
    return result;
}

} // namespace

TStreamParser::TStreamParser(QObject* aOwner) : QObject(aOwner), LetterSymbols(Letters) {
}

void TStreamParser::AddLetterSymbols(const QString& aSymbolSet) {
    LetterSymbols += aSymbolSet;
}

void TStreamParser::FindFirst(const QString& aStream, QString& Word) {
    text_ = toCodePoints(aStream);
    Found = false;
    StartOfWord = 0;
    EndOfWord = 0;
    FindWord(Word);
}

QString TStreamParser::Stream() const {
    return QString::fromUcs4(text_.constData(), text_.size());
}

bool TStreamParser::isLetter(char32_t c) {
    // LetterSymbols is a public field, so the lookup set follows it whenever it changed.
    if (symbolsSeen_ != LetterSymbols) {
        symbolsSeen_ = LetterSymbols;
        symbolSet_.clear();
        for (const char32_t s : toCodePoints(LetterSymbols))
            symbolSet_.insert(s);
    }
    return symbolSet_.contains(c);
}

void TStreamParser::FindWord(QString& Word) {
    Word.clear();
    LastFound.clear();
    Found = false;

    const qint64 size = text_.size();
    if (StartOfWord >= size)
        return;
    StartOfWord = EndOfWord;

    qint64 pos = StartOfWord;
    while (pos < size && !isLetter(text_[pos]))
        ++pos;
    if (pos >= size)
        return;

    ++pos;
    StartOfWord = pos;
    while (pos < size && isLetter(text_[pos]))
        ++pos;
    // The character that ended the word is consumed; at the end of the text the end lies
    // one past it, so the length below is the word's length in both cases.
    EndOfWord = pos + 1;

    // Runs longer than any fixed buffer are kept whole, so no part of a line is lost.
    QString found = QString::fromUcs4(text_.constData() + StartOfWord - 1, EndOfWord - StartOfWord);
    const qsizetype zero = found.indexOf(QChar(u'\0'));
    if (zero >= 0)
        found.truncate(zero);
    Word = found;
    LastFound = found;
    Found = true;
}

void RandomizeList(QStringList& List) {
    MixList(List);
}

} // namespace vnt
