#pragma once

#include "teacher/forms/PupilBrowseForm.h"
#include "teacher/presentation/BrLogModel.h"

#include <memory>

class QPushButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Leerlingen" (Logbestand Vennolt): what this product logged of a pupil; the teacher can
// delete it.
class TBrLogForm : public TPupilBrowseForm {
    Q_OBJECT
public:
    explicit TBrLogForm(db::Session& session, QWidget* parent = nullptr);
    ~TBrLogForm() override;

    BrLogModel& log() { return *log_; }
    void btDeleteClick();
    void updateButtons();

    db::DbGrid* DBGrid3 = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    std::unique_ptr<BrLogModel> log_;
};

} // namespace vnt::teacher
