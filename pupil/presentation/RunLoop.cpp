#include "pupil/presentation/RunLoop.h"

#include "foundation/Misc.h"
#include "foundation/PageAddress.h"
#include "foundation/XDos.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "pupil/core/PlanGuard.h"
#include "pupil/core/PluginFileName.h"
#include "pupil/core/PluginLibrary.h"
#include "pupil/presentation/PupilTexts.h"

#include <QDir>
#include <QUrl>
#include <algorithm>

namespace vnt::pupil {

namespace {

constexpr int kWebPageScreen = 33;

class PluginLibraryCall final : public LoadedPlugin {
public:
    explicit PluginLibraryCall(const QString& path) : library(path) {}
    void makeForm(int aPupilNo, int aExerciseNo) override {
        library.makeForm(aPupilNo, aExerciseNo);
    }
    PluginLibrary library;
};

} // namespace

std::unique_ptr<LoadedPlugin> LibraryPluginLoader::load(const QString& filePath, QString& error) {
    auto call = std::make_unique<PluginLibraryCall>(filePath);
    if (!call->library.load()) {
        error = call->library.error().message();
        return nullptr;
    }
    return call;
}

RunLoop::RunLoop(RunRepository& repository, RunScreen& screen, PluginLoader& loader,
                 LevelRuleOptions options)
    : repository_(repository), screen_(screen), loader_(loader), options_(std::move(options)) {
}

QString RunLoop::AdminIniPath(const QString& productFolder) {
    // A server database has no folder of its own here; the lock file then lies in the
    // program folder, where the school's maintenance user can reach it, never at the
    // root of the file system.
    const QString folder = productFolder.isEmpty() ? MainDir() : productFolder;
    return QDir(folder).filePath(QStringLiteral("admin.ini"));
}

bool RunLoop::refused() {
    if (!repository_.hasOneSettingsRecord()) {
        messageDlg(kNoSettingsText, MessageKind::Information, Button::Ok);
        return true;
    }
    if (GetLockStatus(AdminIniPath(repository_.productFolder())) != 0) {
        messageDlg(kAdminLockText, MessageKind::Error, Button::Ok);
        return true;
    }
    if (repository_.isPupilRecordLocked()) {
        messageDlg(kPupilLockedText, MessageKind::Information, Button::Ok);
        return true;
    }
    if (repository_.currentPupilNo() == 0)
        return true;
    if (repository_.settings().tag != 0) {
        messageDlg(kFinishedText, MessageKind::Information, Button::Ok);
        return true;
    }
    return false;
}

void RunLoop::OKButtonClick() {
    screen_.hideBalloon();
    screen_.pause(300);
    if (refused())
        return;
    CFG.LastPupilWorked = repository_.currentPupilNo();
    passes_ = ClickPasses();
    for (;;) {
        pass();
        repository_.postPending();
        const PupilSettingsRow after = repository_.settings();
        if (!passes_.anotherPass(after.status, after.tag != 0))
            break;
    }
    screen_.setMainVisible(true);
    repository_.postPending();
}

// The exercise to run; nothing (with the stop flag) when there is none. A free-choice
// map lets the child pick it; a planned map takes the settings record's.
std::optional<RunExercise> RunLoop::positionExercise(int chosen, const std::optional<RunMap>& map) {
    const bool userChoice = map && map->UserChoice;
    if (userChoice) {
        const PupilSettingsRow made = repository_.settings();
        const int left = map->MaxChoices - made.choiceCount;
        if (left < 1) {
            screen_.say(kChoicesUsedUpText);
            return std::nullopt;
        }
        screen_.setMainVisible(false);
        const std::optional<int> picked =
            screen_.pickExercise(left, map->Name, repository_.choicesOfMap(), made.lastChoice);
        if (!picked)
            return std::nullopt;
        chosen = *picked;
    }
    std::optional<RunExercise> exercise = repository_.exerciseFrom(chosen);
    if (!exercise) {
        showMessage(kNotFoundText);
        return std::nullopt;
    }
    // The plug-in reads the planned exercise from the settings record itself, so the
    // record is moved past the headings too.
    if (!userChoice && exercise->row.ExerciseNo != chosen) {
        const PupilSettingsRow before = repository_.settings();
        PupilSettingsRow after = before;
        after.exerciseNo = exercise->row.ExerciseNo;
        repository_.writeSettings(before, after);
    }
    return exercise;
}

void RunLoop::pass() {
    screen_.stopBalloon();
    const PupilSettingsRow settings = repository_.settings();
    const std::optional<RunMap> map = repository_.locateMap(settings.exerciseMapNo);
    const bool userChoice = map && map->UserChoice;
    const std::optional<RunExercise> exercise = positionExercise(settings.exerciseNo, map);
    if (!exercise) {
        passes_.stop();
        return;
    }
    const int chosen = exercise->row.ExerciseNo;

    planAtStart_ = repository_.settings();
    pupilOfPass_ = repository_.currentPupilNo();
    passes_.passStarts(planAtStart_.status);
    run_.OrderNo = exercise->row.OrderNo;
    run_.ExerciseMapNo = exercise->row.ExerciseMapNo;
    run_.ExercisePageNo = exercise->ExercisePageNo;

    QString error;
    std::unique_ptr<LoadedPlugin> plugin = loader_.load(PluginFilePath(run_.ExercisePageNo), error);
    if (!plugin) {
        showMessage(error);
        return;
    }

    const std::optional<ResultRow> before = newestResult();
    const std::optional<int> newestBefore =
        before ? std::optional<int>(before->ResultNo) : std::nullopt;
    const bool webPage = run_.ExercisePageNo == kWebPageScreen;
    screen_.showWait(webPage ? kFetchPageText : kFetchExerciseText);
    bool opened = true;
    try {
        const PageOutcome page = webPage ? runScreen33(*exercise) : PageOutcome::NotAPage;
        opened = page != PageOutcome::Refused;
        // A page the desktop cannot show is shown by the web page exercise in its own
        // window, which keeps the same address rules and writes the turn itself.
        if (page == PageOutcome::NotAPage || page == PageOutcome::DesktopCannotOpen)
            plugin->makeForm(repository_.currentPupilNo(), userChoice ? chosen : -1);
    } catch (...) {
        screen_.closeWait();
        plugin.reset();
        throw;
    }
    screen_.closeWait();
    plugin.reset();
    if (!opened) {
        showMessage(kPageNotOpenedText);
        passes_.stop();
        return;
    }
    afterCall(chosen, userChoice, newestBefore);
}

// A web page exercise: the desktop shows the page, and the visit counts as a passed turn.
RunLoop::PageOutcome RunLoop::runScreen33(const RunExercise& exercise) {
    const QString page = repository_.sumListText(exercise.WordListNo);
    // The text comes from teachers and from other schools' exchange files: only a web
    // address or a file of the installation goes to the desktop.
    const std::optional<QUrl> address = PageAddress(page, MainDir());
    if (!address)
        return PageOutcome::Refused;
    if (!screen_.openPage(*address))
        return PageOutcome::DesktopCannotOpen;

    PageVisit visit;
    visit.PupilNo = repository_.currentPupilNo();
    visit.ExerciseNo = exercise.row.ExerciseNo;
    visit.ExerciseMapNo = exercise.row.ExerciseMapNo;
    visit.ExercisePageNo = exercise.ExercisePageNo;
    visit.ExerciseName = QString::number(exercise.row.Page) + QStringLiteral(". ") + exercise.Name;
    visit.Date = currentClock().now().date();
    repository_.addPageVisit(visit);
    return PageOutcome::Visited;
}

std::optional<ResultRow> RunLoop::newestResult(QList<ResultRow>* earlier) {
    // The level rules look at the two turns before the newest one.
    QList<ResultRow> rows = repository_.newestResults(kEarlierTurnsCounted + 1);
    if (rows.isEmpty())
        return std::nullopt;
    const ResultRow newest = rows.takeLast();
    if (earlier)
        *earlier = rows;
    return newest;
}

void RunLoop::afterCall(int chosen, bool userChoice, std::optional<int> newestBefore) {
    // The plug-in wrote through its own session.
    repository_.reread();
    if (repository_.currentPupilNo() != pupilOfPass_) {
        // The list lost the pupil meanwhile: what the cursors show now is another pupil's,
        // and no rule may judge or change it.
        screen_.say(kPupilGoneText);
        passes_.stop();
        return;
    }

    QList<ResultRow> earlier;
    const std::optional<ResultRow> newest = newestResult(&earlier);
    if (decidePluginRunOutcome(newestBefore, newest) == PluginRunOutcome::NothingHappened) {
        screen_.say(NothingHappenedText);
        passes_.stop();
        return;
    }

    // The level rules read the map's exercises; a free choice needs them only to tell an
    // automation plug-in's own move on from a new plan.
    const QList<ExerciseRow> exercises = !userChoice || isAutomationScreen(run_.ExercisePageNo)
                                             ? repository_.exercisesOfMap()
                                             : QList<ExerciseRow>{};
    if (PlanChangedDuringTurn(planAtStart_, repository_.settings(), exercises, run_.ExercisePageNo,
                              chosen)) {
        // The teacher planned the pupil anew during the turn: the turn's row is kept, the
        // new plan stands, and nothing moves the pupil on from the old one.
        passes_.stop();
        return;
    }

    if (userChoice) {
        // A free-choice map is never finished: the choices run out instead. One more
        // choice made: the count up by one, the last choice this exercise.
        const PupilSettingsRow before = repository_.settings();
        PupilSettingsRow after = before;
        ++after.choiceCount;
        after.lastChoice = chosen;
        repository_.writeSettings(before, after);
        passes_.stop();
        screen_.setMainVisible(true);
        return;
    }

    LevelRuleInput input;
    input.settings = repository_.settings();
    input.exercises = exercises;
    input.newest = *newest;
    input.earlierResults = earlier;
    input.run = run_;
    const LevelRuleOutcome outcome = applyLevelRules(input, options_);
    repository_.writeSettings(input.settings, outcome.settings);
    if (!outcome.newestTerugGezet.isEmpty())
        repository_.setTerugGezet(newest->ResultNo, outcome.newestTerugGezet);
    if (!outcome.message.isEmpty())
        screen_.say(outcome.message);
    if (outcome.endsClick)
        passes_.stop();
}

} // namespace vnt::pupil
