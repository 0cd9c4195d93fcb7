/*
 * Cuts texts into words with TStreamParser and shuffles lists with RandomizeList. A word is an
 * unbroken run of characters from the parser's LetterSymbols; whatever is not in that set
 * separates words. FindFirst takes the text and FindNext goes on from where the last search ended,
 * so the parser carries the position between calls. The shuffle tests depend on which random
 * source is installed at the time.
 */
#include "engine/core/StreamParser.h"
#include "foundation/XStr.h"
#include "platform/core/Random.h"
#include "tests/support/SeededRandomSource.h"

#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Collects the words by searching until Found turns false. The search that fails must also clear
// both the caller's word and LastFound, so no old word is left behind.
QStringList allWords(TStreamParser& parser, const QString& text) {
    QStringList words;
    QString word;
    parser.FindFirst(text, word);
    while (parser.Found) {
        EXPECT_EQ(word, parser.LastFound);
        words << word;
        parser.FindNext(word);
    }
    EXPECT_TRUE(word.isEmpty());
    EXPECT_TRUE(parser.LastFound.isEmpty());
    return words;
}

// An empty added string means the case runs with the default letters only.
struct ScanCase {
    const char* name;
    QString added; // appended to the default letter set
    QString text;
    QStringList words;
};

} // namespace

TEST(StreamParser, CutsTextsIntoWords) {
    const QString euro = QString(QChar(0x20AC));
    const QList<ScanCase> cases = {
        {"sentence", "", "Dit is een test.", {"Dit", "is", "een", "test"}},
        {"word at the very end", "", "laatste woord", {"laatste", "woord"}},
        {"single letter at the end", "", "ab c", {"ab", "c"}},
        {"only separators", "", " .,;  ", {}},
        {"empty text", "", "", {}},
        {"accented letters",
         "",
         QString::fromUtf8("caf\u00e9 na\u00efef"),
         {QString::fromUtf8("caf\u00e9"), QString::fromUtf8("na\u00efef")}},
        {"upper-case accents are not letters",
         "",
         QString::fromUtf8("\u00c9\u00e9n"),
         {QString::fromUtf8("\u00e9n")}},
        {"blank added: a line is a word",
         " ",
         "Dit is een\r\ntweede regel",
         {"Dit is een", "tweede regel"}},
        {"sum line with its answer slot",
         "%()f,><+-x =:*?[]1234567890",
         "7 x 8 = [56]\r\n3 + 4 = [7]",
         {"7 x 8 = [56]", "3 + 4 = [7]"}},
        // The euro sign is one character, both in the text and in the letter set.
        {"euro sign as letter",
         euro + "1234567890,",
         euro + "5,50 en " + euro + "2",
         {euro + "5,50", "en", euro + "2"}},
        {"euro sign as separator", "", "twee" + euro + "euro", {"twee", "euro"}},
        {"character outside the basic plane",
         "",
         QString::fromUtf8("ja\U0001F600nee"),
         {"ja", "nee"}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Added letters stay in the parser's set, so each case gets a new parser.
        TStreamParser parser;
        parser.AddLetterSymbols(c.added);
        EXPECT_EQ(allWords(parser, c.text), c.words);
        EXPECT_FALSE(parser.Error);
    }
}

TEST(StreamParser, EndingCharacterIsConsumedAndPositionsCountCharacters) {
    TStreamParser parser;
    QString word;
    // Seven characters, with the blank as the fifth. A euro sign takes three bytes in UTF-8, so
    // counting bytes would give other positions.
    const QString text = QString::fromUtf8("\u20AC\u20ACab cd");
    parser.FindFirst(text, word);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(parser.StartOfWord, 3); // just after the "a", counted in characters
    EXPECT_EQ(parser.EndOfWord, 5);   // after the blank that ended the word
    parser.FindNext(word);
    EXPECT_EQ(word, "cd");
    EXPECT_EQ(parser.EndOfWord, 8); // one past the end: the text ended inside the word
    parser.FindNext(word);
    EXPECT_FALSE(parser.Found);
    // Searching on after the end stays at "nothing".
    parser.FindNext(word);
    EXPECT_FALSE(parser.Found);
}

TEST(StreamParser, LetterSetStartsAsLettersAndCanBeSetDirectly) {
    TStreamParser parser;
    EXPECT_EQ(parser.LetterSymbols, Letters);
    // Assigning replaces the default set instead of adding to it, so "c" now separates words.
    parser.LetterSymbols = "ab";
    EXPECT_EQ(allWords(parser, "abcab ba"), QStringList({"ab", "ab", "ba"}));
    // A change between searches takes effect at once.
    QString word;
    parser.FindFirst("xyxy-ab", word);
    EXPECT_EQ(word, "ab");
    parser.LetterSymbols = "xy";
    parser.FindFirst("xyxy-ab", word);
    EXPECT_EQ(word, "xyxy");
}

TEST(StreamParser, LongRunIsOneWholeWord) {
    TStreamParser parser;
    const QString run(2000, QChar(u'a'));
    EXPECT_EQ(allWords(parser, run + " b"), QStringList({run, "b"}));
}

TEST(RandomizeList, ShufflesWithTheInstalledSourceAndKeepsEveryItem) {
    QStringList empty;
    RandomizeList(empty);
    EXPECT_TRUE(empty.isEmpty());
    QStringList one = {"a"};
    RandomizeList(one);
    EXPECT_EQ(one, QStringList({"a"}));

    const QStringList items = {"1", "2", "3", "4", "5", "6", "7", "8"};
    QStringList a = items;
    QStringList b = items;
    {
        // RandomizeList is not handed a source: it uses the one that lives in this block. The
        // second block starts again from seed 7 and must give the same order.
        test::SeededRandomSource first(7);
        RandomizeList(a);
    }
    {
        test::SeededRandomSource second(7);
        RandomizeList(b);
    }
    EXPECT_EQ(a, b);
    // Holds for this seed; a shuffle may by chance return the original order, so check this line
    // when the seed or the algorithm changes.
    EXPECT_NE(a, items);
    // Sorting as text restores the order only because the items are single digits: "10" would come
    // before "2".
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);
}
