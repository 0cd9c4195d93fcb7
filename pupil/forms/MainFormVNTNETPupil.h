#pragma once

#include "platform/core/Clock.h"
#include "pupil/forms/ClickableImage.h"
#include "pupil/presentation/ActivationCheck.h"
#include "pupil/presentation/MenuLayout.h"

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>

class QProgressBar;

namespace vnt {
struct CellSpec;
class TWordBankCell;
namespace db {
class DbGrid;
}
} // namespace vnt

namespace vnt::pupil {

class StartScreenModel;
class TeacherAccess;
class TMainFormVNTNETPupil;

// What a click on "Oefenen." runs. The exercise run loop installs itself here; it finds
// the pupil and the tables through the form's model and talks through the balloon.
using PracticeHandler = std::function<void(TMainFormVNTNETPupil& form)>;
// What an optional menu cell runs once the pupil may use it.
using MenuAction = std::function<void(TMainFormVNTNETPupil& form)>;

// The child's start screen: the pupils of a group on the left, the menu cells on the
// right and the talking balloon that tells the child what to do.
class TMainFormVNTNETPupil : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 792;
    static constexpr int kClientHeight = 511;
    static constexpr int kMenuLeft = 289;
    // The screen's cells as a table: name, place, look, text.
    static std::span<const CellSpec> cellTable();

    // The model's tables must be open.
    TMainFormVNTNETPupil(StartScreenModel& model, const TeacherAccess& teacherAccess,
                         QWidget* parent = nullptr);
    ~TMainFormVNTNETPupil() override;

    StartScreenModel& model() { return model_; }

    // The balloon: shows a text, gliding in from where it is when FlyingInfo is on.
    void TalkBalloon(const QString& text);
    // Glides the balloon out to the right, or hides it.
    void HideInfoCell();
    QPoint infoCellHome() const { return infoHome_; }

    void PickGroup();
    void OKButtonClick();
    void ToTeacherAppClick();
    // The checks whenever the window becomes active; the verdict comes after a short
    // pause on the installed clock.
    void FormActivate();

    void setPracticeHandler(PracticeHandler handler) { practiceHandler_ = std::move(handler); }
    void setMenuAction(OptionalCell cell, MenuAction action);

    // Requests of the other programs (the restore message, the progress of the e-mail run).
    void restoreWindow();
    void advanceProgress();
    // On the computer marked as the post office each group whose report is due gets it by
    // e-mail, once, as the program closes; the bar below the window counts the groups.
    void MailReportsAsPostOffice();

    // The teacher program to start once this program has ended; empty when none.
    QString programToStartAfterClose() const { return programAfterClose_; }

    TWordBankCell* cellTitle = nullptr;
    db::DbGrid* DBGrid1 = nullptr;
    TWordBankCell* WordBankCell2 = nullptr;
    TWordBankCell* WordBankCell1 = nullptr;
    TWordBankCell* cellHomeWork = nullptr;
    TWordBankCell* cellSheet = nullptr;
    TWordBankCell* cellProgress = nullptr;
    TWordBankCell* cellDiplomas = nullptr;
    TWordBankCell* cellStop = nullptr;
    TWordBankCell* InfoCell = nullptr;
    ClickableImage* btToTeacherApp = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lbDemo = nullptr;
    QProgressBar* pb = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCells();
    void buildPupilGrid();
    void buildPictures();
    void placeOptionalCells();
    void balloonForOtherChild();
    void runMenuCellClick(OptionalCell cell);
    void runMenuCell(OptionalCell cell);
    void activationStep();
    void FormDestroy();

    StartScreenModel& model_;
    const TeacherAccess& teacherAccess_;
    QPoint infoHome_;
    int balloonPupilNo_ = 0; // the child the balloon last spoke to
    PracticeHandler practiceHandler_;
    MenuAction menuActions_[kOptionalCellCount];
    std::unique_ptr<Timer> activationTimer_;
    int activationStage_ = 0;
    ActivationCheck activationCheck_;
    QString programAfterClose_;
    bool closing_ = false;
    bool reportsMailed_ = false;
    bool destroyed_ = false;
};

} // namespace vnt::pupil
