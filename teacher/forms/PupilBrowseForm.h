#pragma once

#include "teacher/presentation/PupilBrowseModel.h"

#include <QDialog>
#include <memory>

class QLabel;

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

    PupilBrowseModel& choice() { return choice_; }
    db::DbGrid* GroupGrid = nullptr;
    db::DbGrid* PupilGrid = nullptr;

protected:
    // The grids on the left, the form's own part on the right, the buttons below.
    void place(QWidget* content, QLayout* buttons);
    QLabel* heading(const QString& text);

    PupilBrowseModel choice_;
    QString title_;
};

} // namespace vnt::teacher
