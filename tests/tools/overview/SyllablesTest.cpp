// The syllable splitter: the exception table first, then the consonant-cluster rules.
#include "tools/overview/core/Syllables.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vnt::overview;

namespace {

TSyllables withTable(const QHash<QString, QString>& table = {}) {
    return TSyllables([table](const QString& word) -> std::optional<QString> {
        if (!table.contains(word))
            return std::nullopt;
        return table.value(word);
    });
}

} // namespace

TEST(Syllables, RulesSplitInsideClustersOnly) {
    struct {
        const char* word;
        const char* split;
        int count;
    } cases[] = {
        {"appel", "ap-pel", 2},
        {"maken", "ma-ken", 2},
        {"kanten", "kan-ten", 2},
        {"monster", "mon-ster", 2},
        {"school", "school", 1},
        {"lachen", "la-chen", 2},
        {"brrr", "brrr", 1},
        {"ap-pel", "ap-pel", 2},
        {"schrijven", "schrij-ven", 2},
        {"angstschreeuw", "angstschreeuw", 1},
        {"a", "a", 1},
        {"", "", 1},
    };
    TSyllables splitter = withTable();
    for (const auto& c : cases) {
        EXPECT_EQ(splitter.Split(QString::fromUtf8(c.word)), QString::fromUtf8(c.split)) << c.word;
        EXPECT_EQ(splitter.GetSyllableCount(QString::fromUtf8(c.word)), c.count) << c.word;
        EXPECT_FALSE(splitter.Found);
    }
}

TEST(Syllables, TheExceptionTableWinsAndWithoutATableNothingSplits) {
    TSyllables splitter = withTable({{"ijsje", "ijs-je"}, {"appel", "a-p-p-e-l"}});
    EXPECT_EQ(splitter.Split("appel"), "a-p-p-e-l");
    EXPECT_TRUE(splitter.Found);
    EXPECT_EQ(splitter.Split("ap-pel"), "a-p-p-e-l") << "hyphens are removed before the lookup";
    EXPECT_EQ(splitter.GetSyllableCount("appel"), 5);

    TSyllables none;
    EXPECT_EQ(none.Split("appel"), "");
    EXPECT_EQ(none.GetSyllableCount("appel"), 1);
}

TEST(Syllables, AVeryLongWordEnds) {
    const QString word = QString("ba").repeated(150);
    QString split = withTable().Split(word);
    EXPECT_EQ(split.count('-'), 149);
    EXPECT_EQ(split.remove('-'), word);
}
