#pragma once

#include "platform/dbwidgets/TableModel.h"

#include <QString>
#include <QTabBar>

class QPushButton;
class QWidget;

namespace vnt::teacher {

// What the pupil settings dialogs share: the help button that opens the manual and a grid
// column of a field under a title.
QPushButton* HelpButton(QWidget* parent);
db::TableModel::Column Col(const QString& field, const QString& title);

// Tabs filled light blue with their caption in white, as the settings form draws them.
class BlueTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vnt::teacher
