#include "platform/print/PrintText.h"
#include "platform/print/PrintError.h"
#include "platform/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace vnt::print {
namespace {

// A page of 1000 x 1400 pixels at 254 dpi: 10 mm is 100 pixels, so the text starts at
// (200, 200), the right limit is 1000 and the bottom limit 1300. Every character is 10
// pixels wide and 20 high, so a line with text is 22 high.
class PrintTextTest : public testing::Test {
protected:
    RecordingCanvas canvas{QSize(1000, 1400), 254};
    TPrintText printer{canvas};

    QList<CanvasOp> texts() const { return canvas.ops(CanvasOp::Text); }
    QPoint at(int index) const { return texts().at(index).rect.topLeft(); }
};

TEST_F(PrintTextTest, AnEmptyListStartsNoDocument) {
    printer.PrintLines({}, QStringLiteral("Leeg"));
    EXPECT_EQ(canvas.documentsBegun(), 0);
}

TEST_F(PrintTextTest, BeginsAtTwoCentimetresWithTheOffsetTakenOff) {
    canvas.setPrintOffset({30, 40});
    printer.BeginPrint();
    EXPECT_EQ(printer.LeftMargin(), 170);
    EXPECT_EQ(printer.TopMargin(), 160);
    EXPECT_EQ(printer.BottomLimit(), 1400 - 60);
    EXPECT_EQ(printer.Font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(printer.Font().pointSize(), 10);
    printer.EndPrint();
}

TEST_F(PrintTextTest, ALongLineBreaksInsideAWordAtTheRightEdge) {
    printer.PrintLines({QString(100, u'a')}, QStringLiteral("Lang"));
    ASSERT_EQ(texts().size(), 2);
    EXPECT_EQ(texts()[0].text, QString(80, u'a'));
    EXPECT_EQ(at(0), QPoint(200, 200));
    EXPECT_EQ(texts()[1].text, QString(20, u'a'));
    EXPECT_EQ(at(1), QPoint(200, 222));
    EXPECT_EQ(canvas.documentsEnded(), 1);
    EXPECT_EQ(canvas.title(), QStringLiteral("Lang"));
}

TEST_F(PrintTextTest, WordWrapBreaksBetweenWordsAndInsideAWordTooLongForALine) {
    printer.BeginPrint();
    printer.SetWordWrap(true);
    printer.SetRightLimit(300); // ten characters from the left margin
    printer.WriteRun(u"aaaa bbbb cc dddddddddddddd");
    printer.EndPrint();
    // The blank behind "bbbb" may reach the edge; "cc" may not pass it.
    EXPECT_EQ(canvas.texts(), QStringList({"aaaa ", "bbbb ", "cc ", "dddddddddd", "dddd"}));
    const QList<QPoint> expected = {{200, 200}, {250, 200}, {200, 222}, {200, 244}, {200, 266}};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(at(i), expected[i]) << i;
}

TEST_F(PrintTextTest, AnEmptyLineAdvancesByTheFontHeight) {
    printer.PrintLines({QStringLiteral("a"), QString(), QStringLiteral("b")}, {});
    ASSERT_EQ(texts().size(), 2);
    EXPECT_EQ(at(1), QPoint(200, 200 + 22 + 20));
}

TEST_F(PrintTextTest, StyleCodesSwitchBoldItalicAndUnderline) {
    printer.PrintLines({QStringLiteral("{b1}vet{b0}{i1}schuin{i0}{u1}onder{u0}gewoon")}, {});
    ASSERT_EQ(texts().size(), 4);
    EXPECT_EQ(canvas.texts(), QStringList({"vet", "schuin", "onder", "gewoon"}));
    EXPECT_TRUE(texts()[0].font.bold());
    EXPECT_TRUE(texts()[1].font.italic());
    EXPECT_FALSE(texts()[1].font.bold());
    EXPECT_TRUE(texts()[2].font.underline());
    EXPECT_FALSE(texts()[3].font.bold() || texts()[3].font.italic() || texts()[3].font.underline());
}

TEST_F(PrintTextTest, TabCodeMovesToFourTenthsAndLeaderDotsFillTheGap) {
    printer.PrintLines({QStringLiteral("ab{p3}cd"), QStringLiteral("ab{z3}cd")}, {});
    // Tab 3 is 4/10 of the page width right of the left margin.
    ASSERT_EQ(canvas.texts().first(), QStringLiteral("ab"));
    EXPECT_EQ(at(1), QPoint(600, 200));
    const QList<CanvasOp> line2 = texts().mid(2);
    EXPECT_EQ(line2.first().text, QStringLiteral("ab"));
    EXPECT_EQ(line2.size(), 1 + 38 + 1); // "ab", a dot every 10 pixels from 220 to 600, "cd"
    EXPECT_EQ(line2[1].text, QStringLiteral("."));
    EXPECT_EQ(line2.last().text, QStringLiteral("cd"));
    EXPECT_EQ(line2.last().rect.topLeft(), QPoint(600, 222));
}

// Leader dots towards a position beyond the right edge, and tab codes outside the table,
// end: they never run for ever or read outside the table.
TEST_F(PrintTextTest, CodesBeyondTheEdgeOrTheTableEnd) {
    struct Case {
        const char* text;
        int dots;
    };
    for (const Case& c : {Case{"{z9}x", 80}, Case{"{z10}x", 80}, Case{"{z50}x", 0},
                          Case{"{z99}x", 0}, Case{"{p99}x", 0}, Case{"{p-1}x", 0}}) {
        RecordingCanvas page{QSize(1000, 1400), 254};
        TPrintText text{page};
        text.PrintLines({QString::fromLatin1(c.text)}, {});
        const QStringList drawn = page.texts();
        EXPECT_EQ(drawn.count(QStringLiteral(".")), c.dots) << c.text;
        EXPECT_EQ(drawn.last(), QStringLiteral("x")) << c.text;
        EXPECT_EQ(page.documentsEnded(), 1) << c.text;
    }
}

TEST_F(PrintTextTest, AParagraphCodeBeyondTheRightEdgeStartsANewLine) {
    printer.BeginPrint();
    printer.SetTab(0, 900);
    printer.WriteText(u"a{p0}b");
    EXPECT_EQ(at(1), QPoint(200, 222));
    printer.EndPrint();
}

TEST_F(PrintTextTest, ACodeOfMoreThanFiveCharactersIsNoCode) {
    printer.PrintLines({QStringLiteral("{p100}x{y")}, {});
    EXPECT_EQ(canvas.texts(), QStringList({"100}x"}));
}

TEST_F(PrintTextTest, PageCodeStartsANewPageAndSkipsOneCharacter) {
    printer.PrintLines({QStringLiteral("a{n}Xb\fc\rd")}, {});
    EXPECT_EQ(canvas.pageCount(), 3);
    EXPECT_EQ(canvas.texts(0), QStringList({"a"}));
    EXPECT_EQ(canvas.texts(1), QStringList({"b"}));
    EXPECT_EQ(canvas.texts(2), QStringList({"c", "d"}));
    EXPECT_EQ(at(1), QPoint(200, 200));
}

TEST_F(PrintTextTest, AStyleCodeWithoutANumberStopsThePrintoutAndEndsTheDocument) {
    for (const char* text : {"{b}x", "{bx}y"}) {
        RecordingCanvas page;
        TPrintText lines{page};
        EXPECT_THROW(lines.PrintLines({QString::fromLatin1(text)}, {}), PrintError) << text;
        EXPECT_EQ(page.documentsEnded(), 1) << text;
    }
    try {
        printer.PrintLines({QStringLiteral("{b}")}, {});
    } catch (const PrintError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'' is geen geldig geheel getal."));
    }
}

// A character wider than the whole line takes a line of its own, so the text advances.
TEST_F(PrintTextTest, ACharacterWiderThanTheLineStillAdvances) {
    const FixedWidthMeasurer wide(2000, 20);
    canvas.setMeasurer(&wide);
    printer.PrintLines({QStringLiteral("abc")}, {});
    EXPECT_EQ(canvas.texts(), QStringList({"a", "b", "c"}));
}

TEST_F(PrintTextTest, LinesBelowTheBottomGoOnTheNextPage) {
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines.append(QStringLiteral("regel %1").arg(i));
    printer.PrintLines(lines, {});
    EXPECT_EQ(canvas.pageCount(), 2);
    // A new page starts when the next line would begin below 1300 - 2 x 22.
    EXPECT_EQ(canvas.texts(0).size(), 49);
    EXPECT_EQ(canvas.texts(1).first(), QStringLiteral("regel 49"));
    EXPECT_EQ(canvas.ops(CanvasOp::Text)[49].rect.topLeft(), QPoint(200, 200));
}

TEST_F(PrintTextTest, AFailingPrinterIsAnErrorAndNothingIsDrawn) {
    canvas.failBegin(true);
    EXPECT_THROW(printer.PrintLines({QStringLiteral("x")}, {}), PrintError);
    EXPECT_TRUE(canvas.ops().isEmpty());
}

} // namespace
} // namespace vnt::print
