/*
 * Works through a list of text steps by polling for the modal window every 5 ms. A tick picks the
 * window on top and, unless a wait or a step not yet begun holds it back, posts the next step to
 * the event loop, where it becomes key, mouse or widget calls. What happened is gathered in the
 * log. Ticks need a running event loop, so start() has to be called before the modal window blocks
 * its caller.
 */
#include "tests/devtools/pluginhost/FormDriver.h"

#include <QApplication>
#include <QDateTime>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace vnt::test {

namespace {
qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
// Counted from the moment the last step is taken, not from its end: with "wait:5000" as the last
// step, the 3000 ms are over when the wait ends and the window is hidden at once.
constexpr qint64 kGraceMs = 3000;
} // namespace

FormDriver::FormDriver(QStringList steps, std::function<void(const QString&)> call)
    : steps_(std::move(steps)), call_(std::move(call)) {
    // The timer is a child of this object, which therefore deletes it.
    timer_ = new QTimer(this);
    timer_->setInterval(5);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
}

FormDriver::~FormDriver() = default;

void FormDriver::start() {
    timer_->start();
}

void FormDriver::tick() {
    QWidget* window = QApplication::activeModalWidget();
    if (window && window->isVisible()) {
        window_ = window;
        if (!exerciseWindow_)
            exerciseWindow_ = window; // the first window up is the exercise's
    }
    // No window yet and steps left means it is still to come, so the ticks go on. A window that
    // was seen and is now hidden ends the drive. A destroyed one clears the QPointer and is waited
    // for like one not yet up.
    if (!window_ || !window_->isVisible()) {
        if (window_ || steps_.isEmpty()) {
            log_ << QStringLiteral("window gone");
            timer_->stop();
        }
        return;
    }
    if (nowMs() < waitUntil_)
        return;
    // At most one step is posted at a time; otherwise a further tick could post another before the
    // first has begun.
    if (stepPending_)
        return;
    if (!steps_.isEmpty()) {
        // The step runs from the event loop, not inside this tick: a click that opens a
        // modal window (a message) blocks in it, and the ticks must go on to work that one.
        stepPending_ = true;
        // The captured window is a QPointer, so one destroyed in the meantime is noticed, and the
        // step stays in the list for the next window.
        QTimer::singleShot(0, this, [this, window = window_] {
            stepPending_ = false;
            if (!window || steps_.isEmpty())
                return;
            // Taken off the list before it runs, because a step that blocks in a message window
            // lets further ticks in, and these must find the step after it.
            const QString step = steps_.takeFirst();
            if (steps_.isEmpty())
                graceUntil_ = nowMs() + kGraceMs;
            runStep(window, step);
        });
        return;
    }
    // With no steps given at all, graceUntil_ is still 0 and the window is hidden on the first
    // tick that finds it.
    if (nowMs() > graceUntil_) {
        log_ << QStringLiteral("forced");
        window_->hide();
    }
}

