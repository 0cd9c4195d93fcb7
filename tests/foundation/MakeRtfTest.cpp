/*
 * Checks TMakeRTF, which collects text as runs that each carry a style and a font. From those runs
 * it produces plain text, RTF bytes, a saved file or a filled QTextDocument. The tests look at the
 * runs first and then at each output, and one sends the RTF through RtfToHtml to see that a reader
 * gets the same text and styles back.
 */
#include "foundation/MakeRtf.h"
#include "foundation/Kesu.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

// Drops everything up to and including the opening font and size command, so the cases below list
// only the body and its closing brace.
QString bodyOf(const TMakeRTF& rtf) {
    const QByteArray all = rtf.Rtf();
    const QByteArray head = "\\f0\\fs20 ";
    return QString::fromLatin1(all.mid(all.indexOf(head) + head.size()));
}

} // namespace

TEST(MakeRtf, StylesHoldForOneCallOnly) {
    TMakeRTF rtf;
    rtf.AddStyledText("Anna", fsUnderline);
    rtf.AddText(" werkt");
    rtf.AddStyledLine("goed", fsBold | fsItalic);
    rtf.AddLine("klaar");
    // The break after a styled line is a run of its own without a style, so bold or italic does
    // not spread over the paragraph end.
    const QList<TRtfRun> expected = {{"Anna", fsUnderline},       {" werkt", fsNone},
                                     {"goed", fsBold | fsItalic}, {"\r\n", fsNone},
                                     {"klaar", fsNone},           {"\r\n", fsNone}};
    EXPECT_EQ(rtf.Runs(), expected);
    EXPECT_EQ(rtf.PlainText(), "Anna werktgoed\nklaar\n");
}

TEST(MakeRtf, WritesEscapesAndBalancedGroups) {
    struct {
        QString text;
        TFontStyles style;
        const char* body;
    } cases[] = {
        {"som {a} \\ b", fsNone, "som \\{a\\} \\\\ b}\n"},
        {QString::fromUtf8("café €"), fsNone, "caf\\'e9 \\'80}\n"},
        {QString::fromUtf8("Zoë"), fsBold, "{\\b Zo\\'eb}}\n"},
        {QString::fromUtf8("Ωmega"), fsItalic | fsUnderline, "{\\i\\ul \\u937?mega}}\n"},
    };
    // Characters in Windows-1252 become a hex escape, such as the euro sign as 80. The omega is
    // not in that set and becomes its decimal code 937, with a question mark for readers that
    // don't know the command.
    for (const auto& c : cases) {
        TMakeRTF rtf;
        rtf.AddStyledText(c.text, c.style);
        EXPECT_EQ(bodyOf(rtf), QString::fromLatin1(c.body)) << c.text.toStdString();
        const QByteArray all = rtf.Rtf();
        // Escaped braces are text and not groups, so they are taken off both counts before
        // comparing.
        EXPECT_EQ(all.count('{') - all.count("\\{"), all.count('}') - all.count("\\}"));
    }
}

TEST(MakeRtf, RoundTripThroughTheRtfReader) {
    TMakeRTF rtf;
    rtf.AddStyledLine("Rapportage Vennolt 3. Groep 4", fsBold);
    rtf.AddStyledText(QString::fromUtf8("Chloë"), fsUnderline);
    rtf.AddStyledLine(" algemene indruk: goed tot zeer goed ", fsItalic);
    rtf.AddLine("3 < 5 & {x} \\ y");
    QStringList lines;
    RtfToHtml(QString::fromLatin1(rtf.Rtf()), lines);
    // Each paragraph ends in CR LF, so every line after the first starts on a line break.
    const QStringList expected = {
        "<B>Rapportage Vennolt 3. Groep 4</B>",
        "<br><U>Chlo&euml;</U><I> algemene indruk: goed tot zeer goed </I>",
        "<br>3 &lt; 5 &amp; {x} \\ y", "<br>"};
    // Only the leading lines are compared; what the reader yields after them is left open.
    EXPECT_EQ(lines.mid(0, expected.size()), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("report.tmp");
    ASSERT_TRUE(rtf.SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), rtf.Rtf());
}

TEST(MakeRtf, FillsADocumentWithTheSameText) {
    TMakeRTF rtf;
    rtf.AddStyledText("Anna", fsUnderline);
    rtf.AddStyledLine(" zwak ", fsItalic);
    rtf.AddText("Tweede regel");
    QTextDocument document;
    rtf.FillDocument(document);
    EXPECT_EQ(document.toPlainText(), "Anna zwak \nTweede regel");
    EXPECT_EQ(document.blockCount(), 2);
    const QTextBlock first = document.firstBlock();
    // A fragment is a stretch of text in one format, so the first is "Anna" and the second " zwak
    // ".
    auto it = first.begin();
    EXPECT_TRUE(it.fragment().charFormat().fontUnderline());
    ++it;
    EXPECT_TRUE(it.fragment().charFormat().fontItalic());
    EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
}

TEST(MakeRtf, FontsColoursAndTabStopsReachRtfAndDocument) {
    TMakeRTF rtf;
    rtf.SetFont("Arial", 12, -1);
    rtf.AddStyledLine("Vennolt", fsBold);
    // An empty name and size 0 keep the font and take only the colour.
    rtf.SetFont(QString(), 0, 0xFF0000);
    rtf.SetTabs({160, 230});
    rtf.AddLine("som\t3 + 4 (2)");
    rtf.AddText("blauw");
    // Run 0 is "Vennolt", run 1 its line break and run 2 the line with the tab.
    EXPECT_EQ(rtf.Runs().at(0).font, (TRtfFont{"Arial", 12, -1}));
    EXPECT_EQ(rtf.Runs().at(2).font, (TRtfFont{"Arial", 12, 0xFF0000}));
    // The tab stops were set after paragraph 0 had ended, so they hold from paragraph 1 on, and
    // stay until set again.
    EXPECT_EQ(rtf.TabsOfParagraph(0), QList<int>());
    EXPECT_EQ(rtf.TabsOfParagraph(1), (QList<int>{160, 230}));
    EXPECT_EQ(rtf.TabsOfParagraph(2), (QList<int>{160, 230}));

    const QByteArray all = rtf.Rtf();
    // A colour keeps blue in its highest byte, so 0xFF0000 is pure blue. The colour -1 of the
    // first run adds no entry to the table.
    EXPECT_TRUE(all.contains("{\\colortbl;\\red0\\green0\\blue255;}")) << all.constData();
    // RTF counts font sizes in half points, so 12 becomes 24, and tab stops in twentieths of a
    // point, so 160 becomes 3200 and 230 becomes 4600.
    EXPECT_TRUE(all.contains("{\\fs24\\b Vennolt}\\par\r\n\\pard\\tx3200\\tx4600 "))
        << all.constData();
    EXPECT_TRUE(all.contains("{\\fs24\\cf1 som\\tab 3 + 4 (2)}")) << all.constData();

    QTextDocument document;
    rtf.FillDocument(document);
    const QTextBlock second = document.firstBlock().next();
    ASSERT_EQ(second.blockFormat().tabPositions().size(), 2);
    // The document measures in pixels at 96 to the inch and the tab stops are in points, 72 to the
    // inch: 160 becomes about 213.33.
    EXPECT_NEAR(second.blockFormat().tabPositions().at(0).position, 160 * 96.0 / 72.0, 0.01);
    const QTextCharFormat format = second.begin().fragment().charFormat();
    EXPECT_EQ(format.fontPointSize(), 12);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(document.firstBlock().begin().fragment().charFormat().fontPointSize(), 12);
}
