#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QTimer;
class QWidget;

namespace vnt::test {

// Works the modal window of a plug-in from outside, inside its own event loop: each step
// runs on a timer tick once the window is up. It needs nothing of the plug-in but Qt's
// widgets, so it drives a plug-in loaded as a library just as one linked in.
//
// Steps: "space", "enter", "bs", "type:<keys>", "answer:<keys>" (the keys and Enter),
// "click:<objectName>", "press:<objectName>" and "release:<objectName>" (a held button:
// press, wait, release), "hold:<objectName>:<ms>" (pressed, released ms later),
// "message" (logs "message:<text>" of the message window on top of the exercise's window
// and clicks it away; "no message" when none is up), "key:<key name>" (as QKeySequence reads it:
// "Left", "Up", "Escape"), "drag:<objectName>><objectName>" (the first dropped onto the second),
// "close" (logs "close:refused" or "close:closed"), "shot:<png file>", "wait:<ms>" (real time) and
// "call:<text>" (handed to the callback, e.g. to step a test clock). When the steps are done the
// window is given a short while to close; after that it is hidden (logged as "forced"), so a drive
// never hangs.
class FormDriver : public QObject {
    Q_OBJECT
public:
    explicit FormDriver(QStringList steps, std::function<void(const QString&)> call = {});
    ~FormDriver() override;

    void start();
    const QStringList& log() const { return log_; }
    bool forced() const { return log_.contains(QStringLiteral("forced")); }

private:
    void tick();
    void runStep(QWidget* window, const QString& step);
    void drag(QWidget* window, const QString& from, const QString& to);

    QStringList steps_;
    std::function<void(const QString&)> call_;
    QStringList log_;
    QTimer* timer_ = nullptr;
    QPointer<QWidget> window_;
    QPointer<QWidget> exerciseWindow_;
    qint64 waitUntil_ = 0;
    qint64 graceUntil_ = 0;
    bool stepPending_ = false;
};

} // namespace vnt::test
