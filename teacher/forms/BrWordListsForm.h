/*
 * Declares the dialog for the lists of a single map and offers the map number as a Qt property
 * that the model holds. A caller constructs it, sets the number and then runs it; handlers and
 * table signals work on that same model.
 */
#pragma once

#include "teacher/presentation/BrWordListsModel.h"

#include <QDialog>

class QMenu;
class QPushButton;
class QToolButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

class RecordMemo;

// "Sommenlijsten": the lists of one sum-list map, their sums typed directly or imported
// from text files.
class TBrWordListsForm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int GroupNo READ GroupNo WRITE setGroupNo)
public:
    explicit TBrWordListsForm(QWidget* parent = nullptr);
    TBrWordListsForm(db::Session& session, QWidget* parent);

    BrWordListsModel& model() { return model_; }
    int GroupNo() const { return model_.GroupNo(); }
    // More than a setter: it also restores the last position and refreshes the title.
    void setGroupNo(int number);

    void NewRecordButtonClick();
    void DeleteButtonClick();
    void SpeedButton2Click();
    // itemTag is 1 for a main heading, 2 for a subheading and 3 for a sum list.
    void InsertClick(int itemTag);

    db::DbGrid* DBGrid3 = nullptr;
    RecordMemo* DBMemo1 = nullptr;
    QPushButton* NewRecordButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QToolButton* MoveUpButton = nullptr;
    QToolButton* MoveDownButton = nullptr;
    QMenu* PopupMenu1 = nullptr;

public slots:
    void reject() override;

private:
    // Slot for the table's signals; renews the title if there are lists.
    void dataChanged();
    BrWordListsModel model_;
};

} // namespace vnt::teacher
