/*
 * Gives chart widgets their hover feedback from a hit test that the caller supplies, makes bold
 * copies of fonts, and runs the modal pupil settings dialog inside the database error reporter.
 */
#include "teacher/forms/ChartParts.h"

#include "platform/db/DbErrorReport.h"
#include "teacher/forms/BrPupilsForm.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vnt::teacher {

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

bool ShowsClickable(QWidget* area, QEvent* event, const QString& hint,
                    const std::function<bool(QPoint)>& clickable) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (clickable(help->pos()))
            QToolTip::showText(help->globalPos(), hint, area);
        else
            QToolTip::hideText();
        return true;
    }
    // The result stays false here, so the widget still handles the move itself. Without a pressed
    // button these events arrive only when the widget has mouse tracking on.
    if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        area->setCursor(clickable(move->position().toPoint()) ? Qt::PointingHandCursor
                                                              : Qt::ArrowCursor);
    }
    return false;
}

void OpenPupilSettings(db::Session& session, int pupilMapNo, int pupilNo, QWidget* parent) {
    db::reportingDbErrors([&] {
        TBrPupilsForm settings(session, parent);
        settings.setGivenPupil(pupilMapNo, pupilNo);
        settings.exec();
    });
}

} // namespace vnt::teacher
