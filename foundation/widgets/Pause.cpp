/*
 * Drops left clicks during a pause through an event filter on the application object, which sees
 * events before their receivers do.
 */
#include "foundation/widgets/Pause.h"

#include "foundation/Kesu.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace vnt {

namespace {

class LeftPressEater final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // True stops the event here. A quick second press arrives as a double click, so both
            // types are caught; other buttons pass through.
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void PauseWithMessages(int ms) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    LeftPressEater eater;
    app->installEventFilter(&eater);
    PauseTicks(ms, true);
    app->removeEventFilter(&eater);
}

} // namespace vnt
