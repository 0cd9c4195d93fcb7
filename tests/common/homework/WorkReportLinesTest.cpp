// The one classifier of work-report lines: a turn's report in the results browser and
// results.txt of a homework stick.
#include "common/homework/presentation/WorkReportLines.h"

#include <gtest/gtest.h>

using namespace vnt::homework;

namespace {

// A marker is the exact first three characters: a letter in lower case between braces. A known one
// is taken off the text and sets the style.
TEST(WorkReportLinesTest, LinesByTheirMarker) {
    using K = WorkReportLine::Kind;
    struct Case {
        const char* line;
        K kind;
        const char* text;
        int indent;
        bool bold, underline, mark;
    };
    // Unknown, capital and unfinished markers stay in the text as plain lines, so nothing a line
    // says gets lost. The indent is 15 except for a heading, which has 0 and is bold and
    // underlined. A marker without text is still a line of its kind.
    const Case cases[] = {
        {"{w}3 + 4 = 8", K::Wrong, "3 + 4 = 8", 15, false, false, true},
        {"{i}goed: 12", K::Indented, "goed: 12", 15, false, false, false},
        {"{h}Optellen tot 10", K::Heading, "Optellen tot 10", 0, true, true, false},
        {"{b}Totaal", K::Bold, "Totaal", 15, true, false, false},
        {"{x}anders", K::Plain, "{x}anders", 15, false, false, false},
        {"{W}hoofdletter", K::Plain, "{W}hoofdletter", 15, false, false, false},
        {"{h", K::Plain, "{h", 15, false, false, false},
        {"", K::Plain, "", 15, false, false, false},
        {"{h}", K::Heading, "", 0, true, true, false},
    };
    for (const Case& c : cases) {
        const WorkReportLine line = ClassifyWorkReportLine(c.line);
        // The source line is added to each check, as the loop would not otherwise show which case
        // failed.
        EXPECT_EQ(line.kind, c.kind) << c.line;
        EXPECT_EQ(line.text, c.text) << c.line;
        EXPECT_EQ(line.indent, c.indent) << c.line;
        EXPECT_EQ(line.bold, c.bold) << c.line;
        EXPECT_EQ(line.underline, c.underline) << c.line;
        EXPECT_EQ(line.wrongMark, c.mark) << c.line;
    }
}

} // namespace
