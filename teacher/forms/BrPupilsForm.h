/*
 * Declares the dialog for planning pupils: a model that holds data and rules, widgets that show
 * it, and public actions that the buttons are connected to. Actions change the model and MakeGrey
 * brings the widgets back in line. The widgets are public raw pointers, owned by their Qt parents
 * and set while the form is constructed.
 */
#pragma once

#include "teacher/presentation/PupilSettingsModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vnt::db {
class DbCheckBox;
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Leerlingen": where the teacher plans each pupil's map, exercise and mode.
class TBrPupilsForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrPupilsForm(QWidget* parent = nullptr);
    // The session must outlive the form, which stores only a reference to it.
    TBrPupilsForm(db::Session& session, QWidget* parent);
    ~TBrPupilsForm() override;

    // Opened for a group and pupil the opener chose.
    void setGivenPupil(int pupilMapNo, int pupilNo);

    // After a change made through this reference that no table signals, call MakeGrey to refresh
    // the display.
    PupilSettingsModel& model() { return model_; }
    // Runs the enabling rules and the status text again.
    void MakeGrey();

    // The buttons' actions, as a click runs them.
    void pickExercise();
    void practiseSettings();
    void testMode();
    void repeatMode();
    void resetPupil();
    void groupChange();
    void copyRights();
    void deleteSettings();
    void printGroup();

    db::DbGrid* DBGrid1 = nullptr; // pupils
    db::DbGrid* DBGrid2 = nullptr; // groups
    QTabWidget* PageControl1 = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* lbRemarks = nullptr;
    QLineEdit* ExerciseMapEdit = nullptr;
    QLineEdit* ExerciseEdit = nullptr;
    QPushButton* btPick = nullptr;
    QPushButton* btGroupChange = nullptr;
    QPushButton* bbOefenen = nullptr;
    QPushButton* bbToetsen = nullptr;
    QPushButton* bbHerhalen = nullptr;
    QWidget* pnToetsen = nullptr;
    QLabel* lbToetsen = nullptr;
    QWidget* HerhalenPanel = nullptr;
    QLabel* lbHerhaalMap = nullptr;
    QLabel* lbVan = nullptr;
    QLabel* lbTot = nullptr;
    db::DbCheckBox* cbNoTimer = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    db::DbCheckBox* DBCheckBox2 = nullptr;
    // The boxes of the rights tab, in display order; MakeGrey enables or disables them together.
    QList<db::DbCheckBox*> rights;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* btReset = nullptr;
    QPushButton* btDeleteSettings = nullptr;
    QPushButton* btPrint = nullptr;
    QPushButton* btExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Overridden because each way of closing a QDialog passes through it.
    void done(int result) override;

private:
    void build();
    QWidget* buildGeneralTab();
    QWidget* buildPractiseTab();
    QWidget* buildTestTab();
    QWidget* buildRepeatTab();
    QWidget* buildRightsTab();

    db::Session& session_;
    PupilSettingsModel model_;
    // Set by setGivenPupil; while true, showing the form does not move to the last place used.
    bool givenPupil_ = false;
};

} // namespace vnt::teacher
