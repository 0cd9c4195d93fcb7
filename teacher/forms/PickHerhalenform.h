#pragma once

#include "teacher/presentation/PickHerhalenModel.h"
#include "teacher/presentation/PupilSettingsModel.h"

#include <QDialog>

class QPushButton;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Kiezen oefeningen voor het herhalen": the first and the last exercise to repeat.
class TPickHerhalenform : public QDialog {
    Q_OBJECT
public:
    TPickHerhalenform(db::Session& session, QWidget* parent);

    PickHerhalenModel& model() { return model_; }
    void done(int result) override;

    db::DbGrid* DBGrid1 = nullptr;
    db::DbGrid* DBGrid2 = nullptr;
    QPushButton* bbKies = nullptr;

private:
    void markCurrent();
    PickHerhalenModel model_;
};

} // namespace vnt::teacher
