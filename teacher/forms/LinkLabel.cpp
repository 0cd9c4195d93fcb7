/*
 * Passes clicks on a rich text label on as anchorClicked: either per link with its anchor, or for
 * the whole surface with an empty one.
 */
#include "teacher/forms/LinkLabel.h"

#include <QMouseEvent>

namespace vnt::teacher {

LinkLabel::LinkLabel(const QString& html, QWidget* parent, bool clickAnywhere)
    : QLabel(html, parent), clickAnywhere_(clickAnywhere) {
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (clickAnywhere_)
        setCursor(Qt::PointingHandCursor);
    else
        connect(this, &QLabel::linkActivated, this, &LinkLabel::anchorClicked);
}

// Emits an empty anchor. linkActivated is not connected in this mode, so a click on the link
// itself counts once.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (clickAnywhere_ && event->button() == Qt::LeftButton)
        emit anchorClicked({});
}

} // namespace vnt::teacher
