#pragma once

#include "platform/core/Clock.h"
#include "teacher/presentation/DashboardLinks.h"
#include "teacher/presentation/Launches.h"

#include <QList>
#include <QWidget>
#include <memory>

class QLabel;

namespace vnt::teacher {

class LinkLabel;
class TeacherSession;

// The dashboard of the teacher program: sections of links that open the teacher forms or
// start the other programs. It works only while neither the maintenance program nor the
// pupil program runs; every time it becomes active it looks again.
class TMainFormVNTNET : public QWidget {
    Q_OBJECT
public:
    explicit TMainFormVNTNET(TeacherSession& session, QWidget* parent = nullptr);
    ~TMainFormVNTNET() override;

    // What a link does; the labels call it with their anchor's action.
    void runAction(DashboardAction action);
    void anchorClicked(DashboardControl control, const QString& anchor);

    // Looks for the programs that must not run beside this one, after two short pauses
    // that let the window draw itself.
    void FormActivate();
    // A second start asked this copy to show itself.
    void restoreWindow();
    // The test the structure editors make before they change maps or lists: true when
    // nobody else works. When gp is lost the program says so and closes.
    bool CheckSingleUser();

    // The programs to start once this program has ended, in order: the program a link
    // asked for, then the program that started the teacher program.
    QList<LaunchCommand> programsToStartAfterClose() const;

    QLabel* lbCS = nullptr;
    QLabel* lbDemo = nullptr;
    QLabel* lbClose = nullptr;
    QList<QLabel*> sectionCaptions;
    QList<LinkLabel*> linkLabels;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    LinkLabel* addSection(const QString& caption, const QString& html, DashboardControl control,
                          int column, int row, bool clickAnywhere = false);
    QLabel* addBottomLink(const QString& text, DashboardAction action);
    void activationStep();
    // What the post office could not mail since the teacher program last looked, told once.
    void tellPostOfficeFailures();
    void launch(Launch which);
    void openManual();
    // The results forms: the histogram, the personal sums and the log.
    void showResultsForm(DashboardAction action);

    TeacherSession& session_;
    std::unique_ptr<Timer> activationTimer_;
    int activationStage_ = 0;
    bool closing_ = false;
    bool postOfficeTold_ = false;
    QList<LaunchCommand> launches_;
};

} // namespace vnt::teacher
