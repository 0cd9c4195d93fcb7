#pragma once

#include "common/report/presentation/ReportData.h"
#include "foundation/MakeRtf.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Tekstrapportage": the written report of the selected group, made anew on every change of
// group, shown and printed.
class TMakeReportForm : public QDialog {
    Q_OBJECT
public:
    explicit TMakeReportForm(QWidget* parent = nullptr);
    TMakeReportForm(db::Session& session, QWidget* parent);
    ~TMakeReportForm() override;

    // Builds the report of the selected group (0) or of one pupil of it, saves it to the
    // report file; a group's report is also shown.
    void MakeReport(int pupilNo);
    void PrintButtonClick();
    // The report file in the user's private temporary folder; removed when the window
    // closes, so no written assessment of a child stays behind.
    QString ReportFile() const;
    const TMakeRTF& Builder() const { return builder_; }

    QLabel* wcTitle = nullptr;
    QListWidget* DBGrid1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QPushButton* BitBtn3 = nullptr;

protected:
    void done(int result) override;

private:
    void build();
    void selectRemembered();
    db::Session& session_;
    TMakeRTF builder_;
    QList<report::GroupItem> groups_;
};

} // namespace vnt::teacher
