#pragma once

#include "teacher/forms/PupilBrowseForm.h"

class QPushButton;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::sheets {
class SheetHandOver;
} // namespace vnt::sheets

namespace vnt::teacher {

struct WorksheetPlan;

// Shows the plan's refusal, or writes its hand-over file and opens the sheet form on it
// with the footer name (empty: none).
void ShowWorksheetPlan(QWidget* owner, const WorksheetPlan& plan,
                       const sheets::SheetHandOver& handOver, const QString& footerName);

// "Afdrukken werkblad": the worksheet of the exercise a pupil is at now, with the pupil's
// name in its footer. Only pupils with a settings record are listed.
class TSheetByTeacherForm : public TPupilBrowseForm {
    Q_OBJECT
public:
    explicit TSheetByTeacherForm(db::Session& session, QWidget* parent = nullptr);
    ~TSheetByTeacherForm() override;

    void btSheetClick();
    void btExitClick();

    QPushButton* btSheet = nullptr;
    QPushButton* btExit = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    void pupilsChanged();
    void storePlace();

    db::Session& session_;
};

} // namespace vnt::teacher
