#pragma once

#include <QLabel>

namespace vnt::pupil {

// A picture that can be clicked.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace vnt::pupil
