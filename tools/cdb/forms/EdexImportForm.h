#pragma once

#include "tools/cdb/core/EdexImport.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vnt::cdb {

// "Importeren edexbestand": opens a school administration's export, lists its groups and
// the pupils of the chosen group, and shows what in the files could not be read.
class TEdexImportForm : public QDialog {
    Q_OBJECT
public:
    TEdexImportForm(const QString& startFolder, QWidget* parent = nullptr);

    void btSearchClick();
    // What "&Open edex..." does once a file of the folder was chosen.
    void loadFolder(const QString& folder);
    bool selectGroup(const QString& name);

    const EdexExport& edex() const { return edex_; }
    QString selectedGroup() const;
    QStringList shownGroups() const;
    QStringList shownPupils() const;
    QString shownReport() const;

private:
    void showPupils();

    QString startFolder_;
    EdexExport edex_;
    QListWidget* PupilMapsLB = nullptr;
    QListWidget* PupilsLB = nullptr;
    QPlainTextEdit* memReport = nullptr;
};

} // namespace vnt::cdb
