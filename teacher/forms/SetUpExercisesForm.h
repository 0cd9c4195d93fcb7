#pragma once

#include "teacher/presentation/PupilSettingsModel.h"
#include "teacher/presentation/SetUpExercisesModel.h"

#include <QDialog>
#include <QList>

class QLineEdit;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Instellingen": the per-screen settings of one pupil, a page per screen.
class TSetUpExercisesForm : public QDialog {
    Q_OBJECT
public:
    TSetUpExercisesForm(db::Session& session, PupilSettingsModel& pupil, QWidget* parent);
    ~TSetUpExercisesForm() override;

    // Shows the page of a screen, found by its number.
    void showScreen(int screenNo);
    QList<QLineEdit*> edits() const { return edits_; }

    db::DbGrid* DBCtrlGrid1 = nullptr;
    QWidget* Notebook1 = nullptr;

private:
    void buildPage(int screenNo);
    PupilSettingsModel& pupil_;
    SetUpExercisesModel screens_;
    QWidget* page_ = nullptr;
    QList<QLineEdit*> edits_;
};

// Prints the group list of a group through the print dialog; false when cancelled.
bool PrintGroupList(db::Session& session, int pupilMapNo, const QString& groupName);

} // namespace vnt::teacher
