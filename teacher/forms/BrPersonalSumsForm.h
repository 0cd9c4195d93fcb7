#pragma once

#include "teacher/forms/PupilBrowseForm.h"
#include "teacher/presentation/BrPersonalSumsModel.h"

#include <memory>

class QPushButton;
class QTableWidget;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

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

} // namespace vnt::teacher
