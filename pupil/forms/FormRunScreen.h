#pragma once

#include "pupil/presentation/RunLoop.h"

#include <memory>

namespace vnt::pupil {

class TMainFormVNTNETPupil;
class TSplashPPForm;

// The run loop's screen in the program: the start screen's balloon, the picker of a
// free-choice map, the wait window and the desktop.
class FormRunScreen final : public RunScreen {
public:
    explicit FormRunScreen(TMainFormVNTNETPupil& form);
    ~FormRunScreen() override;

    void hideBalloon() override;
    void stopBalloon() override;
    void say(const QString& text) override;
    void pause(int ms) override;
    void setMainVisible(bool visible) override;
    std::optional<int> pickExercise(int choicesLeft, const QString& mapName,
                                    const QList<ExerciseChoice>& exercises,
                                    int lastChoice) override;
    void showWait(const QString& prompt) override;
    void closeWait() override;
    bool openPage(const QUrl& address) override;

private:
    TMainFormVNTNETPupil& form_;
    std::unique_ptr<TSplashPPForm> wait_;
};

// Installs the run loop as the form's "Oefenen." handler, with the real plug-ins.
void InstallRunLoop(TMainFormVNTNETPupil& form);

} // namespace vnt::pupil
