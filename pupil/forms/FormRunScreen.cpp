/*
 * Carries out what the run loop asks of the screen, through the start form, a modal picker, a wait
 * window and the desktop. Each click on the practice cell gets its own screen, loader and
 * repository, which go when the handler returns. A database error that ends the run is caught in
 * that handler.
 */
#include "pupil/forms/FormRunScreen.h"

#include "engine/cell/WordBankCell.h"
#include "foundation/widgets/Pause.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilPickExerciseForm.h"
#include "pupil/forms/SplashPPForm.h"
#include "pupil/presentation/DesktopPage.h"
#include "pupil/presentation/TableRunRepository.h"

namespace vnt::pupil {

FormRunScreen::FormRunScreen(TMainFormVNTNETPupil& form) : form_(form) {
}

// Defined here, where TSplashPPForm is a complete type, because destroying wait_ needs its
// destructor.
FormRunScreen::~FormRunScreen() = default;

void FormRunScreen::hideBalloon() {
    form_.HideInfoCell();
}

void FormRunScreen::stopBalloon() {
    form_.InfoCell->StopMoving();
}

void FormRunScreen::say(const QString& text) {
    form_.TalkBalloon(text);
}

void FormRunScreen::pause(int ms) {
    PauseWithMessages(ms);
}

void FormRunScreen::setMainVisible(bool visible) {
    form_.setVisible(visible);
}

std::optional<int> FormRunScreen::pickExercise(int choicesLeft, const QString& mapName,
                                               const QList<ExerciseChoice>& exercises,
                                               int lastChoice) {
    TPupilPickExerciseForm picker(choicesLeft, mapName, exercises, lastChoice, &form_);
    // An accepted picker without an exercise, number 0, counts as no choice, just like a cancelled
    // one.
    if (picker.exec() != QDialog::Accepted || picker.chosenExerciseNo() == 0)
        return std::nullopt;
    return picker.chosenExerciseNo();
}

void FormRunScreen::showWait(const QString& prompt) {
    wait_ = std::make_unique<TSplashPPForm>(prompt);
    wait_->show();
    // Paints at once instead of waiting for the event loop, which may not run while the caller is
    // busy.
    wait_->repaint();
}

// Does nothing when no wait window is up, so the error path can call it at any point of the run.
void FormRunScreen::closeWait() {
    if (wait_)
        wait_->hide();
    wait_.reset();
}

bool FormRunScreen::openPage(const QUrl& address) {
    // Asked of the opener itself: the desktop may have an opener but nothing to open a
    // page with, and then the web page exercise shows it.
    DesktopOpener opener;
    opener.pause = [](int ms) { PauseWithMessages(ms); };
    return OpenPageWithDesktop(address, opener);
}

void InstallRunLoop(TMainFormVNTNETPupil& form) {
    form.setPracticeHandler([](TMainFormVNTNETPupil& screen) {
        FormRunScreen runScreen(screen);
        LibraryPluginLoader loader;
        TableRunRepository repository(screen.model());
        try {
            RunLoop(repository, runScreen, loader).OKButtonClick();
        } catch (const db::DbError& error) {
            // A table that another program holds: the child is told, the program goes on.
            runScreen.closeWait();
            // The run may have stopped while the start screen was hidden; it is shown again before
            // the error is reported.
            screen.setVisible(true);
            db::reportDbError(error);
        }
    });
}

} // namespace vnt::pupil
