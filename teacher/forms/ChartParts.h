#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>

class QEvent;
class QWidget;

namespace vnt::db {
class Session;
}

namespace vnt::teacher {

// What the histogram and the line diagram share.
inline const QColor kChartScaleColour(0xC8, 0xC8, 0xC8);

QFont BoldFont(QFont font);

// Over what a click opens: the hint as a tooltip and a pointing hand. True when the
// event was a tooltip request, which is then handled.
bool ShowsClickable(QWidget* area, QEvent* event, const QString& hint,
                    const std::function<bool(QPoint)>& clickable);

// The pupil settings form for one pupil of a group (a right click on a chart).
void OpenPupilSettings(db::Session& session, int pupilMapNo, int pupilNo, QWidget* parent);

} // namespace vnt::teacher
