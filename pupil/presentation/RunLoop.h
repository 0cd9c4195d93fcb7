#pragma once

#include "pupil/core/LevelRules.h"
#include "pupil/core/RunPass.h"
#include "pupil/presentation/RunRepository.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace vnt::pupil {

// A plug-in library loaded for one call.
class LoadedPlugin {
public:
    virtual ~LoadedPlugin() = default;
    virtual void makeForm(int aPupilNo, int aExerciseNo) = 0;
};

// Loads the plug-in of a screen. The program loads libraries; tests may hand in
// functions of their own.
class PluginLoader {
public:
    virtual ~PluginLoader() = default;
    // Null when the file cannot be loaded or exports no MakeForm; error then holds the
    // text for the pupil ("DLL fout: <code> <file>").
    virtual std::unique_ptr<LoadedPlugin> load(const QString& filePath, QString& error) = 0;
};

// The real loader: the library is unloaded when the returned object goes.
class LibraryPluginLoader final : public PluginLoader {
public:
    std::unique_ptr<LoadedPlugin> load(const QString& filePath, QString& error) override;
};

// What the run loop needs of the start screen and the desktop.
class RunScreen {
public:
    virtual ~RunScreen() = default;
    virtual void hideBalloon() = 0;
    virtual void stopBalloon() = 0;
    virtual void say(const QString& text) = 0;
    // Waits while the screen stays alive.
    virtual void pause(int ms) = 0;
    virtual void setMainVisible(bool visible) = 0;
    // The picker of a free-choice map; the chosen ExerciseNo, or nothing for "Oeps".
    virtual std::optional<int> pickExercise(int choicesLeft, const QString& mapName,
                                            const QList<ExerciseChoice>& exercises,
                                            int lastChoice) = 0;
    // The wait window while a plug-in is fetched.
    virtual void showWait(const QString& prompt) = 0;
    virtual void closeWait() = 0;
    // Hands a web or file: address to the desktop, which shows it in the program the
    // user chose for it; false when nothing opened (the opener failed).
    virtual bool openPage(const QUrl& address) = 0;
};

// One click on "Oefenen.": the refusals, then one pass (practice, repeat) or up to four
// (test) that each load the planned or chosen exercise's plug-in, call it, and apply the
// level rules to the results row that this call wrote. Reads and writes the pupil's
// route through the repository; every change is stored at once.
class RunLoop {
public:
    RunLoop(RunRepository& repository, RunScreen& screen, PluginLoader& loader,
            LevelRuleOptions options = programLevelRuleOptions());

    void OKButtonClick();

    // The lock file that keeps pupils out while the system files are worked on.
    static QString AdminIniPath(const QString& productFolder);

private:
    bool refused();
    void pass();
    std::optional<RunExercise> positionExercise(int chosen, const std::optional<RunMap>& map);
    // How a turn on screen 33 went: not screen 33, the page visited through the desktop,
    // its text refused (no web address nor a file of the installation), or the desktop
    // could not open it.
    enum class PageOutcome { NotAPage, Visited, Refused, DesktopCannotOpen };
    PageOutcome runScreen33(const RunExercise& exercise);
    void afterCall(int chosen, bool userChoice, std::optional<int> newestBefore);
    std::optional<ResultRow> newestResult(QList<ResultRow>* earlier = nullptr);

    RunRepository& repository_;
    RunScreen& screen_;
    PluginLoader& loader_;
    LevelRuleOptions options_;
    ClickPasses passes_;
    ExerciseRun run_;
    // The settings record as the pass's plug-in call found it.
    PupilSettingsRow planAtStart_;
    // The pupil the pass's plug-in call was made for.
    int pupilOfPass_ = 0;
};

} // namespace vnt::pupil
