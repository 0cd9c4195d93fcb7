#pragma once

#include "pupil/presentation/RunLoop.h"
#include "pupil/presentation/StartScreenModel.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace vnt::test {

// The start screen as the run loop sees it, recording what the child is shown.
class RecordingScreen final : public pupil::RunScreen {
public:
    void hideBalloon() override { log << "hide balloon"; }
    void stopBalloon() override {}
    void say(const QString& text) override { balloon << text; }
    void pause(int) override {}
    void setMainVisible(bool visible) override { mainVisible = visible; }
    std::optional<int> pickExercise(int choicesLeft, const QString& mapName,
                                    const QList<pupil::ExerciseChoice>& exercises,
                                    int lastChoice) override;
    void showWait(const QString& prompt) override { waits << prompt; }
    void closeWait() override { log << "wait closed"; }
    bool openPage(const QUrl& address) override {
        opened << address.toString();
        return desktopOpens;
    }
    bool desktopOpens = true;

    QStringList log;
    QStringList balloon;
    QStringList waits;
    QStringList opened;
    bool mainVisible = true;
    // The picker's answer; nothing is "Oeps".
    std::optional<int> pickAnswer;
    struct Pick {
        int choicesLeft = 0;
        QString mapName;
        QList<int> exercises;
        int lastChoice = 0;
    };
    QList<Pick> picks;
};

// Plug-ins as functions of the test, by file name; a file without one fails to load.
class FunctionLoader final : public pupil::PluginLoader {
public:
    using Body = std::function<void(int aPupilNo, int aExerciseNo)>;
    std::unique_ptr<pupil::LoadedPlugin> load(const QString& filePath, QString& error) override;

    QMap<QString, Body> plugins;
    QStringList loaded; // file names
    QStringList calls;  // "<file> <pupil> <exercise>"
    int unloaded = 0;
};

// A throw-away installation made by the setup code with one planned map (7077) and one
// free-choice map (7078), and the start screen's tables open on it.
class RunLoopFixture {
public:
    static constexpr int kPupil = 1001;
    static constexpr int kPlannedMap = 7077; // above the numbers the seed content takes
    static constexpr int kChoiceMap = 7078;

    RunLoopFixture();
    // On the given engine; without a configured server the installation stays local (the
    // test then skips itself).
    explicit RunLoopFixture(DbEngine engine);
    ~RunLoopFixture();

    InstallationBuilder& install() { return *install_; }
    pupil::StartScreenModel& model() { return *model_; }
    // Opens the start screen's tables and selects the pupil.
    void openScreen(int pupilNo = kPupil);

    // A results row of the pupil written before the click.
    int addResult(int exerciseNo, bool passed, const QString& status = "Oefenen");
    // A results row as a plug-in writes it, through a session of its own.
    void writeResultAsPlugin(int pupilNo, int exerciseNo, bool passed, int screen);

    // Runs one click with the given loader and the fixture's screen.
    void click(pupil::PluginLoader& loader, LevelRuleOptions options = testOptions());
    static LevelRuleOptions testOptions();

    RecordingScreen screen;
    ScriptedPrompter prompter;

private:
    QTemporaryDir dir_;
    std::unique_ptr<InstallationBuilder> install_;
    std::unique_ptr<db::Session> pluginSession_;
    std::unique_ptr<pupil::StartScreenModel> model_;
};

} // namespace vnt::test
