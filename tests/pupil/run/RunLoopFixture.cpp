/*
 * Sets up an installation in a temporary folder and lets a test click through the run loop on it,
 * with functions in place of plug-in libraries and a screen that records. The constructor builds
 * the installation, openScreen() opens the start screen's tables on it, and click() needs those
 * tables. Plug-in rows go through a second session, so the run loop meets them as the work of
 * another program. The main folder and CFG are shared by the whole process, so the constructor
 * sets both.
 */
#include "tests/pupil/run/RunLoopFixture.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "pupil/presentation/TableRunRepository.h"

#include <QDate>
#include <QFileInfo>

namespace vnt::test {

std::optional<int> RecordingScreen::pickExercise(int choicesLeft, const QString& mapName,
                                                 const QList<pupil::ExerciseChoice>& exercises,
                                                 int lastChoice) {
    // Keeps the numbers of the exercises and drops their names. The answer is whatever the test
    // put in pickAnswer, and it is given again at each call until the test changes it.
    Pick pick{choicesLeft, mapName, {}, lastChoice};
    for (const pupil::ExerciseChoice& row : exercises)
        pick.exercises << row.ExerciseNo;
    picks << pick;
    return pickAnswer;
}

namespace {
// Holds a reference to the loader, which must therefore outlive it, but its own copy of the
// function.
class FunctionCall final : public pupil::LoadedPlugin {
public:
    FunctionCall(FunctionLoader& loader, QString file, FunctionLoader::Body body)
        : loader_(loader), file_(std::move(file)), body_(std::move(body)) {}
    // Destroying the object counts as unloading, so a test can compare loads with releases.
    ~FunctionCall() override { ++loader_.unloaded; }
    void makeForm(int aPupilNo, int aExerciseNo) override {
        loader_.calls << QStringLiteral("%1 %2 %3").arg(file_).arg(aPupilNo).arg(aExerciseNo);
        body_(aPupilNo, aExerciseNo);
    }

private:
    FunctionLoader& loader_;
    QString file_;
    FunctionLoader::Body body_;
};
} // namespace

std::unique_ptr<pupil::LoadedPlugin> FunctionLoader::load(const QString& filePath, QString& error) {
    const QString file = QFileInfo(filePath).fileName();
    // Noted before the lookup, so a file that fails to load is in this list but not in `calls`.
    loaded << file;
    if (!plugins.contains(file)) {
        error = QStringLiteral("DLL fout: 2 ") + filePath;
        return nullptr;
    }
    return std::make_unique<FunctionCall>(*this, file, plugins.value(file));
}

RunLoopFixture::RunLoopFixture() : RunLoopFixture(DbEngine::Sqlite) {
}

RunLoopFixture::RunLoopFixture(DbEngine engine) {
    // The folder must be filled first: the main folder and the plug-in session's location below
    // are both taken from it.
    install_ = MakeInstallation(dir_.path(), postgresConfigured() ? engine : DbEngine::Sqlite);
    SetMainDir(install_->programFolder());
    // Clears the pupil an earlier test left behind; the refusal tests expect to find 0 here.
    CFG = TCFG{};
    // What a plug-in writes goes through a session of its own, as in the program.
    pluginSession_ = std::make_unique<db::Session>(QStringLiteral("TestPlugin"));
    ApplyDbLocation(*pluginSession_,
                    ReadDbLocation(install_->programFolder(), DbLocationVariant::Plugin()));
    // The free-choice map allows five choices: with 2 used, the picker is told 3.
    install_->map(kPlannedMap, "Tot 100").map(kChoiceMap, "Kies zelf", true, 5);
}

RunLoopFixture::~RunLoopFixture() {
    // The model and the session are closed while the main folder is still set.
    model_.reset();
    pluginSession_.reset();
    SetMainDir({});
}

void RunLoopFixture::openScreen(int pupilNo) {
    model_ = std::make_unique<pupil::StartScreenModel>(install_->session());
    // A local configuration selects the pupil, so the global CFG stays untouched until a click
    // sets it.
    TCFG cfg;
    cfg.LastPupilWorked = pupilNo;
    model_->open(cfg);
}

int RunLoopFixture::addResult(int exerciseNo, bool passed, const QString& status) {
    return install_->result({kPupil, exerciseNo, kPlannedMap, passed, status}).lastResultNo();
}

void RunLoopFixture::writeResultAsPlugin(int pupilNo, int exerciseNo, bool passed, int screen) {
    db::Table settings(*pluginSession_, kProductAlias, "psettings");
    settings.open();
    settings.locate("PupilNo", {pupilNo});
    db::Table results(*pluginSession_, kProductAlias, "results");
    results.open();
    results.append();
    results["PupilNo"].setInteger(pupilNo);
    // A planned call passes -1, and the number then comes from the settings record: with 9001
    // stored there, the row says 9001. A free choice passes its own number.
    results["ExerciseNo"].setInteger(exerciseNo < 0 ? settings["ExerciseNo"].asInteger()
                                                    : exerciseNo);
    results["ExerciseMapNo"].setInteger(settings["ExerciseMapNo"].asInteger());
    results["ExercisePageNo"].setInteger(screen);
    results["ResultsOK"].setBoolean(passed);
    results["Status"].setString(settings["Status"].asString());
    results["Date"].setDate(QDate::currentDate());
    results.post();
}

LevelRuleOptions RunLoopFixture::testOptions() {
    LevelRuleOptions options;
    // With 0 here, the tests that expect an ordinary step to the next level are not sent into a
    // test turn; the one about starting a test sets 2.
    options.minSpeedCorrect = 0;
    options.maxCorrectThinkingTime = 2;
    // A fixed word of praise, so the balloon texts can be compared in full.
    options.praise = [] { return QStringLiteral("Goed zo!"); };
    return options;
}

void RunLoopFixture::click(pupil::PluginLoader& loader, LevelRuleOptions options) {
    pupil::TableRunRepository repository(*model_);
    // Each click gets a new repository and a new loop; what lasts from one click to the next is in
    // the model's tables and the screen's record.
    pupil::RunLoop(repository, screen, loader, std::move(options)).OKButtonClick();
}

} // namespace vnt::test
