#pragma once

#include "teacher/presentation/ActionLogModel.h"
#include "teacher/presentation/GroupPupilChoice.h"
#include "teacher/presentation/PersonalSumsView.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// What both browse forms share: the group grid and the pupil grid beside it.
class TPupilBrowseForm : public QDialog {
    Q_OBJECT
public:
    TPupilBrowseForm(db::Session& session, const QString& caption, const QString& title,
                     QWidget* parent);

    GroupPupilChoice& choice() { return choice_; }
    db::DbGrid* GroupGrid = nullptr;
    db::DbGrid* PupilGrid = nullptr;

protected:
    // The grids on the left, the form's own part on the right, the buttons below.
    void place(QWidget* content, QLayout* buttons);
    QLabel* heading(const QString& text);

    GroupPupilChoice choice_;
    QString title_;
};

// "Moeilijke sommen": the sums a pupil keeps getting wrong, from its personal-mistakes
// list; the teacher can clear the list.
class TBrPersonalSumsForm : public TPupilBrowseForm {
    Q_OBJECT
public:
    explicit TBrPersonalSumsForm(db::Session& session, QWidget* parent = nullptr);
    ~TBrPersonalSumsForm() override;

    void pupilChanged();
    void PrintButtonClick();
    void DeleteButtonClick();

    QTableWidget* sg = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    void storePlace();
};

// "Leerlingen" (Logbestand Vennolt): what this product logged of a pupil; the teacher can
// delete it.
class TBrLogForm : public TPupilBrowseForm {
    Q_OBJECT
public:
    explicit TBrLogForm(db::Session& session, QWidget* parent = nullptr);
    ~TBrLogForm() override;

    ActionLogModel& log() { return *log_; }
    void btDeleteClick();
    void updateButtons();

    db::DbGrid* DBGrid3 = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    std::unique_ptr<ActionLogModel> log_;
};

} // namespace vnt::teacher
