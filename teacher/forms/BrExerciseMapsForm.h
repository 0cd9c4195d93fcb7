/*
 * Declares the dialog for the exercise maps, which owns its model and borrows its session. The
 * click handlers are public, so they can be called without a mouse click and then run the same
 * steps as the buttons.
 */
#pragma once

#include "teacher/presentation/BrExerciseMapsModel.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace vnt::db {
class DbGrid;
class DbCheckBox;
class DbLineEdit;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

class RecordMemo;

// "Oefeningenmappen": the exercise maps, their details, the exercises of a map (through
// "&Wijzig..."), the overview printout and the exchange files.
class TBrExerciseMapsForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrExerciseMapsForm(QWidget* parent = nullptr);
    // The session must outlive the form, since the destructor still stores the last map through
    // the model.
    TBrExerciseMapsForm(db::Session& session, QWidget* parent);
    ~TBrExerciseMapsForm() override;

    BrExerciseMapsModel& model() { return model_; }

    void EditButtonClick();
    void NewRecordButtonClick();
    void btDeleteClick();
    void btImportClick();
    void btExportClick();
    void PrintButtonClick();
    void MoveUpButtonClick();
    void MoveDownButtonClick();

    // Created in build() as children of the dialog, which deletes them; the pointers are valid for
    // as long as the form exists.
    db::DbGrid* GroupsGrid = nullptr;
    RecordMemo* DBMemo1 = nullptr;
    db::DbCheckBox* DBCheckBox1 = nullptr;
    db::DbLineEdit* edMaxChoices = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* NewRecordButton = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btImport = nullptr;
    QPushButton* btExport = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* CloseButton = nullptr;
    QToolButton* MoveUpButton = nullptr;
    QToolButton* MoveDownButton = nullptr;

public slots:
    // May leave the dialog open, when a pending edit is refused.
    void reject() override;

private:
    void build();
    void updateButtons();
    bool postPending();

    db::Session& session_;
    BrExerciseMapsModel model_;
};

} // namespace vnt::teacher
