/*
 * Fixes the exact results of the string helpers, edge cases included, so that a change in any of
 * them shows up here. Two ways of counting meet in these helpers: character positions start at 1
 * with 0 for "nothing found", while field numbers start at 0 in GetStrPartAt and SetStrPartAt but
 * at 1 in GetParameter. Splitting respects a field that opens with a quote, and the list splitter
 * and GetParameter follow the same idea. The tests share no state, and most run a table of inputs
 * against expected outputs.
 */
#include "foundation/XStr.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(XStr, LettersAndInterPunction) {
    EXPECT_TRUE(Letters.startsWith("abcdefghijklmnopqrstuvwxyz\u00e0\u00e1"));
    EXPECT_TRUE(Letters.contains("ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e0"));
    EXPECT_TRUE(Letters.contains(QChar(0xf1)));  // ñ
    EXPECT_FALSE(Letters.contains(QChar(0xf0))); // ð is not a letter here
    EXPECT_FALSE(Letters.contains(QChar(0xf7))); // ÷
    EXPECT_FALSE(Letters.contains(QChar(0xc9))); // accented capitals are not added
    // Letters holds duplicates: this one character occurs four times, so the size of 113 checked
    // below is not a number of different letters.
    EXPECT_EQ(Letters.count(QChar(0xff)), 4);
    // 26 + 16 + 6 + 5 + 2 letters, twice, then _ - '
    EXPECT_EQ(Letters.size(), 2 * 55 + 3);
    EXPECT_TRUE(Letters.endsWith("_-'"));
    EXPECT_EQ(InterPunction, QString::fromUtf8("`!&():;\",.?\u00bf"));
}

TEST(XStr, CountCharAndSmallPieces) {
    EXPECT_EQ(CountChar("|", "a|b|c|"), 3);
    // Matches do not overlap: "aaaa" holds "aa" at positions 1 and 3, and in "aaa" the last a is
    // left over.
    EXPECT_EQ(CountChar("aa", "aaaa"), 2);
    EXPECT_EQ(CountChar("aa", "aaa"), 1);
    // An empty search text counts as zero matches, just as one longer than the text does.
    EXPECT_EQ(CountChar("", "abc"), 0);
    EXPECT_EQ(CountChar("abcd", "abc"), 0);
    EXPECT_EQ(GetRightStr("abcdef", 2), "ef");
    EXPECT_EQ(GetRightStr("ab", 5), "ab");
    EXPECT_EQ(StripLast("abc"), "ab");
    EXPECT_EQ(StripLast(""), "");
    EXPECT_EQ(GetLastChar("abc"), "c");
    EXPECT_EQ(GetLastChar(""), "");
    // The space belongs to the separator, so the result is "12" without a trailing blank.
    EXPECT_EQ(GetLeftStrToChar("12 + 3", " +"), "12");
    EXPECT_EQ(GetLeftStrToChar("12", "+"), "12");
    EXPECT_EQ(ChangeInStr("aXbXXc", "X", "yy"), "ayybyyyyc");
    EXPECT_EQ(ChangeInStr("aaa", "aa", "a"), "aa"); // one pass, left to right
    EXPECT_EQ(ChangeInStr("AbA", "a", "-"), "AbA");
}

struct SplitCase {
    const char* text;
    const char* at;
    // Position of the separator in the original text, counted from 1 with the quotes included; 0
    // means nothing was split. In "a,b",c the quotes sit at 1 and 5, so the splitting comma is at
    // 6.
    int pos;
    const char* left;
    const char* right;
};

TEST(XStr, SplitStrAtCharTwoParts) {
    const SplitCase cases[] = {
        {"abc|def|", "|", 4, "abc", "def|"},
        {"abc", "|", 0, "L", "R"},
        {"ab::cd", "::", 3, "ab", "cd"},
        // A quoted first field keeps its separators and loses its quotes.
        {"\"a,b\",c", ",", 6, "a,b", "c"},
        {"  \"a,b,c\",d,e", ",", 10, "  a,b,c", "d,e"},
        {"\"abc\",def,ghi", ",", 6, "abc", "def,ghi"},
        {"\"abc\"", ",", 0, "L", "R"},
        {"\"a,b\"", ",", 0, "L", "R"},
        // No closing quote: the first separator counts as inside the field, the next one
        // splits; without a next one nothing is split and both parts stay as they were.
        {"\"abc,def", ",", 0, "L", "R"},
        {"\"ab,cd,ef", ",", 7, "ab,cd", "ef"},
        {"a\"b\",c", ",", 5, "a\"b\"", "c"},
    };
    for (const auto& c : cases) {
        // Marker values, set again for each case: if they survive the call, the function left both
        // outputs alone, as it must when it returns 0.
        QString left = "L";
        QString right = "R";
        EXPECT_EQ(SplitStrAtChar(c.text, c.at, left, right), c.pos) << c.text;
        EXPECT_EQ(left, c.left) << c.text;
        EXPECT_EQ(right, c.right) << c.text;
    }
    QString left;
    EXPECT_EQ(SplitStrFirst("x=1", "=", left), 2);
    EXPECT_EQ(left, "x");
}

