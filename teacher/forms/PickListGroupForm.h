#pragma once

#include "teacher/presentation/PickListGroupModel.h"
#include "teacher/presentation/PupilSettingsModel.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Leerlingen": several pupils of the shown group and one exercise for all of them.
class TPickListGroupForm : public QDialog {
    Q_OBJECT
public:
    TPickListGroupForm(db::Session& session, int pupilMapNo, QWidget* parent);

    PickListGroupModel& model() { return model_; }
    // The selected pupils, in the order they were selected.
    QList<int> selectedPupils() const;
    void selectAll();
    // The exercise for all of them, as the exercise picker returned it.
    void chooseExercise(int exerciseMapNo, int exerciseNo);
    void done(int result) override;

    db::DbGrid* grPupils = nullptr;
    QLineEdit* edWordListMap = nullptr;
    QLineEdit* edWordList = nullptr;
    QLabel* lbCountSelected = nullptr;
    QPushButton* btPick = nullptr;
    QPushButton* btOK = nullptr;

private:
    void pickExercise();
    void updateCount();
    db::Session& session_;
    PickListGroupModel model_;
    bool okPressed_ = false;
};

} // namespace vnt::teacher
