/*
 * Shows one message in a small frameless window that closes when the pupil clicks its text. The
 * look comes from the style and the place from the exercise window, if there is one.
 * ListForm::showBalloon runs it with exec, so the exercise waits for the click.
 */
#include "plugins/lists/ui/MessageWindow.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "foundation/Misc.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace vnt::lists {

namespace {
QWidget* panel(QWidget* parent, const char* name, const QRect& place, TColor colour) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    // A plain child widget paints its Window colour only with this on, and the coloured panels
    // depend on it.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colorFromBgr(colour));
    widget->setPalette(palette);
    return widget;
}
} // namespace

MessageWindow::MessageWindow(const MessageWindowStyle& style, const QString& text,
                             QWidget* exerciseWindow)
    : QDialog(exerciseWindow) {
    setObjectName(QString::fromLatin1(style.objectName));
    // The desktop's task list names it as the exercise it belongs to.
    if (exerciseWindow)
        setWindowTitle(exerciseWindow->windowTitle());
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(ClientSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(style.back));
    setPalette(palette);
    QWidget* frame = panel(this, "Panel1", rect(), style.frame);
    // The inner panel is 4 pixels smaller on each side, and the strip of the outer panel that
    // stays in sight forms the border.
    QWidget* inner = panel(frame, "Panel2", rect().adjusted(4, 4, -4, -4), style.inner);
    label_ = new QLabel(inner);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(8, 8, inner->width() - 12, inner->height() - 10);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps signs such as < in a sum as typed; QLabel could otherwise take the text for markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setFont(DesignFont("Verdana", 15, true));
    label_->setStyleSheet(QStringLiteral("color: %1").arg(colorFromBgr(style.text).name()));
    label_->setCursor(Qt::PointingHandCursor);
    label_->setText(CellDisplayText(text));
    // The label covers most of the window and receives the mouse there, so its clicks are caught
    // by a filter.
    label_->installEventFilter(this);
    label_->raise();
    // Stands 30 pixels in from the left, with bottomMargin free below: for an exercise window 768
    // high, a message height of 100 and a margin of 50 give y = 618.
    if (exerciseWindow)
        move(exerciseWindow->mapToGlobal(
            QPoint(30, exerciseWindow->height() - height() - style.bottomMargin)));
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of the left button; other events go on to QDialog. accept() ends the
    // exec that is waiting.
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vnt::lists
