/*
 * Declares a modal dialog around one model: the handlers change the maps through it and the grid
 * shows the outcome. The widget pointers are null until the constructor fills them, after which Qt
 * deletes the widgets along with the dialog.
 */
#pragma once

#include "teacher/presentation/BrWordListMapsModel.h"

#include <QDialog>

class QPushButton;
class QToolButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Sommenmappen": the sum-list maps; "&Wijzig..." opens the lists of the current map.
class TBrWordListMapsForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrWordListMapsForm(QWidget* parent = nullptr);
    TBrWordListMapsForm(db::Session& session, QWidget* parent);
    ~TBrWordListMapsForm() override;

    BrWordListMapsModel& model() { return model_; }

    void EditButtonClick();
    void NewRecordButtonClick();
    void DeleteButtonClick();
    void PrintButtonClick();

    db::DbGrid* GroupsGrid = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* NewRecordButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QToolButton* MoveUpButton = nullptr;
    QToolButton* MoveDownButton = nullptr;

public slots:
    // Overrides the QDialog slot, so closing by Escape also has to get past a pending edit.
    void reject() override;

private:
    // Held by reference: the session must outlive the dialog.
    db::Session& session_;
    BrWordListMapsModel model_;
};

} // namespace vnt::teacher
