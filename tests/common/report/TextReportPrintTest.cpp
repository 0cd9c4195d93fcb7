// The report on paper: its runs flow between margins of 2 cm in their styles, one
// paragraph a line, and go on on a new page when a page is full.
#include "common/report/presentation/TextReportPrint.h"
#include "platform/print/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::report;

// Pages 1000 wide at 254 dpi: 10 mm is 100 pixels. Every character is 10 pixels wide and 20
// high, so a line with text is 22 high and 60 characters fit between the margins.
TEST(TextReportPrint, RunsFlowBetweenTheMarginsInTheirStyles) {
    print::RecordingCanvas canvas(QSize(1000, 1400), 254);
    TMakeRTF report;
    report.AddStyledLine(QStringLiteral("Kop"), fsBold);
    report.AddText(QStringLiteral("woord ").repeated(11));
    ASSERT_TRUE(PrintReportRuns(report.Runs(), QStringLiteral("Rapport"), canvas));

    const QList<print::CanvasOp> texts = canvas.ops(print::CanvasOp::Text);
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts[0].text, QStringLiteral("Kop"));
    EXPECT_EQ(texts[0].rect.topLeft(), QPoint(200, 200));
    EXPECT_TRUE(texts[0].font.bold());
    EXPECT_EQ(texts[0].font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(texts[0].font.pointSize(), 10);
    // Ten words end at the right margin (800); the eleventh starts the next line.
    EXPECT_EQ(texts[10].rect.topLeft(), QPoint(740, 222));
    EXPECT_EQ(texts[11].rect.topLeft(), QPoint(200, 244));
    EXPECT_FALSE(texts[11].font.bold());
    EXPECT_EQ(canvas.title(), QStringLiteral("Rapport"));
    EXPECT_EQ(canvas.documentsEnded(), 1);
}

TEST(TextReportPrint, AFullPageGoesOnOnTheNext) {
    print::RecordingCanvas canvas(QSize(1000, 600), 254);
    TMakeRTF report;
    for (int i = 0; i < 20; ++i)
        report.AddLine(QStringLiteral("regel %1").arg(i));
    ASSERT_TRUE(PrintReportRuns(report.Runs(), QStringLiteral("Rapport"), canvas));
    EXPECT_EQ(canvas.pageCount(), 2);
    const QStringList second = canvas.texts(1);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(canvas.texts(0).size() + second.size(), 40); // "regel " and the number
    EXPECT_EQ(canvas.ops(print::CanvasOp::Text).last().text, QStringLiteral("19"));
}