TEST(XStr, SplitStrAtCharIntoList) {
    // The list starts filled to show that parts are appended. That is why it is cleared before
    // each of the following calls.
    QStringList list{"kept"};
    SplitStrAtChar("a|b||c", "|", list);
    EXPECT_EQ(list, QStringList({"kept", "a", "b", "", "c"}));
    list.clear();
    // A closing separator yields an empty last part, whereas the empty text below yields no part
    // at all.
    SplitStrAtChar("a|b|", "|", list);
    EXPECT_EQ(list, QStringList({"a", "b", ""}));
    list.clear();
    SplitStrAtChar("", "|", list);
    EXPECT_TRUE(list.isEmpty());
    list.clear();
    SplitStrAtChar("\"Tafel van 3|4\"|\"Sommen\"|x", "|", list);
    EXPECT_EQ(list, QStringList({"Tafel van 3|4", "Sommen", "x"}));

    // Separators that overlap themselves keep the tail.
    struct Case {
        // Here a piece of the separator also occurs in the text. In "xaaay" the match at position
        // 2 uses two of the three a's, so the next part begins with the third: "ay". In "ab" a
        // lone b is no "bb" and must stay.
        QString text;
        QString at;
        QStringList parts;
    } cases[] = {
        {"ab", "bb", {"ab"}},         {"xa", "aa", {"xa"}},
        {"xaaay", "aa", {"x", "ay"}}, {"1aba2ab", "aba", {"1", "2ab"}},
        {"a\"", "\"\"", {"a\""}},
    };
    for (const auto& c : cases) {
        list.clear();
        SplitStrAtChar(c.text, c.at, list);
        EXPECT_EQ(list, c.parts) << qPrintable(c.text);
    }
    EXPECT_EQ(GetStrPartAt("3+4=7", "==", 0), "3+4=7");
    // Without a separator the whole text is field 0, so setting that field replaces everything.
    EXPECT_EQ(SetStrPartAt("ab", "bb", 0, "c"), "c");
}

TEST(XStr, GetAndSetStrPartAt) {
    EXPECT_EQ(GetStrPartAt("ErrorCount|SumStr|", "|", 0), "ErrorCount");
    EXPECT_EQ(GetStrPartAt("ErrorCount|SumStr|", "|", 1), "SumStr");
    // Field 2 exists and is empty, field 3 does not exist; both give "", so the result alone
    // cannot tell them apart.
    EXPECT_EQ(GetStrPartAt("ErrorCount|SumStr|", "|", 2), "");
    EXPECT_EQ(GetStrPartAt("ErrorCount|SumStr|", "|", 3), "");
    EXPECT_EQ(GetStrPartAt("a|b", "|", -1), "");

    struct {
        const char* text;
        int index;
        const char* insert;
        const char* expected;
    } cases[] = {
        {"3|4 + 5|9|", 1, "6 + 3", "3|6 + 3|9|"},
        {"3|4 + 5|9|", 0, "", "|4 + 5|9|"},
        {"3|4 + 5|9", 2, "x", "3|4 + 5|x"},
        {"3|4 + 5|9|", 3, "x", "3|4 + 5|9|x"}, // the empty last field is a field
        {"3|4 + 5|9|", 4, "x", "3|4 + 5|9|"},
        {"", 0, "x", ""},
    };
    // The text "3|4 + 5|9|" has fields 0 to 3. Setting field 3 therefore appends after the last
    // separator, while field 4 is out of range and returns the text unchanged. No field is ever
    // added, not even to the empty text.
    for (const auto& c : cases)
        EXPECT_EQ(SetStrPartAt(c.text, "|", c.index, c.insert), c.expected)
            << c.text << " " << c.index;
}

