#pragma once

#include "platform/dbwidgets/TableModel.h"

#include <QString>

class QPushButton;
class QWidget;

namespace vnt::teacher {

// What the pupil settings dialogs share: the help button that opens the manual and a grid
// column of a field under a title.
QPushButton* HelpButton(QWidget* parent);
db::TableModel::Column Col(const QString& field, const QString& title);

} // namespace vnt::teacher
