#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TXDBComboBox;

namespace vnt::db {
class DbLineEdit;
} // namespace vnt::db

namespace vnt::cdb {

class CentralTables;
class PanelGrowth;

// The tab "Leerlingen" of the central tool: the groups and the pupils of the group chosen,
// the buttons that add and delete a pupil, the pupil's group and first name, and a details
// panel that grows open with the other data, none of it required. The main form runs the
// buttons and the group choice.
class PupilsPage final : public QWidget {
public:
    // detailsOpen: whether the details panel stands open; kept when it opens or closes.
    PupilsPage(CentralTables& tables, bool& detailsOpen);

    PanelGrowth* details = nullptr;
    QPushButton* btNewPupil = nullptr;
    QPushButton* btDeletePupil = nullptr;
    TXDBComboBox* dbcbGroup = nullptr;
    db::DbLineEdit* edFirstName = nullptr;
    QLabel* lbDetailsPupils = nullptr;
    QWidget* Panel4 = nullptr;
};

} // namespace vnt::cdb