TEST(XStr, GetParameter) {
    struct {
        const char* params;
        int index;
        const char* expected;
    } cases[] = {
        {"12; 34 ;56", 2, "34"}, {"12; 34 ;56", 3, "56"}, {" 12 ;34", 1, " 12 "},
        {"12;34", 3, ""},        {"12;34", 5, ""},        {"", 1, ""},
        {"a;b;c;d", 4, "d"},     {"\"x;y\";z", 1, "x;y"}, {"\"x;y\";z", 2, "z"},
    };
    // Blanks around the second and third parameters are dropped, but the first keeps its own: " 12
    // ;34" gives " 12 ". An index past the end gives "".
    for (const auto& c : cases)
        EXPECT_EQ(GetParameter(c.params, c.index, ';'), c.expected) << c.params << " " << c.index;
    EXPECT_EQ(GetParameter("Goed,10, 20", 3, ','), "20");
}

TEST(XStr, MarkedText) {
    // The second argument holds the opening mark followed by the closing one.
    EXPECT_EQ(GetMarkedText("Tekst(1,2)", "()"), "1,2");
    EXPECT_EQ(GetMarkedText("a)b(c", "()"), "");
    EXPECT_EQ(GetMarkedText("abc)", "()"), "");
    EXPECT_EQ(GetMarkedText("(abc", "()"), "");

    // The brackets disappear together with what they enclose; without a proper pair the text comes
    // back as it was.
    EXPECT_EQ(ReplaceMarkedText("3 + 4 = [7]", ""), "3 + 4 = ");
    EXPECT_EQ(ReplaceMarkedText("3 + [x] = 7", "4"), "3 + 4 = 7");
    EXPECT_EQ(ReplaceMarkedText("3 + 4 = 7", "x"), "3 + 4 = 7");
    EXPECT_EQ(ReplaceMarkedText("3 ] + [4", "x"), "3 ] + [4");

    // The flag decides whether the marks go too: true replaces "<b>" as a whole, false only the b
    // between them.
    EXPECT_EQ(SetMarkedText2("a<b>c", "<", ">", true, "X"), "aXc");
    EXPECT_EQ(SetMarkedText2("a<b>c", "<", ">", false, "X"), "a<X>c");
    // Only the first marked piece is replaced, so {{d}} stays.
    EXPECT_EQ(SetMarkedText2("a{{b}}c{{d}}", "{{", "}}", true, ""), "ac{{d}}");
    EXPECT_EQ(SetMarkedText2("a{{b}}c", "{{", "}}", false, "Y"), "a{{Y}}c");
    EXPECT_EQ(SetMarkedText2("a<b", "<", ">", true, "X"), "a<b");
    EXPECT_EQ(SetMarkedText2(">a<b", "<", ">", true, "X"), ">a<b");
}

TEST(XStr, SmallerRoutines) {
    EXPECT_EQ(QuoteStr("C:/a b"), "\"C:/a b\"");
    // Quotes already present are not doubled; only a missing one is added. An empty text stays
    // empty instead of becoming a pair of quotes.
    EXPECT_EQ(QuoteStr("\"a\""), "\"a\"");
    EXPECT_EQ(QuoteStr("\"a"), "\"a\"");
    EXPECT_EQ(QuoteStr(""), "");

    EXPECT_EQ(PosFrom("ab", "abcabc", 1), 1);
    // The search starts at the given position, but the result still counts from the start of the
    // text: from 2 on, the next "ab" is at 4.
    EXPECT_EQ(PosFrom("ab", "abcabc", 2), 4);
    EXPECT_EQ(PosFrom("ab", "abcabc", 5), 0);
    EXPECT_EQ(PosFrom("", "abc", 1), 0);

    EXPECT_TRUE(IsDigitStr("0123"));
    EXPECT_FALSE(IsDigitStr(""));
    EXPECT_FALSE(IsDigitStr("12a"));
    EXPECT_FALSE(IsDigitStr("-1"));

    EXPECT_EQ(GetTextBetween("<b>vet</b>", "<b>", "</b>"), "vet");
    EXPECT_EQ(GetTextBetween("x=[5]", "[", "]"), "5");
    EXPECT_EQ(GetTextBetween("x=[5", "[", "]"), "");
    EXPECT_EQ(GetTextBetween("x=5]", "[", "]"), "");
    // With equal marks, the closing one has to be sought after the opening one, or the first a
    // would match both.
    EXPECT_EQ(GetTextBetween("aXa", "a", "a"), "X");

    EXPECT_EQ(StripLeadingZeros("007"), "7");
    // A text of only zeros becomes empty, not "0".
    EXPECT_EQ(StripLeadingZeros("000"), "");
    EXPECT_EQ(StripLeadingZeros("100"), "100");
}
