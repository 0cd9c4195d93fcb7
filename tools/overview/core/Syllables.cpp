#include "tools/overview/core/Syllables.h"

namespace vnt::overview {

namespace {

// "sch" and "ch" are one consonant, "ij" one vowel while the rules run; characters of the
// private-use area cannot occur in a word.
const QChar kSch(0xE000);
const QChar kCh(0xE001);
const QChar kIj(0xE002);

bool isConsonant(QChar c) {
    static const QString consonants = QStringLiteral("bcdfghjklmnpqrstvwxzBCDFGHJKLMNPQRSTVWXZ");
    return c == kSch || c == kCh || consonants.contains(c);
}

// Consecutive consonants from position at (0-based).
int countConsonants(const QString& word, qsizetype at) {
    int n = 0;
    while (at + n < word.size() && isConsonant(word[at + n]))
        ++n;
    return n;
}

} // namespace

QString SplitByRules(const QString& input) {
    QString word = input;
    word.replace(QLatin1String("sch"), QString(kSch));
    word.replace(QLatin1String("ch"), QString(kCh));
    word.replace(QLatin1String("ij"), QString(kIj));

    // The position is a plain index, so long words simply run to their end.
    qsizetype at = 0;
    while (at < word.size() && !isConsonant(word[at]))
        ++at;
    if (at >= word.size())
        at = word.size() - 1;
    while (at >= 0 && at < word.size() - 1 && at + countConsonants(word, at) < word.size()) {
        if (at > 0) {
            const int n = countConsonants(word, at);
            if (n == 1) {
                word.insert(at, QLatin1Char('-'));
                at += 1;
            } else if (n == 2 || n == 3) {
                word.insert(at + 1, QLatin1Char('-'));
                at += 2;
            } else if (n == 4) {
                word.insert(at + 2, QLatin1Char('-'));
                at += 4;
            }
        }
        // Past the consonants here and the vowels after them: the next cluster.
        while (at < word.size() && isConsonant(word[at]))
            ++at;
        while (at < word.size() && !isConsonant(word[at]))
            ++at;
    }
    word.replace(kSch, QLatin1String("sch"));
    word.replace(kCh, QLatin1String("ch"));
    word.replace(kIj, QLatin1String("ij"));
    return word;
}

void TSyllables::FindException(const QString& word, QString& result) {
    const std::optional<QString> split = lookup_ ? lookup_(word) : std::nullopt;
    Found = split.has_value();
    result = Found ? *split : word;
}

QString TSyllables::Split(const QString& input) {
    if (!lookup_)
        return {};
    QString word = input;
    if (ClearWord)
        word.remove(QLatin1Char('-'));
    QString result;
    FindException(word, result);
    if (Found)
        return result;
    return SplitByRules(word);
}

int TSyllables::GetSyllableCount(const QString& word) {
    return int(Split(word).count(QLatin1Char('-'))) + 1;
}

} // namespace vnt::overview
