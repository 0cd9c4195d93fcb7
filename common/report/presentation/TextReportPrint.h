#pragma once

#include "foundation/MakeRtf.h"

#include <QList>
#include <QString>

namespace vnt::print {
class PrintCanvas;
} // namespace vnt::print

namespace vnt::report {

// Prints the report's styled runs as one document through TPrintText with word wrap: Arial
// 10, margins of 2 cm at both sides, a new page when a page is full. False when the target
// could not start; a later print error throws PrintError.
bool PrintReportRuns(const QList<TRtfRun>& runs, const QString& title, print::PrintCanvas& canvas);

} // namespace vnt::report
