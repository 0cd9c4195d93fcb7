#pragma once

#include "plugins/automation/core/AutomationModule.h"

#include <QList>
#include <QRect>
#include <QString>

namespace vnt::automation {

// Where the matrix of a module puts its sums: one cell per sum of the module, row by row
// in the order of defaultSumSet, as many columns as the module has, in the matrix panel.
struct MatrixCellPlace {
    QString cellId; // the sum without blanks, "=" and answer: "30+4", "3x4"
    QString text;   // the sum with blanks: "30 + 4", "3 x 4"
    QRect geometry; // within the panel
};

inline constexpr QSize MatrixPanelSize{455, 205};

QList<MatrixCellPlace> matrixLayout(const AutomationModule& module);

} // namespace vnt::automation
