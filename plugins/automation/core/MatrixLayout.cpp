/*
 * Splits the fixed matrix panel into equal cells for a module's sums, filled row by row.
 */
#include "plugins/automation/core/MatrixLayout.h"

#include "plugins/automation/core/StatusList.h"

#include <algorithm>

namespace vnt::automation {

QList<MatrixCellPlace> matrixLayout(const AutomationModule& module) {
    const QStringList sums = defaultSumSet(module.page);
    const int columns = std::max(1, module.matrixColumns);
    // Rounds up, so a partly filled last row counts; 121 sums in 11 columns give 11 rows of 41 by
    // 18 pixels. The minimum of 1 keeps an empty set from dividing by zero.
    const int rows = std::max<int>(1, (sums.size() + columns - 1) / columns);
    const int width = MatrixPanelSize.width() / columns;
    const int height = MatrixPanelSize.height() / rows;
    QList<MatrixCellPlace> places;
    for (int i = 0; i < sums.size(); ++i)
        places << MatrixCellPlace{
            matrixCellId(sums.at(i)), matrixCellText(sums.at(i)),
            QRect((i % columns) * width, (i / columns) * height, width - 1, height - 1)};
    return places;
}

} // namespace vnt::automation
