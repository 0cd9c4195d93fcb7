#pragma once

#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/PickPageModel.h"

class QComboBox;

namespace vnt::db {
class DbImage;
class DbNavigator;
class DbText;
class Session;
} // namespace vnt::db

class QLabel;

namespace vnt::teacher {

// "Oefeningen": an exercise screen, chosen within its type group. OK remembers the screen
// in the settings record.
class TPickPageForm : public TPickerDialog {
    Q_OBJECT
    Q_PROPERTY(int ExerciseNo READ ExerciseNo WRITE setExerciseNo)
public:
    explicit TPickPageForm(QWidget* parent = nullptr);
    TPickPageForm(db::Session& session, QWidget* parent);

    PickPageModel& model() { return model_; }
    int ExerciseNo() const { return model_.ExerciseNo(); }
    void setExerciseNo(int number);

    QComboBox* cbType = nullptr;
    db::DbText* DBText1 = nullptr;
    db::DbImage* ImagePicture = nullptr;
    // Says so when the screen's plug-in is not installed yet.
    QLabel* lbNotThere = nullptr;
    db::DbText* DBText2 = nullptr;
    db::DbNavigator* DBNavigator1 = nullptr;

protected:
    bool acceptChoice() override;

private:
    void build();
    PickPageModel model_;
};

} // namespace vnt::teacher
