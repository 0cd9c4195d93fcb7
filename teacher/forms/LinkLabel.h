#pragma once

#include <QLabel>

namespace vnt::teacher {

// A label with rich text whose links say which anchor was clicked. With clickAnywhere
// a click on any part of the label counts as a click on its first anchor.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& html, QWidget* parent, bool clickAnywhere = false);

signals:
    void anchorClicked(const QString& anchor);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool clickAnywhere_ = false;
};

} // namespace vnt::teacher
