#pragma once

#include "teacher/presentation/PickExerciseModel.h"

#include <QDialog>

class QPushButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Afdrukken werkblad" of an exercise the teacher picks from the exercise maps; the sheet
// carries no pupil's name.
class TSheetByTeacherOnLevelForm : public QDialog {
    Q_OBJECT
public:
    explicit TSheetByTeacherOnLevelForm(db::Session& session, QWidget* parent = nullptr);
    ~TSheetByTeacherOnLevelForm() override;

    void btWerkbladClick();

    PickExerciseModel& model() { return model_; }
    db::DbGrid* GroupsGrid = nullptr;
    db::DbGrid* DBGrid2 = nullptr;
    QPushButton* btWerkblad = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    void exercisesChanged();

    db::Session& session_;
    PickExerciseModel model_;
};

} // namespace vnt::teacher
