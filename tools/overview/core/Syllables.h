#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vnt::overview {

// Looks a word up in the table of words the rules would split wrongly: its split form, or
// nothing when the word is not there.
using ExceptionLookup = std::function<std::optional<QString>(const QString& word)>;

// Splits a Dutch word into syllables joined by "-": the exception table first, otherwise a
// few consonant-cluster rules. Without a table (no lookup) nothing is split.
class TSyllables {
public:
    TSyllables() = default;
    explicit TSyllables(ExceptionLookup lookup) : lookup_(std::move(lookup)) {}

    void SetLookup(ExceptionLookup lookup) { lookup_ = std::move(lookup); }
    bool HasTable() const { return bool(lookup_); }

    // The word with "-" between its syllables; empty without a table.
    QString Split(const QString& word);
    // The number of "-" in Split's result plus one.
    int GetSyllableCount(const QString& word);
    // Result := the table's split form (Found) or the word itself.
    void FindException(const QString& word, QString& result);

    bool Found = false;
    // Every "-" is taken out of a word before it is split.
    bool ClearWord = true;

private:
    ExceptionLookup lookup_;
};

// The rules alone, on a word without placeholders: the consonant clusters inside the word
// are split, those at its start and end never.
QString SplitByRules(const QString& word);

} // namespace vnt::overview
