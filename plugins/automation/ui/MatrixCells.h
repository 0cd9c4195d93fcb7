#pragma once

#include "plugins/automation/core/AutomationModule.h"

#include <QList>

class QWidget;

namespace vnt {
class TWordBankCell;
} // namespace vnt

namespace vnt::automation {

// The cells of a module's matrix in the panel, placed by matrixLayout, white at first.
// Their texts are read by children: the largest size up to 16 pixels at which every sum
// of the module fits its cell.
QList<TWordBankCell*> BuildMatrixCells(QWidget* panel, const AutomationModule& module);

// The font size BuildMatrixCells gives the cells of a module.
int MatrixFontPixels(const AutomationModule& module);

} // namespace vnt::automation
