#include "foundation/widgets/Pause.h"

#include "platform/core/Clock.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>

namespace vnt {

namespace {

class LeftPressEater final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void PauseWithMessages(int ms) {
    LeftPressEater eater;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    app->installEventFilter(&eater);
    if (ms > 0) {
        QEventLoop loop;
        auto timer = makeTimer();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &Timer::timeout, &loop, &QEventLoop::quit);
        timer->start(ms);
        loop.exec();
    } else {
        QCoreApplication::processEvents();
    }
    app->removeEventFilter(&eater);
}

} // namespace vnt
