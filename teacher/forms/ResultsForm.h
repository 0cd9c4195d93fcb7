#pragma once

#include "teacher/presentation/ResultsModel.h"

#include <QDialog>

class QPushButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::homework {
class WorkReportList;
} // namespace vnt::homework

namespace vnt::teacher {

using homework::WorkReportList;

// "Bladeren werkoverzichten": one pupil's turns in its current exercise map, with the work
// report of the chosen turn below them; print, export and delete them all.
class TResultsForm : public QDialog {
    Q_OBJECT
public:
    TResultsForm(db::Session& session, int pupilNo, const QString& firstName,
                 QWidget* parent = nullptr);

    ResultsModel& model() { return model_; }
    // Opens on the turn with this key (from the line diagram).
    bool positionOn(qint64 resultNo);

    void PrintButtonClick();
    void DeleteButtonClick();
    void btExportClick();

    db::DbGrid* DBGrid3 = nullptr;
    WorkReportList* ListBox1 = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* btExport = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    void build();
    void turnChanged();

    ResultsModel model_;
};

} // namespace vnt::teacher
