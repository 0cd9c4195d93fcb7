/*
 * Supplies small parts for the pupil settings dialogs: a help button, a grid column description,
 * and a tab bar that measures and paints its own tabs.
 */
#include "teacher/forms/PupilSettingsParts.h"

#include "teacher/forms/PickerDialog.h"

#include <QPainter>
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

// The margins pair with the text offset in paintEvent(): 28 is twice 14, 12 is twice 6. A caption
// of 50 by 16 pixels gives a tab of 78 by 28.
QSize BlueTabBar::tabSizeHint(int index) const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, tabText(index));
    return {text.width() + 28, text.height() + 12};
}

// The base class is not called, so whatever a tab shows must be drawn here. The fill stops one
// pixel short on the right, which separates neighbouring tabs.
void BlueTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        painter.fillRect(r.adjusted(0, 0, -1, 0), QColor(128, 128, 255));
        if (i == currentIndex()) {
            painter.setPen(Qt::white);
            painter.drawRect(r.adjusted(0, 0, -2, -1));
        }
        painter.setPen(Qt::white);
        QFont font = this->font();
        font.setBold(i == currentIndex());
        painter.setFont(font);
        painter.drawText(r.adjusted(14, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, tabText(i));
    }
}

} // namespace vnt::teacher
