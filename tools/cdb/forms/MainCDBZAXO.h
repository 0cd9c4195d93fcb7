#pragma once

#include "tools/cdb/core/CdbOptions.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;
class TXDBComboBox;

namespace vnt {
class TWordBankCell;
}

namespace vnt::db {
class DbGrid;
class DbLineEdit;
} // namespace vnt::db

namespace vnt::cdb {

class CentralTables;
class PanelGrowth;

// The main form of the central tool: four tab cells (groups, pupils, log, "Meer") beside
// a notebook, the growing details panels, and the options written when it closes.
class TMainCDBZAXO : public QMainWindow {
    Q_OBJECT
public:
    TMainCDBZAXO(CentralTables& tables, const QString& mainDir, QWidget* parent = nullptr);
    ~TMainCDBZAXO() override;

    // The tab cells by their tag: 0 groups, 1 pupils, 2 log, 3 "Meer".
    TWordBankCell* tab(int tag) const { return tabs_[tag]; }
    int currentPage() const;
    void TabClick(TWordBankCell* cell);
    void BitBtn1Click();  // "Nieuwe groep"
    void btDeleteClick(); // "Verwijder groep"
    void btUpClick();
    void btDownClick();
    void BitBtn2Click(); // "Importeren"
    void btNewPupilClick();
    void btDeletePupilClick();
    void dbcbGroupCloseUp();
    void CloseButtonClick(); // "&Afsluiten"
    void Afsluiten1Click();  // the menu "Af&sluiten..."
    void Info1Click();
    void Image1Click();
    void btHelpClick();
    // Shows and raises the window (a second start asked for it).
    void restoreWindow();

    PanelGrowth& groupDetails() const { return *groupDetails_; }
    PanelGrowth& pupilDetails() const { return *pupilDetails_; }
    QWidget* groupPanel() const { return Panel3; }
    QWidget* pupilPanel() const { return Panel4; }
    QLabel* groupDetailsLink() const { return lbDetailsGroups; }
    QLabel* pupilDetailsLink() const { return lbDetailsPupils; }
    QLineEdit* passwordEdit() const { return edPassword; }
    QCheckBox* canAbortBox() const { return cbCanAbort; }
    db::DbLineEdit* groupNameEdit() const { return edGroupName; }
    db::DbLineEdit* firstNameEdit() const { return edFirstName; }
    TXDBComboBox* groupChoice() const { return dbcbGroup; }
    QPushButton* deleteGroupButton() const { return btDelete; }
    QPushButton* deletePupilButton() const { return btDeletePupil; }

    // Writes the options and closes the tables (also when the window was never shown).
    void FormDestroy();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader(QWidget* central);
    QWidget* buildGroupsPage();
    QWidget* buildPupilsPage();
    QWidget* buildLogPage();
    QWidget* buildMorePage();
    // The panel takes the growing height; at the end the link and the option follow.
    void followGrowth(PanelGrowth* growth, QWidget* panel, QLabel* link, bool& openOption);
    void showPage(int tag);
    void commitEdits();
    void fillGroupChoice();
    void updateButtons();
    void safely(const std::function<void()>& action);

    CentralTables& tables_;
    QString mainDir_;
    TZAXOCFG cfg_;
    TeacherSettings teacher_;
    bool destroyed_ = false;

    std::array<TWordBankCell*, 4> tabs_{};
    TWordBankCell* CurrentTab = nullptr;
    QStackedWidget* Notebook = nullptr;
    QLabel* Image1 = nullptr;

    db::DbGrid* PupilMapsGrid = nullptr;
    db::DbLineEdit* edGroupName = nullptr;
    QPushButton* btDelete = nullptr;
    QLabel* lbDetailsGroups = nullptr;
    QWidget* Panel3 = nullptr;

    db::DbLineEdit* edFirstName = nullptr;
    TXDBComboBox* dbcbGroup = nullptr;
    QPushButton* btDeletePupil = nullptr;
    QLabel* lbDetailsPupils = nullptr;
    QWidget* Panel4 = nullptr;

    QLineEdit* edPassword = nullptr;
    QCheckBox* cbCanAbort = nullptr;

    PanelGrowth* groupDetails_ = nullptr;
    PanelGrowth* pupilDetails_ = nullptr;
};

} // namespace vnt::cdb
