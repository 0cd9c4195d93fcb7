#pragma once

#include <QString>

namespace vnt::homework {

// A line of a work report (a turn's Report memo, or results.txt of a homework stick):
// a leading "{w}" marks a wrong answer, "{i}" an indented line, "{h}" a heading and
// "{b}" a bold line. The marker is not shown.
struct WorkReportLine {
    enum class Kind { Plain, Wrong, Indented, Heading, Bold };
    Kind kind = Kind::Plain;
    QString text;    // what is shown
    int indent = 15; // pixels from the left edge of the line
    bool bold = false;
    bool underline = false;
    bool wrongMark = false; // the wrong-answer mark at 2 pixels from left and top
};

WorkReportLine ClassifyWorkReportLine(const QString& line);

} // namespace vnt::homework
