#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vnt::cdb {

class CentralTables;
class EdexExport;
class TEdexImportForm;
struct TZAXOCFG;

// "Importeren leerlingen": the two ways to fill the central database. Only the import of
// the school administration's export files is there; the older version's tables are in
// a format this system cannot read, and the form says so.
class TSelectImportForm : public QDialog {
    Q_OBJECT
public:
    TSelectImportForm(CentralTables& tables, TZAXOCFG& cfg, QWidget* parent = nullptr);

    static QString introductionHtml();
    static const QString kOldVersionUnavailableText;

    void ImportFromEdex();
    // Steps after the export dialog: the question, then the group and its pupils in one go.
    void importGroup(const EdexExport& edex, const QString& groupName);
    // How the export dialog is run; tests fill it in instead of the modal run.
    void setEdexDialogRunner(std::function<bool(TEdexImportForm&)> runner) {
        runEdexDialog_ = std::move(runner);
    }
    void ImportFromOldVersion();
    QPushButton* okButton() const { return btOk; }
    QLabel* resultsLabel() const { return htmResults; }

private:
    void anchorClicked(const QString& anchor);

    CentralTables& tables_;
    std::function<bool(TEdexImportForm&)> runEdexDialog_;
    TZAXOCFG& cfg_;
    QLabel* htmResults = nullptr;
    QProgressBar* pb = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btOk = nullptr;
};

} // namespace vnt::cdb
