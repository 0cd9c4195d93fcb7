/*
 * Makes a label in a 14-point title font on a padded, light green background, owned by the given
 * parent.
 */
#include "teacher/forms/TitleCellParts.h"

#include "platform/ui/TitleFont.h"

#include <QLabel>

namespace vnt::teacher {

QLabel* GreenTitleCell(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(TitleFont(label->font(), TitleSize::points(14)));
    label->setStyleSheet(QStringLiteral("background: #DDFFDD; padding: 6px;"));
    return label;
}

} // namespace vnt::teacher
