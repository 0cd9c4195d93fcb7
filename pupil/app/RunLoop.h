#pragma once

#include "pupil/app/PupilPickExerciseForm.h"
#include "pupil/core/LevelRules.h"
#include "pupil/core/RunPass.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace vnt::pupil {

class StartScreenModel;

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
    // Hands a document or web address to the desktop; false when nothing opened.
    virtual bool openDocument(const QString& target) = 0;
};

// One click on "Oefenen.": the refusals, then one pass (practice, repeat) or up to four
// (test) that each load the planned or chosen exercise's plug-in, call it, and apply the
// level rules to the results row that this call wrote. Works on the start screen's
// cursors; every change is posted at once.
class RunLoop {
public:
    RunLoop(StartScreenModel& model, RunScreen& screen, PluginLoader& loader,
            LevelRuleOptions options = programLevelRuleOptions());

    void OKButtonClick();

    static const QString kNoSettingsText;
    static const QString kAdminLockText;
    static const QString kPupilLockedText;
    static const QString kFinishedText;
    static const QString kChoicesUsedUpText;
    static const QString kNotFoundText;
    static const QString kFetchPageText;
    static const QString kFetchExerciseText;
    static const QString kPageNotOpenedText;

    // The lock file that keeps pupils out while the system files are worked on.
    static QString AdminIniPath(const QString& productFolder);
    // Whether a sum list's text may be handed to the desktop: a web address, or a file
    // inside the program folder.
    static bool mayOpenPage(const QString& text, const QString& programDir);

private:
    bool refused();
    void pass();
    bool positionExercise(int& chosen, bool userChoice);
    bool runScreen33(int chosen);
    void afterCall(int chosen, bool userChoice, std::optional<int> newestBefore);
    std::optional<ResultRow> newestResult(QList<ResultRow>* earlier = nullptr);
    void postPending();

    StartScreenModel& model_;
    RunScreen& screen_;
    PluginLoader& loader_;
    LevelRuleOptions options_;
    ClickPasses passes_;
    ExerciseRun run_;
};

} // namespace vnt::pupil
