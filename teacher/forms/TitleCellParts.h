#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vnt::teacher {

// The light green title cell at the top of the automation overview, its detail window and
// the written report.
QLabel* GreenTitleCell(const QString& text, QWidget* parent);

} // namespace vnt::teacher
