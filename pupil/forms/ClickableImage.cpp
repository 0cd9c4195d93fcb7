/*
 * Reports a click when the left button is released inside the picture; letting go outside it
 * cancels.
 */
#include "pupil/forms/ClickableImage.h"

#include <QMouseEvent>

namespace vnt::pupil {

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace vnt::pupil
