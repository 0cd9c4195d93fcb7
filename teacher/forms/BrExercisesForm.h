#pragma once

#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/BrExercisesModel.h"
#include "teacher/presentation/PickTerugzettenModel.h"

#include <QDialog>
#include <memory>

class QMenu;
class QPushButton;
class QToolButton;

namespace vnt::db {
class DbCheckBox;
class DbGrid;
class DbImage;
class DbMemo;
class DbText;
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// "Oefeningen": the exercises of one exercise map with their screens, sum lists and
// set-back targets. Closing renumbers the level numbers of the map.
class TBrExercisesForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ExerciseMapNo READ ExerciseMapNo WRITE setExerciseMapNo)
public:
    explicit TBrExercisesForm(QWidget* parent = nullptr);
    TBrExercisesForm(db::Session& session, QWidget* parent);
    ~TBrExercisesForm() override;

    BrExercisesModel& model() { return model_; }
    int ExerciseMapNo() const { return model_.ExerciseMapNo(); }
    void setExerciseMapNo(int number);

    void NewButtonClick();
    void DeleteButtonClick();
    void NameButtonClick();
    void btPickPageClick();
    void btPickListClick();
    void btTerugZettenClick();
    void btNietTerugZettenClick();
    void InvoegenkopClick(int itemTag);
    void Zoekoefenpagina1Click();
    // "Toetsblad...": a test sheet of the exercises from the current one on.
    void Toetsblad1Click();
    void MoveUpButtonClick();
    void MoveDownButtonClick();

    db::DbGrid* DBGrid2 = nullptr;
    db::DbImage* DBImage1 = nullptr;
    db::DbMemo* DBMemo1 = nullptr;
    db::DbCheckBox* DBCheckBox1 = nullptr;
    db::DbText* DBText4 = nullptr;
    QPushButton* NewButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* btPickPage = nullptr;
    QPushButton* btPickList = nullptr;
    QPushButton* btTerugZetten = nullptr;
    QPushButton* btDelete = nullptr;
    QToolButton* MoveUpButton = nullptr;
    QToolButton* MoveDownButton = nullptr;
    QMenu* PopupMenu1 = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void dataChanged();
    void run(const std::function<void()>& change);
    void postWhenComplete();

    db::Session& session_;
    BrExercisesModel model_;
};

// "Terugzetten naar...": the rows of the map; OK stores the chosen exercise as the
// set-back target of the exercise with the current order, when it stands earlier and is
// an exercise. The dialog closes after OK in both cases.
class TPickTerugzettenform : public TPickerDialog {
    Q_OBJECT
public:
    TPickTerugzettenform(db::Session& session, BrExercisesModel& edited, QWidget* parent);
    ~TPickTerugzettenform() override;

    // The OrderNo of the exercise being edited.
    int CurrentOrder = 0;
    db::Table& Exercises() { return model_.Exercises(); }
    bool ControleerTerugZettenNaarOK(int orderNo);

    db::DbGrid* DBGrid1 = nullptr;
    db::DbText* DBText1 = nullptr;
    db::DbText* DBText2 = nullptr;
    db::DbImage* DBImage1 = nullptr;
    db::DbMemo* DBMemo1 = nullptr;

protected:
    bool acceptChoice() override;

private:
    PickTerugzettenModel model_;
};

} // namespace vnt::teacher
