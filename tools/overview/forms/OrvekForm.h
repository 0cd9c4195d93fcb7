#pragma once

#include "common/report/presentation/ReportData.h"
#include "tools/overview/presentation/OverviewSession.h"

#include <QDate>
#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace vnt::overview {

// The care overview's window: groups and pupils on the left, the pupil's report on the
// right, written anew at every change of pupil. The report can be copied; a listed text opens
// in the text-writing program; the "Naar" menu starts the other products' programs.
class TOrvekForm : public QMainWindow {
    Q_OBJECT
public:
    TOrvekForm(OverviewSession& session, const QString& mainDir, QWidget* parent = nullptr);

    // Start-up: the groups, the last pupil sought, the report built once.
    void FormShow();

    QListWidget* groupsGrid() const { return DBGrid3; }
    QListWidget* pupilsGrid() const { return DBGrid4; }
    QTextEdit* report() const { return RichEdit1; }
    QLabel* demoLabel() const { return lbDemo; }
    QAction* productAction(Product product) const;
    const OverviewPupil* currentPupil() const;
    // Opens the report line at the position, when it is a listed text.
    void openTextAt(const QPoint& position);
    // Today, for the header and the four-week windows; the tests fix it.
    void setToday(const QDate& today) { today_ = today; }

signals:
    // A program was started (the menu or a listed text), with its arguments.
    void programStarted(const QString& program, const QStringList& arguments);

public slots:
    void btCopyClick();
    void BuildReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void groupChanged();
    void startProduct(Product product);
    void start(const QString& program, const QStringList& arguments);

    OverviewSession& session_;
    QString mainDir_;
    QDate today_;
    QList<report::GroupItem> groups_;
    QList<OverviewPupil> pupils_;
    TMakeRTF report_; // the report on show
    QListWidget* DBGrid3;
    QListWidget* DBGrid4;
    QTextEdit* RichEdit1;
    QLabel* lbDemo;
    QPushButton* btCopy;
    QPushButton* CancelButton;
    QList<QPair<Product, QAction*>> productActions_;
    bool building_ = false;
};

} // namespace vnt::overview
