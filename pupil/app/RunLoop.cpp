/*
 * Runs the exercises that follow one press of the OK button, from the checks beforehand to the
 * settings afterwards. OKButtonClick stops when refused() finds a reason and otherwise repeats
 * pass() until passes_ allows no more. A pass places the exercises cursor, loads the plug-in, runs
 * it or shows a web page, and hands over to afterCall, which compares the newest result with the
 * one from before the call. The cursors of the model's tables are shared state: one method leaves
 * them on a record that a later one reads or edits.
 */
#include "pupil/app/RunLoop.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "pupil/app/StartScreenModel.h"
#include "pupil/core/PluginFileName.h"
#include "pupil/core/PluginLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

namespace vnt::pupil {

const QString RunLoop::kNoSettingsText = QStringLiteral(
    "Jij kan nu niet oefenen, want de meester of juf heeft nog niet ingesteld met welke "
    "oefening ik moet beginnen.");
const QString RunLoop::kAdminLockText =
    QStringLiteral("Een gebruiker werkt aan één van de systeembestanden. De leerlingen kunnen "
                   "nu niet werken. Probeer het later nog eens.");
const QString RunLoop::kPupilLockedText = QStringLiteral(
    "Jij kan nu niet oefenen, want er wordt aan jouw gegevens gewerkt, waarschuw de meester "
    "of juf.");
const QString RunLoop::kFinishedText =
    QStringLiteral("Je bent klaar met dit programma, waarschuw de meester of juf.");
const QString RunLoop::kChoicesUsedUpText = QStringLiteral(
    "Al je beurten die je zelf mag kiezen zijn op. Waarschuw de juffrouw of meester.");
const QString RunLoop::kNotFoundText =
    QStringLiteral("Waarschuw de juffrouw of meester, niet gevonden gegevens!");
const QString RunLoop::kFetchPageText = QStringLiteral("Ik haal de pagina op.");
const QString RunLoop::kFetchExerciseText = QStringLiteral("Ik haal de oefening op.");
const QString RunLoop::kPageNotOpenedText =
    QStringLiteral("Waarschuw de juffrouw of meester, deze pagina kan niet geopend worden.");

namespace {

// An exercise with this ExercisePageNo is run by runScreen33 and not by the plug-in's form.
constexpr int kWebPageScreen = 33;

// The settings record's route fields.
PupilSettings readSettings(db::Table& t) {
    PupilSettings s;
    s.Status = t["Status"].asString();
    s.ExerciseMapNo = t["ExerciseMapNo"].asInteger();
    s.ExerciseNo = t["ExerciseNo"].asInteger();
    s.EndExerciseNo = t["EndExerciseNo"].asInteger();
    s.OrgExerciseMapNo = t["OrgExerciseMapNo"].asInteger();
    s.OrgExerciseNo = t["OrgExerciseNo"].asInteger();
    s.Teruggezet = t["Teruggezet"].asInteger();
    // Field names and accessor both count from 1: n = 1 reads Teruggezet1VanExerciseNo. The
    // accessor gives a reference, so it can be assigned to.
    for (int n = 1; n <= MaxSetBackDepth; ++n)
        s.TeruggezetVanExerciseNo(n) =
            t[QStringLiteral("Teruggezet%1VanExerciseNo").arg(n)].asInteger();
    s.LevelsCorrectCount = t["LevelsCorrectCount"].asInteger();
    s.TestLevelCount = t["TestLevelCount"].asInteger();
    s.DeltaThinkingTime = t["DeltaThinkingTime"].asInteger();
    s.Tag = t["Tag"].asInteger();
    return s;
}

// Writes only the fields the rules changed, so whatever else the plug-in stored stays.
void writeChangedSettings(db::Table& t, const PupilSettings& before, const PupilSettings& after) {
    // Without a change the record is not put in edit state and nothing is posted.
    if (before == after)
        return;
    t.edit();
    // Compares with the values read before the rules ran, not with the record itself, so before
    // has to come from the same record as t.
    auto setInt = [&t](const QString& name, int old, int now) {
        if (old != now)
            t[name].setInteger(now);
    };
    if (before.Status != after.Status)
        t["Status"].setString(after.Status);
    setInt("ExerciseMapNo", before.ExerciseMapNo, after.ExerciseMapNo);
    setInt("ExerciseNo", before.ExerciseNo, after.ExerciseNo);
    setInt("EndExerciseNo", before.EndExerciseNo, after.EndExerciseNo);
    setInt("OrgExerciseMapNo", before.OrgExerciseMapNo, after.OrgExerciseMapNo);
    setInt("OrgExerciseNo", before.OrgExerciseNo, after.OrgExerciseNo);
    setInt("Teruggezet", before.Teruggezet, after.Teruggezet);
    for (int n = 1; n <= MaxSetBackDepth; ++n)
        setInt(QStringLiteral("Teruggezet%1VanExerciseNo").arg(n),
               before.TeruggezetVanExerciseNo(n), after.TeruggezetVanExerciseNo(n));
    setInt("LevelsCorrectCount", before.LevelsCorrectCount, after.LevelsCorrectCount);
    setInt("TestLevelCount", before.TestLevelCount, after.TestLevelCount);
    setInt("DeltaThinkingTime", before.DeltaThinkingTime, after.DeltaThinkingTime);
    setInt("Tag", before.Tag, after.Tag);
    t.post();
}

ExerciseRow readExercise(db::Table& t) {
    ExerciseRow row;
    row.ExerciseNo = t["ExerciseNo"].asInteger();
    row.ExerciseMapNo = t["ExerciseMapNo"].asInteger();
    row.OrderNo = t["OrderNo"].asInteger();
    row.Page = t["Page"].asInteger();
    row.Tag = t["Tag"].asInteger();
    row.TerugZettenNaarNo = t["TerugZettenNaarNo"].asInteger();
    return row;
}

// The exercises of the located map in route order; the cursor keeps its place.
QList<ExerciseRow> exercisesOf(db::Table& t) {
    return db::readRecords<ExerciseRow>(t, readExercise);
}

// Ties the library to the plug-in object: destroying the call destroys its PluginLibrary too.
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
    // The text goes into error on failure alone; the null pointer tells the caller which case it
    // is.
    if (!call->library.load()) {
        error = call->library.error().message();
        return nullptr;
    }
    return call;
}

RunLoop::RunLoop(StartScreenModel& model, RunScreen& screen, PluginLoader& loader,
                 LevelRuleOptions options)
    : model_(model), screen_(screen), loader_(loader), options_(std::move(options)) {
}

QString RunLoop::AdminIniPath(const QString& productFolder) {
    // A server database has no folder of its own here; the lock file then lies in the
    // program folder, where the school's maintenance user can reach it, never at the
    // root of the file system.
    const QString folder = productFolder.isEmpty() ? MainDir() : productFolder;
    return QDir(folder).filePath(QStringLiteral("admin.ini"));
}

// Accepts two kinds of text: an http or https address with a host, or an existing file below
// programDir. Text with another scheme is looked up as a file name, so it ends in false unless
// there is such a file.
bool RunLoop::mayOpenPage(const QString& text, const QString& programDir) {
    const QString target = text.trimmed();
    if (target.isEmpty())
        return false;
    const QUrl url(target, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url.isValid() && !url.host().isEmpty();
    if (programDir.isEmpty())
        return false;
    // A relative name starts from programDir; an absolute one is taken as it stands.
    const QFileInfo file(QDir(programDir), target);
    // The canonical path has links and .. resolved and is empty for a missing file, so real places
    // are compared and not spellings.
    const QString real = file.canonicalFilePath();
    const QString home = QFileInfo(programDir).canonicalFilePath();
    return file.isFile() && !home.isEmpty() && real.startsWith(home + QLatin1Char('/'));
}

// Returns true when no exercise may start; the first reason found is the one told. There must be
// exactly one settings record before its Tag can be read at the end. A missing pupil record
// refuses without a message.
bool RunLoop::refused() {
    db::Table& settings = model_.tbPupilSettings();
    if (settings.recordCount() != 1) {
        messageDlg(kNoSettingsText, MessageKind::Information, Button::Ok);
        return true;
    }
    // Any status but 0 refuses, whatever its cause.
    if (GetLockStatus(AdminIniPath(settings.database().folder())) != 0) {
        messageDlg(kAdminLockText, MessageKind::Error, Button::Ok);
        return true;
    }
    db::Table& pupils = model_.tbPupils();
    // The lock is asked for when there is a pupil record to ask about; an empty table is dealt
    // with below.
    if (!pupils.isEmpty() && pupils.isRecordLocked()) {
        messageDlg(kPupilLockedText, MessageKind::Information, Button::Ok);
        return true;
    }
    if (pupils.isEmpty())
        return true;
    if (settings["Tag"].asInteger() != 0) {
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
    CFG.LastPupilWorked = model_.currentPupilNo();
    // A fresh start for each click, so a stop from the previous click does not count in this one.
    passes_ = ClickPasses();
    for (;;) {
        pass();
        // Posts what the pass left in edit state before the status is read to decide on another
        // pass.
        postPending();
        if (!passes_.anotherPass(model_.tbPupilSettings()["Status"].asString()))
            break;
    }
    // positionExercise may have hidden the main window, also when the pupil then cancelled the
    // choice; here it comes back.
    screen_.setMainVisible(true);
    postPending();
}

// Puts the exercises cursor on the exercise to run; false (with the stop flag) when there
// is none.
bool RunLoop::positionExercise(int& chosen, bool userChoice) {
    db::Table& maps = model_.tbExerciseMaps();
    db::Table& exercises = model_.tbExercises();
    db::Table& settings = model_.tbPupilSettings();
    if (userChoice) {
        // MaxChoices 5 with ChoiceCount 3 leaves 2. At 0 or less the choices are used up and the
        // list is not shown.
        const int left = maps["MaxChoices"].asInteger() - settings["ChoiceCount"].asInteger();
        if (left < 1) {
            screen_.say(kChoicesUsedUpText);
            return false;
        }
        screen_.setMainVisible(false);
        const std::optional<int> picked = screen_.pickExercise(
            left, maps["Name"].asString(), TPupilPickExerciseForm::ExercisesOf(exercises),
            settings["LastChoice"].asInteger());
        if (!picked)
            return false;
        chosen = *picked;
    }
    // Needed after a choice as well: the dialog returns a number, and the cursor still has to be
    // moved to it.
    if (!exercises.locate("ExerciseNo", {chosen})) {
        showMessage(kNotFoundText);
        return false;
    }
    // A heading is no exercise: the run starts at the next exercise of the map.
    while (!exercises.eof() && exercises["Tag"].asInteger() > 0)
        exercises.next();
    // Reaching the end means that nothing but headings came after the place searched for, so there
    // is no exercise to start.
    if (exercises.eof() || exercises["Tag"].asInteger() > 0) {
        showMessage(kNotFoundText);
        return false;
    }
    const int reached = exercises["ExerciseNo"].asInteger();
    // The pupil's own choice is not written to the planned exercise in the settings; chosen
    // carries it on to the plug-in.
    if (userChoice) {
        chosen = reached;
        return true;
    }
    // The plug-in reads the planned exercise from the settings record itself, so the
    // record is moved past the headings too.
    if (reached != chosen) {
        settings.edit();
        settings["ExerciseNo"].setInteger(reached);
        settings.post();
        chosen = reached;
    }
    return true;
}

void RunLoop::pass() {
    screen_.stopBalloon();
    db::Table& settings = model_.tbPupilSettings();
    db::Table& maps = model_.tbExerciseMaps();
    db::Table& exercises = model_.tbExercises();

    // Leaves maps on the pupil's map, from which positionExercise reads MaxChoices and Name. When
    // the map is not found, the turn is handled as a planned one.
    const bool mapFound = maps.locate("ExerciseMapNo", {settings["ExerciseMapNo"].asInteger()});
    const bool userChoice = mapFound && maps["UserChoice"].asBoolean();
    int chosen = settings["ExerciseNo"].asInteger();
    // On success the exercises cursor stands on the exercise to run; readExercise below and
    // runScreen33 rely on that.
    if (!positionExercise(chosen, userChoice)) {
        passes_.stop();
        return;
    }

    passes_.passStarts(settings["Status"].asString());
    const ExerciseRow exercise = readExercise(exercises);
    // run_ keeps the exercise as it was started. afterCall passes it to the rules at a time when
    // the plug-in may have changed the settings.
    run_.OrderNo = exercise.OrderNo;
    run_.ExerciseMapNo = exercise.ExerciseMapNo;
    run_.ExercisePageNo = exercises["ExercisePageNo"].asInteger();
    if (userChoice)
        chosen = exercise.ExerciseNo;

    QString error;
    std::unique_ptr<LoadedPlugin> plugin = loader_.load(PluginFilePath(run_.ExercisePageNo), error);
    if (!plugin) {
        showMessage(error);
        return;
    }

    const std::optional<ResultRow> before = newestResult();
    // Just the number is kept, for afterCall to see whether a new result came in. No value means
    // there were no results yet.
    const std::optional<int> newestBefore =
        before ? std::optional<int>(before->ResultNo) : std::nullopt;
    const bool webPage = run_.ExercisePageNo == kWebPageScreen;
    screen_.showWait(webPage ? kFetchPageText : kFetchExerciseText);
    bool opened = true;
    try {
        // For a planned exercise the plug-in gets -1 and takes the number from the settings
        // itself; a chosen exercise is passed by its number.
        if (webPage)
            opened = runScreen33(chosen);
        else
            plugin->makeForm(model_.currentPupilNo(), userChoice ? chosen : -1);
    } catch (...) {
        // The wait message has to go and the plug-in has to be released before the error travels
        // on.
        screen_.closeWait();
        plugin.reset();
        throw;
    }
    screen_.closeWait();
    plugin.reset();
    // False can come from runScreen33 alone, which then wrote no result, so there is nothing for
    // afterCall to judge.
    if (!opened) {
        showMessage(kPageNotOpenedText);
        passes_.stop();
        return;
    }
    afterCall(chosen, userChoice, newestBefore);
}

// A web page exercise: the desktop shows the page, and the visit counts as a passed turn.
bool RunLoop::runScreen33(int chosen) {
    db::Table& exercises = model_.tbExercises();
    db::Database& product = model_.tbResults().database();
    QString page;
    {
        // A cursor of its own, read-only, and closed within this block before results is opened.
        db::Table lists(product, QStringLiteral("lists"));
        lists.setReadOnly(true);
        lists.open();
        // A list that is not found leaves page empty, and mayOpenPage refuses an empty text.
        if (lists.locate("WordListNo", {exercises["WordListNo"].asInteger()}))
            page = lists["Lines"].asString().trimmed();
        lists.close();
    }
    // The text comes from teachers and from other schools' exchange files: only a web
    // address or a file of the installation goes to the desktop.
    if (!mayOpenPage(page, MainDir()) || !screen_.openDocument(page))
        return false;

    // Written after the page was opened, so a failed visit leaves no row. This cursor is separate
    // from model_.tbResults(), which is refreshed in afterCall.
    db::Table results(product, QStringLiteral("results"));
    results.open();
    results.append();
    results["ResultsOK"].setBoolean(true);
    results["ExerciseNo"].setInteger(chosen);
    results["PupilNo"].setInteger(model_.currentPupilNo());
    results["ExerciseName"].setString(exercises["Page"].asString() + QStringLiteral(". ") +
                                      exercises["Name"].asString());
    results["ExerciseMapNo"].setInteger(exercises["ExerciseMapNo"].asInteger());
    // No time is measured for a web page, so the row gets a duration of zero.
    results["WorkedTime"].setTime(QTime(0, 0));
    results["Date"].setDate(currentClock().now().date());
    results["ExercisePageNo"].setInteger(run_.ExercisePageNo);
    results.post();
    results.close();
    return true;
}

// Reads all rows of the results table and takes the one with the highest ResultNo, whatever order
// the cursor gives. Numbers 7, 9, 8 give 9 as newest and 7, 8 as earlier. An empty table gives no
// value and leaves earlier untouched.
std::optional<ResultRow> RunLoop::newestResult(QList<ResultRow>* earlier) {
    db::Table& results = model_.tbResults();
    QList<ResultRow> rows;
    for (results.first(); !results.eof(); results.next()) {
        ResultRow row;
        row.ResultNo = results["ResultNo"].asInteger();
        row.ExerciseNo = results["ExerciseNo"].asInteger();
        row.ResultsOK = results["ResultsOK"].asBoolean();
        row.Status = results["Status"].asString();
        row.TerugGezet = results["TerugGezet"].asString();
        rows.append(row);
    }
    if (rows.isEmpty())
        return std::nullopt;
    std::ranges::stable_sort(rows, {}, &ResultRow::ResultNo);
    const ResultRow newest = rows.takeLast();
    // Reading moved the cursor to the end; it is put on the newest result because afterCall edits
    // TerugGezet there.
    results.locate("ResultNo", {newest.ResultNo});
    if (earlier)
        *earlier = rows;
    return newest;
}

void RunLoop::afterCall(int chosen, bool userChoice, std::optional<int> newestBefore) {
    // The plug-in wrote through its own session.
    model_.tbPupils().refresh();
    model_.tbPupilSettings().refresh();
    model_.tbResults().refresh();
    model_.tbExercises().refresh();

    QList<ResultRow> earlier;
    // Has to follow the refresh above, or a row written through the plug-in's own session could be
    // missed.
    const std::optional<ResultRow> newest = newestResult(&earlier);
    // Further down *newest is read without another test, so an empty newest has to come out as
    // NothingHappened here.
    if (decidePluginRunOutcome(newestBefore, newest) == PluginRunOutcome::NothingHappened) {
        screen_.say(NothingHappenedText);
        passes_.stop();
        return;
    }

    db::Table& settings = model_.tbPupilSettings();
    if (userChoice) {
        // A free-choice map is never finished: the choices run out instead.
        settings.edit();
        // A count of 3 becomes 4, which leaves one choice less in the next positionExercise.
        // LastChoice below is the row that the list marks the next time.
        settings["ChoiceCount"].setInteger(settings["ChoiceCount"].asInteger() + 1);
        settings["LastChoice"].setInteger(chosen);
        settings.post();
        // A free choice is one turn for each click; the level rules are skipped for it.
        passes_.stop();
        screen_.setMainVisible(true);
        return;
    }

    LevelRuleInput input;
    // The settings as the plug-in left them. They feed the rules and are also what
    // writeChangedSettings compares the outcome with.
    input.settings = readSettings(settings);
    input.exercises = exercisesOf(model_.tbExercises());
    input.newest = *newest;
    input.earlierResults = earlier;
    input.run = run_;
    const LevelRuleOutcome outcome = applyLevelRules(input, options_);
    // Done before the message is shown, so the new route is stored by the time the pupil reads
    // about it.
    writeChangedSettings(settings, input.settings, outcome.settings);
    if (!outcome.newestTerugGezet.isEmpty()) {
        db::Table& results = model_.tbResults();
        // The cursor still stands on the newest result, where newestResult put it, so this edits
        // that record.
        results.edit();
        results["TerugGezet"].setString(outcome.newestTerugGezet);
        results.post();
    }
    if (!outcome.message.isEmpty())
        screen_.say(outcome.message);
    // Takes effect after the pass has returned, when OKButtonClick asks whether another one
    // follows.
    if (outcome.endsClick)
        passes_.stop();
}

// Posts an edit still open in the results or the settings, and skips a table that is not in edit
// state. OKButtonClick calls it after each pass and once more at the end.
void RunLoop::postPending() {
    for (db::Table* table : {&model_.tbResults(), &model_.tbPupilSettings()})
        if (table->isEditing())
            table->post();
}

} // namespace vnt::pupil