void FormDriver::runStep(QWidget* window, const QString& step) {
    // Only the first colon separates: "hold:btOk:200" gives the kind "hold" and the argument
    // "btOk:200".
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString arg = step.section(QLatin1Char(':'), 1);
    const auto typeKeys = [window](const QString& keys) {
        for (QChar key : keys)
            QTest::keyClick(window, key.toLatin1());
    };
    if (kind == QLatin1String("space")) {
        QTest::keyClick(window, ' ');
    } else if (kind == QLatin1String("enter")) {
        QTest::keyClick(window, Qt::Key_Return);
    } else if (kind == QLatin1String("bs")) {
        QTest::keyClick(window, Qt::Key_Backspace);
    } else if (kind == QLatin1String("type")) {
        typeKeys(arg);
    } else if (kind == QLatin1String("answer")) {
        typeKeys(arg);
        QTest::keyClick(window, Qt::Key_Return);
    } else if (kind == QLatin1String("click")) {
        if (QWidget* target = window->findChild<QWidget*>(arg))
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        else
            log_ << QStringLiteral("no widget ") + arg;
    } else if (kind == QLatin1String("key")) {
        const QKeySequence sequence = QKeySequence::fromString(arg);
        // An empty sequence has no element 0 to send. Of a longer one, only the first combination
        // is sent.
        if (sequence.isEmpty())
            log_ << QStringLiteral("unknown key ") + arg;
        else
            QTest::keyClick(window, sequence[0].key(), sequence[0].keyboardModifiers());
    } else if (kind == QLatin1String("press") || kind == QLatin1String("release")) {
        QWidget* target = window->findChild<QWidget*>(arg);
        if (!target)
            log_ << QStringLiteral("no widget ") + arg;
        else if (kind == QLatin1String("press"))
            QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
        else
            QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().center());
    } else if (kind == QLatin1String("hold")) {
        // "hold:<objectName>:<ms>": pressed now, released after ms of real time.
        const QString name = arg.section(QLatin1Char(':'), 0, 0);
        QWidget* target = window->findChild<QWidget*>(name);
        if (!target) {
            log_ << QStringLiteral("no widget ") + name;
        } else {
            QTest::mousePress(target, Qt::LeftButton, {}, target->rect().center());
            // The release goes to the front of the list, so no other step comes between:
            // "hold:btOk:200" presses now and runs "release:btOk" once 200 ms have passed.
            steps_.prepend(QStringLiteral("release:") + name);
            waitUntil_ = nowMs() + arg.section(QLatin1Char(':'), 1).toLongLong();
        }
    } else if (kind == QLatin1String("message")) {
        // The message window on top: its text is logged, and a click on it closes it.
        QLabel* text = window->findChild<QLabel*>(QStringLiteral("Label1"));
        // The exercise's own window may have a Label1 too, so it is ruled out by pointer.
        if (window == exerciseWindow_ || !text) {
            log_ << QStringLiteral("no message");
        } else {
            log_ << QStringLiteral("message:") + text->text();
            QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        }
    } else if (kind == QLatin1String("drag")) {
        drag(window, arg.section(QLatin1Char('>'), 0, 0), arg.section(QLatin1Char('>'), 1));
    } else if (kind == QLatin1String("close")) {
        window->close();
        // close() can be refused by the window, so the log goes by whether it is still visible.
        log_ << (window->isVisible() ? QStringLiteral("close:refused")
                                     : QStringLiteral("close:closed"));
    } else if (kind == QLatin1String("shot")) {
        const bool saved = window->grab().save(arg);
        log_ << (saved ? QStringLiteral("shot:") + arg : QStringLiteral("shot failed"));
    } else if (kind == QLatin1String("wait")) {
        waitUntil_ = nowMs() + arg.toLongLong();
    } else if (kind == QLatin1String("call")) {
        if (call_)
            call_(arg);
    } else {
        log_ << QStringLiteral("unknown step ") + step;
    }
}

// Presses the middle of one widget, moves it with the button held until its middle lies on
// the middle of the other, and lets go there: a drag as a hand makes it.
void FormDriver::drag(QWidget* window, const QString& from, const QString& to) {
    QWidget* source = window->findChild<QWidget*>(from);
    QWidget* target = window->findChild<QWidget*>(to);
    if (!source || !target) {
        log_ << QStringLiteral("no widget ") + (source ? to : from);
        return;
    }
    // The offset is taken in window coordinates and added to the grip in the source's own: middles
    // at (50,50) and (200,80) give (150,30), so a grip of (10,10) moves to (160,40).
    const QPoint grip = source->rect().center();
    const QPoint offset =
        target->mapTo(window, target->rect().center()) - source->mapTo(window, grip);
    QTest::mousePress(source, Qt::LeftButton, {}, grip);
    const QPoint movedTo = grip + offset;
    // Built by hand so that it carries the left button as held; sendEvent returns after the widget
    // has handled it, before the release below.
    QMouseEvent move(QEvent::MouseMove, QPointF(movedTo), source->mapToGlobal(QPointF(movedTo)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(source, &move);
    // The widget has followed the pointer, so the grip is under it again.
    QTest::mouseRelease(source, Qt::LeftButton, {}, grip);
}

} // namespace vnt::test
