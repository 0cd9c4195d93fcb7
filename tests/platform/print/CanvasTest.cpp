/*
 * Checks the fonts and the two canvases that printing draws on. The image canvas is read back
 * pixel by pixel and the PDF canvas through the file it leaves, in both cases after the document
 * has ended.
 */
#include "platform/print/PainterCanvas.h"
#include "platform/print/PrintFonts.h"
#include "platform/print/PrintText.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vnt::print {
namespace {

TEST(PrintFontsTest, WindowsFontNamesMapToMetricTwins) {
    // Has to come before the lookups: QFontInfo tells which family is really used for a requested
    // name, and that depends on the fonts and substitutes installed by then.
    InstallPrintFonts();
    struct Case {
        const char* windows;
        const char* installed;
    };
    for (const Case& c :
         {Case{"Arial", "Liberation Sans"}, Case{"MS Sans Serif", "Liberation Sans"},
          Case{"Times New Roman", "Liberation Serif"}, Case{"Courier New", "Liberation Mono"}})
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.windows), 10)).family(),
                  QString::fromLatin1(c.installed))
            << c.windows;
}

TEST(ImageCanvasTest, KeepsEveryPageAndDrawsInBlack) {
    ImageCanvas canvas(QSize(200, 100));
    ASSERT_TRUE(canvas.beginDocument(QStringLiteral("Beeld")));
    canvas.fillRect(QRect(10, 10, 20, 20), Qt::black);
    ASSERT_TRUE(canvas.newPage());
    canvas.endDocument();
    ASSERT_EQ(canvas.pages().size(), 2);
    // The point (15, 15) lies inside the square drawn from (10, 10). White at the same point on
    // the second page shows that a new page starts blank.
    EXPECT_EQ(canvas.pages()[0].pixelColor(15, 15), QColor(Qt::black));
    EXPECT_EQ(canvas.pages()[1].pixelColor(15, 15), QColor(Qt::white));
}

TEST(PdfCanvasTest, WritesAnA4FileWithItsPages) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tekst.pdf"));
    PdfCanvas canvas(file);
    EXPECT_EQ(canvas.dpiX(), 600);
    // 210 / 25.4 x 600 is 4960.6; the margin of 5 pixels leaves room for rounding.
    EXPECT_NEAR(canvas.pageSize().width(), 4961, 5); // 210 mm at 600 dpi
    TPrintText printer(canvas);
    // The {n} in the middle puts "twee" on a second page. PrintLines also ends the document, so
    // the file can be read right after it.
    printer.PrintLines({QStringLiteral("een"), QStringLiteral("{n}"), QStringLiteral("twee")},
                       QStringLiteral("Proef"));
    EXPECT_EQ(canvas.pageCount(), 2);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST(PdfCanvasTest, AFolderThatIsNotThereCannotBegin) {
    PdfCanvas canvas(QStringLiteral("/nonexistent/folder/x.pdf"));
    EXPECT_FALSE(canvas.beginDocument(QStringLiteral("x")));
}

} // namespace
} // namespace vnt::print
