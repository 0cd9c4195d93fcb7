#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vnt::db {
class DbGrid;
}

namespace vnt::pupil {

class StartScreenModel;

// The group picker: a grid bound to the start screen's groups cursor, so the row under
// the cursor is the group that cursor stands on.
class TPickPupilMapForm : public QDialog {
    Q_OBJECT
public:
    explicit TPickPupilMapForm(StartScreenModel& model, QWidget* parent = nullptr);

    // The group under the cursor; 0 when there is none.
    int chosenGroupNo() const;
    // Puts the cursor on a group, as a click on its row does; false when it is not listed.
    bool selectGroup(int pupilMapNo);

    QLabel* Label1 = nullptr;
    db::DbGrid* grid = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

private:
    StartScreenModel& model_;
};

} // namespace vnt::pupil
