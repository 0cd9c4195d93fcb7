/*
 * Declares a dialog that is complete once constructed: it has no methods to reload or change what
 * it shows.
 */
#pragma once

#include "teacher/presentation/AutomationOverview.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vnt::teacher {

// "Overzicht resultaten automatiseren": every sum of one module's status list.
class TBrDetailsAutoForm : public QDialog {
    Q_OBJECT
public:
    TBrDetailsAutoForm(const OverviewModule& module, const QString& fileName, int norm,
                       const QString& fullName, const QString& firstName, QWidget* parent);

    // The widgets are children of the dialog, so Qt deletes them with it; callers must not delete
    // them.
    QLabel* cellTitle = nullptr;
    QLabel* HTMLabel1 = nullptr;
    QLabel* Label1 = nullptr;
    QTableWidget* sg = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn3 = nullptr;
};

} // namespace vnt::teacher
