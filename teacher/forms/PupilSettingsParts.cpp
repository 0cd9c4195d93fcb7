#include "teacher/forms/PupilSettingsParts.h"

#include "teacher/forms/PickerDialog.h"

#include <QPushButton>

namespace vnt::teacher {

QPushButton* HelpButton(QWidget* parent) {
    auto* help = new QPushButton(QStringLiteral("&Help"), parent);
    QObject::connect(help, &QPushButton::clicked, parent, [] { OpenManual(); });
    return help;
}

db::TableModel::Column Col(const QString& field, const QString& title) {
    db::TableModel::Column c;
    c.field = field;
    c.title = title;
    return c;
}

} // namespace vnt::teacher
