#pragma once

#include "platform/dbwidgets/TableModel.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/PickExerciseModel.h"

class QLabel;

namespace vnt::db {
class DbGrid;
class DbImage;
class DbMemo;
class DbText;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Kiezen oefening": an exercise map and an exercise in it. Preset the map before the
// exercise; read both back after OK.
class TPickExerciseForm : public TPickerDialog {
    Q_OBJECT
    Q_PROPERTY(int ExerciseMapNo READ ExerciseMapNo WRITE setExerciseMapNo)
    Q_PROPERTY(int ExerciseNo READ ExerciseNo WRITE setExerciseNo)
public:
    explicit TPickExerciseForm(QWidget* parent = nullptr);
    TPickExerciseForm(db::Session& session, QWidget* parent);

    PickExerciseModel& model() { return model_; }
    int ExerciseMapNo() const { return model_.ExerciseMapNo(); }
    void setExerciseMapNo(int number) { model_.setExerciseMapNo(number); }
    int ExerciseNo() const { return model_.ExerciseNo(); }
    void setExerciseNo(int number) { model_.setExerciseNo(number); }

    db::DbGrid* DBGrid3 = nullptr;
    db::DbGrid* DBGrid4 = nullptr;
    db::DbText* DBText1 = nullptr;
    db::DbText* DBText2 = nullptr;
    db::DbImage* DBImage1 = nullptr;
    db::DbMemo* DBMemo1 = nullptr;
    db::DbMemo* DBMemo2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    bool acceptChoice() override;

private:
    void build();
    PickExerciseModel model_;
};

// The columns of a grid of exercises: the page number as the exercise list writes it, then
// the name under the given title.
QList<db::TableModel::Column> ExerciseGridColumns(const QString& nameTitle);

} // namespace vnt::teacher
