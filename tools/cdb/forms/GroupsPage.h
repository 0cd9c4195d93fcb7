#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vnt::db {
class DbGrid;
class DbLineEdit;
} // namespace vnt::db

namespace vnt::cdb {

class CentralTables;
class PanelGrowth;

// The tab "Groepen" of the central tool: the groups in their order with the buttons that
// add, delete, move and import them, the group's name, and a details panel that grows
// open with the address its written report is mailed to. The main form runs the buttons.
class GroupsPage final : public QWidget {
public:
    // detailsOpen: whether the details panel stands open; kept when it opens or closes.
    GroupsPage(CentralTables& tables, bool& detailsOpen);

    PanelGrowth* details = nullptr;
    db::DbGrid* PupilMapsGrid = nullptr;
    QPushButton* btUp = nullptr;
    QPushButton* btDown = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Nieuwe groep"
    QPushButton* btDelete = nullptr;
    QPushButton* BitBtn2 = nullptr; // "Importeren"
    db::DbLineEdit* edGroupName = nullptr;
    QLabel* lbDetailsGroups = nullptr;
    QWidget* Panel3 = nullptr;
};

} // namespace vnt::cdb
