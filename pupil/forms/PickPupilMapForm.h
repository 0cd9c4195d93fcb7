#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vnt::pupil {

class StartScreenModel;

// The group picker: the groups of the central database; the row under the cursor is the
// group the start screen's groups cursor stands on.
class TPickPupilMapForm : public QDialog {
    Q_OBJECT
public:
    explicit TPickPupilMapForm(StartScreenModel& model, QWidget* parent = nullptr);

    // The group under the cursor; 0 when there is none.
    int chosenGroupNo() const;
    // Puts the cursor on a group, as a click on its row does; false when it is not listed.
    bool selectGroup(int pupilMapNo);

    QLabel* Label1 = nullptr;
    QTableView* grid = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

private:
    void rowChosen();

    StartScreenModel& model_;
    QStandardItemModel* groups_ = nullptr;
};

} // namespace vnt::pupil
