/*
 * Supplies the building blocks of the money pages: labels that report left presses and releases,
 * helpers that create and place widgets, and the page base class. Widgets made here belong to the
 * parent passed in. MoneyPage::onClick() is the gate between a widget and the run, since it looks
 * up the run and the busy state at the moment of the click.
 */
#include "plugins/money/ui/MoneyParts.h"

#include "engine/cell/CellSheet.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

#include <QMouseEvent>
#include <QPushButton>

namespace vnt::money {

MoneyPictureLabel::MoneyPictureLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void MoneyPictureLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

// Qt sends the release to the label that took the press even if the pointer has left it, so a held
// arrow still gets its signal to stop.
void MoneyPictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit released();
}

QFont MoneyFont(const char* family, int pixels, bool bold) {
    return DesignFont(family, pixels, bold);
}

QPixmap Fitted(const QImage& image, QSize box) {
    if (image.isNull())
        return {};
    // One side too large is enough to scale, and the proportions are kept: 350 by 100 in a box of
    // 175 by 101 becomes 175 by 50. A smaller image stays as it is.
    const QImage scaled = image.width() > box.width() || image.height() > box.height()
                              ? image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    return QPixmap::fromImage(scaled);
}

MoneyPictureLabel* AddPicture(QWidget* parent, const QString& name, QRect geometry) {
    auto* label = new MoneyPictureLabel(name, parent);
    label->setGeometry(geometry);
    return label;
}

QWidget* AddPanel(QWidget* parent, const QString& name, QRect geometry, QColor colour) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    // A plain child widget doesn't paint its palette background by itself; without this the colour
    // would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

QLabel* AddTextLabel(QWidget* parent, const QString& name, QRect geometry, const QFont& font,
                     QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPushButton* AddGameButton(QWidget* parent, const QString& name, const QString& text,
                           QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(MoneyFont("Comic Sans MS", 22, true));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Sets everything a reused place may still carry from earlier: picture, position, tooltip,
// visibility and enabled state. The amount is also kept in the "cents" property.
void ShowPiece(MoneyPictureLabel* place, int cents, QRect slot) {
    const QImage image = MoneyPicture(cents);
    place->setPixmap(QPixmap::fromImage(image));
    place->setGeometry(slot);
    place->setToolTip({});
    place->setProperty("cents", cents);
    place->show();
    place->setEnabled(true);
}

MoneyPage::MoneyPage(const QString& caption, MoneyPageHost& host, QWidget* parent)
    : QWidget(parent), host_(host) {
    setObjectName(caption);
}

void MoneyPage::onClick(MoneyPictureLabel* picture, std::function<void(MoneySession&)> action) {
    // Pages are wired before a run exists, so the run is fetched per click and not captured. With
    // the page as context, the connection ends when the page is destroyed.
    connect(picture, &MoneyPictureLabel::pressed, this, [this, action = std::move(action)] {
        if (host_.run() && !host_.isBusy())
            action(*host_.run());
    });
}

void MoneyPage::onClick(QPushButton* button, std::function<void(MoneySession&)> action) {
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        if (host_.run() && !host_.isBusy())
            action(*host_.run());
    });
}

// Doesn't check for null: call it only once the window is bound, as the click handlers do by
// testing the host first.
MoneySession& MoneyPage::run() const {
    return *host_.run();
}

} // namespace vnt::money
