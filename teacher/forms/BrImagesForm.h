/*
 * Declares a dialog that binds a name list, a name box and a picture to one figures model, held by
 * value.
 */
#pragma once

#include "teacher/presentation/BrImagesModel.h"

#include <QDialog>

class QPushButton;
class QToolButton;

namespace vnt::db {
class DbGrid;
class DbImage;
class DbLineEdit;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Figuren": the figures table, a name and a picture per figure.
class TBrImagesForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrImagesForm(QWidget* parent = nullptr);
    TBrImagesForm(db::Session& session, QWidget* parent);

    // The reference is valid only as long as the form exists.
    BrImagesModel& model() { return model_; }

    void NewClick();
    void DeleteClick();
    void CloseClick();
    void LoadClick();

    // These widgets are created in build() as children of the form, which deletes them; the
    // pointers own nothing.
    db::DbGrid* DBGrid2 = nullptr;
    db::DbLineEdit* DBEdit1 = nullptr;
    db::DbImage* DBImage1 = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;
    QToolButton* SpeedButton2 = nullptr;

protected:
    void reject() override;

private:
    void build();
    BrImagesModel model_;
};

} // namespace vnt::teacher
