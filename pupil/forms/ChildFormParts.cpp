/*
 * Gives a child's window its background colour, converted from blue-green-red order, and a size
 * the child cannot change.
 */
#include "pupil/forms/ChildFormParts.h"

#include "engine/core/Colors.h"

#include <QWidget>

namespace vnt::pupil {

void SetUpChildForm(QWidget& form, int width, int height) {
    form.setAutoFillBackground(true);
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, colorFromBgr(kChildFormColor));
    form.setPalette(palette);
    form.setFixedSize(width, height);
}

} // namespace vnt::pupil
