#include "foundation/MakeRtf.h"
#include "foundation/Kesu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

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
    for (const auto& c : cases) {
        TMakeRTF rtf;
        rtf.AddStyledText(c.text, c.style);
        EXPECT_EQ(bodyOf(rtf), QString::fromLatin1(c.body)) << c.text.toStdString();
        const QByteArray all = rtf.Rtf();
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
    const QStringList expected = {"<B>Rapportage Vennolt 3. Groep 4</B>",
                                  "<U>Chlo&euml;</U><I> algemene indruk: goed tot zeer goed </I>",
                                  "3 &lt; 5 &amp; {x} \\ y", ""};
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
    auto it = first.begin();
    EXPECT_TRUE(it.fragment().charFormat().fontUnderline());
    ++it;
    EXPECT_TRUE(it.fragment().charFormat().fontItalic());
    EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
}
