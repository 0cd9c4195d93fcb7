#include "teacher/forms/RouteFormParts.h"

#include "teacher/forms/MainFormVNTNET.h"

#include <QPushButton>
#include <QToolButton>

namespace vnt::teacher {

QToolButton* MoveButton(bool up, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
    button->setToolTip(up ? QStringLiteral("Naar een hogere positie")
                          : QStringLiteral("Naar een lagere positie"));
    button->setAutoRaise(false);
    return button;
}

QPushButton* CommandButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

int SingleUserOf(QWidget* window) {
    for (QWidget* owner = window; owner; owner = owner->parentWidget())
        if (auto* dashboard = qobject_cast<TMainFormVNTNET*>(owner))
            return dashboard->CheckSingleUser();
    return 1;
}

void PlaceBelowOwner(QWidget* child, QWidget* owner) {
    if (owner)
        child->move(owner->frameGeometry().topLeft() + QPoint(10, 24));
}

} // namespace vnt::teacher
