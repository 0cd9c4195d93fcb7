#pragma once

#include "common/report/presentation/ReportData.h"
#include "teacher/presentation/AutomationOverview.h"

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Leerlingen": per pupil of a group how far each automation module is mastered.
class TBrAutomationLevelForm : public QDialog {
    Q_OBJECT
public:
    explicit TBrAutomationLevelForm(QWidget* parent = nullptr);
    TBrAutomationLevelForm(db::Session& session, QWidget* parent);

    // One block of the module panel.
    struct ModuleBlock {
        QFrame* outer = nullptr;
        QFrame* inner = nullptr;
        QLabel* percent = nullptr;
        QLabel* info = nullptr;
        QLabel* results = nullptr;
    };
    const QList<ModuleBlock>& Blocks() const { return blocks_; }
    // The "resultaten" click of a module (0-based in panel order): the detail window.
    void ShowDetail(int module);
    void SelectPupil(int row);

    QListWidget* DBGrid2 = nullptr; // groups
    QListWidget* DBGrid1 = nullptr; // pupils
    QPushButton* btExit = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void done(int result) override;

private:
    void build();
    void groupChanged();
    void pupilChanged();
    db::Session& session_;
    QList<report::GroupItem> groups_;
    QList<report::PupilItem> pupils_;
    QList<PupilModuleSettings> settings_;
    QList<ModuleBlock> blocks_;
};

} // namespace vnt::teacher
