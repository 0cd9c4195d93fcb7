/*
 * Turns one raw report line into its text and style by looking at the first three characters.
 */
#include "common/homework/presentation/WorkReportLines.h"

namespace vnt::homework {

WorkReportLine ClassifyWorkReportLine(const QString& line) {
    WorkReportLine result;
    result.text = line;
    using Kind = WorkReportLine::Kind;
    const QString marker = line.left(3);
    if (marker == QLatin1String("{w}")) {
        result.kind = Kind::Wrong;
        result.wrongMark = true;
    } else if (marker == QLatin1String("{i}")) {
        result.kind = Kind::Indented;
    } else if (marker == QLatin1String("{h}")) {
        result.kind = Kind::Heading;
        result.indent = 0;
        result.bold = true;
        result.underline = true;
    } else if (marker == QLatin1String("{b}")) {
        result.kind = Kind::Bold;
        result.bold = true;
    } else {
        // An unknown or missing marker leaves the text whole: "{x}7" stays "{x}7", while "{w}7"
        // becomes "7". Markers are case-sensitive and must start the line.
        return result;
    }
    result.text = line.mid(3);
    return result;
}

} // namespace vnt::homework
