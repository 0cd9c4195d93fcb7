#pragma once

#include "foundation/MakeRtf.h"

#include <QList>
#include <QString>

namespace vnt::print {
class PrintCanvas;
} // namespace vnt::print

namespace vnt::teacher {

// Prints the report's styled runs as one document: Arial 10, margins of 2 cm, words
// wrapped within the width, a new page when a page is full. False when the target could
// not start.
bool PrintReportRuns(const QList<TRtfRun>& runs, const QString& title, print::PrintCanvas& canvas);

} // namespace vnt::teacher
