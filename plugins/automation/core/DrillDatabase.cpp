#include "plugins/automation/core/DrillDatabase.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/PList.h"
#include "platform/core/Clock.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/os/SharedFolderFile.h"
#include "plugins/frame/PersonalSumsChanges.h"
#include "plugins/frame/ResultsRow.h"
#include "plugins/frame/TurnEndSaver.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace vnt::automation {

namespace ps = vnt::fields::psettings;

namespace {
// The letters of a sum line besides the scanner's own, so a whole line with its answer slot
// is one word. The status list's separator "|" is one of them: a line holding it stays one
// sum, and normalizeSumLine makes it a blank, instead of the line being cut in two.
const QString kSumLetters = QStringLiteral("0123456789%()f,><+-x =:*?[]|");
} // namespace

QString DrillHeader(bool testing, const AutomationModule& module, const QString& exerciseName,
                    const QDate& date) {
    return (testing ? QStringLiteral("{h}Toetsen ") : QStringLiteral("{h}Oefenen ")) +
           module.title + QLatin1Char(' ') + exerciseName + QStringLiteral(" - ") +
           date.toString(QStringLiteral("d-M-yyyy"));
}

DrillDatabase::DrillDatabase(db::Session& session, const AutomationModule& module,
                             QString programFolder, QString centralAlias)
    : context_(session, std::move(centralAlias)), module_(module),
      programFolder_(std::move(programFolder)) {
}

DrillDatabase::~DrillDatabase() = default;

QString DrillDatabase::statusListFile() const {
    return statusListFileName(programFolder_, module_, context_.pupilNo());
}

bool DrillDatabase::openPupil(int pupilNo) {
    return context_.openPupil(pupilNo);
}

DrillSettings DrillDatabase::load(int aExerciseNo, TStatusList& statusList, TPList& personalSums) {
    context_.openExercise(aExerciseNo);
    // An automation module decides test or practice itself from its status list.
    context_.resetTestState();
    context_.locateExercise();

    db::Table& record = context_.settings();
    DrillSettings settings;
    settings.module = &module_;
    settings.firstName = context_.firstName();
    settings.percCorrect = record.fieldByName(module_.percCorrectField).asInteger();
    settings.skipWordCount = record.fieldByName(module_.skipWordCountField).asInteger();
    statusList.SetSumCorrectNorm(record.fieldByName(module_.sumCorrectNormField).asInteger());
    personalSums.SetText(record.fieldByName(ps::PersonalSums).asMemo());
    settings.showTimer = record.fieldByName(ps::ShowTimer).asBoolean();

    // Test or practice: a pupil meets the module (no status list yet) with a test,
    // practises while less than the norm of the sums seen is mastered, and is tested again
    // once it is. A status list that exists but holds no sums masters nothing: practice.
    settleStagedStatusLists();
    // Only a plain file is a status list: a link planted under its name is not read, and the
    // turn's save replaces it.
    const bool listExists = IsPlainFile(statusListFile());
    statusList.Load(statusListFile());
    settings.testing = !listExists || statusList.CheckStatusList() >= settings.percCorrect;
    if (settings.testing) {
        if (context_.locateExercise())
            settings.items = statusList.PrepareTest(readListLines());
    } else {
        settings.items = statusList.PracticeItems();
    }
    RandomizeList(settings.items);

    const plugin::ExerciseRecord& exercise = context_.exercise();
    settings.denkTijd = GetDenktijd(exercise.found ? exercise.exercisePageNo : module_.page);
    settings.canAbort = CanAbortExercises;
    settings.saveWorkReports = DoSaveWorkReports;
    settings.header =
        DrillHeader(settings.testing, module_, exercise.name, currentClock().now().date());
    context_.markStart();
    return settings;
}

// The words of the list's text, a whole sum line with its answer slot being one word.
QStringList DrillDatabase::readListLines() const {
    return context_.listWords(kSumLetters);
}

int DrillDatabase::GetDenktijd(int page) {
    return context_.thinkingTime(page, module_.denkTijdField);
}

// Everything the turn changes in the settings record, in one post, made on the record as
// the edit reads it under its lock.
void DrillDatabase::writeSettings(const DrillOutcome& outcome) {
    std::optional<plugin::ExerciseContext::NextExercise> next;
    if (outcome.moveToNextExercise)
        next = context_.nextExercise();
    db::Table& record = context_.settings();
    record.edit();
    if (outcome.setPassedFlag)
        record.fieldByName(module_.passedField).setBoolean(true);
    plugin::WritePersonalSumsChanges(record, outcome.personalSumsChanges);
    if (outcome.storeShowTimer)
        record.fieldByName(ps::ShowTimer).setBoolean(outcome.showTimer);
    if (next)
        context_.writeNextExercise(*next);
    record.post(); // a failure leaves the edit to the turn's release
}

QString DrillDatabase::stagedStatusListFile(int resultNo) const {
    return statusListFile() + QLatin1Char('.') + QString::number(resultNo) + QStringLiteral(".new");
}

// The results row, the settings record and the status list of one turn are kept together
// or not at all: the pupil program moves a pupil on by the row, and a status list or a
// planned exercise without its row would tell another story than the results. The row and
// the record are written in one transaction; the status list is staged beside its file
// under the row's number before the commit and takes its place after it, so that a staged
// list found at the next start tells by its row whether its turn was kept.
QString DrillDatabase::write(const DrillOutcome& outcome, const TStatusList& statusList) {
    const QString logPrefix =
        module_.statusFilePrefix + QStringLiteral(" pupil ") + QString::number(context_.pupilNo());
    if (!context_.isOpen()) {
        const QString failure = QStringLiteral("settings record: not open");
        qWarning().noquote() << logPrefix << failure;
        return failure;
    }
    const QString listFile = statusListFile();
    const bool withList = outcome.saveStatusList;
    QString staged;
    return plugin::KeepWholeTurn(
        context_.session().database(kProductAlias),
        {
            {QStringLiteral("results row"),
             [&] {
                 plugin::ResultsRow row = context_.resultsRow(module_.page);
                 row.itemCount = outcome.itemCount;
                 row.correctCount = outcome.correctCount;
                 row.percCorrect = outcome.percCorrect;
                 row.resultsOK = outcome.resultsOK;
                 row.status = outcome.status;
                 row.herkansingen = outcome.herkansingen;
                 row.denkTijd = outcome.denkTijd;
                 row.bt = outcome.bt;
                 row.afgebroken = outcome.afgebroken;
                 row.report = outcome.report;
                 const int resultNo = plugin::AppendResultsRow(context_.session(), row);
                 staged = stagedStatusListFile(resultNo);
             }},
            {QStringLiteral("status list"),
             [&] {
                 if (withList && !statusList.Save(staged)) {
                     QFile::remove(staged);
                     throw std::runtime_error(
                         ("cannot write " + staged).toLocal8Bit().toStdString());
                 }
             },
             [&] {
                 if (withList)
                     QFile::remove(staged);
             }},
            {QStringLiteral("settings record"),
             [&] { writeSettings(outcome); },
             {},
             [&] { context_.settings().cancel(); }},
        },
        logPrefix, {QStringLiteral("status list"), [&] {
                        if (withList)
                            placeStatusList(staged, listFile);
                    }});
}

void DrillDatabase::placeStatusList(const QString& staged, const QString& listFile) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(staged).toStdString(),
                            QFile::encodeName(listFile).toStdString(), error);
    if (error)
        throw std::runtime_error(("cannot replace " + listFile + ": ").toLocal8Bit().toStdString() +
                                 error.message());
}

// A status list staged by a turn that ended before it took its place: the turn was kept
// when its results row is there (the pupil's row of that number, of this module's screen),
// and then the list takes its place now; a list of a turn that never reached its commit is
// removed, as is anything staged that is not a plain file (it is never followed).
void DrillDatabase::settleStagedStatusLists() {
    namespace fs = std::filesystem;
    const QFileInfo list(statusListFile());
    const QString prefix = list.fileName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".new");
    std::error_code error;
    QList<QPair<int, QString>> found;
    for (fs::directory_iterator it(QFile::encodeName(list.absolutePath()).toStdString(), error),
         end;
         !error && it != end; it.increment(error)) {
        const QString name =
            QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        bool number = false;
        const int resultNo =
            name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&number);
        found.append({number ? resultNo : 0, list.absolutePath() + QLatin1Char('/') + name});
    }
    std::sort(found.begin(), found.end());
    for (const auto& [resultNo, path] : found) {
        std::error_code status;
        const bool plain =
            fs::symlink_status(QFile::encodeName(path).toStdString(), status).type() ==
            fs::file_type::regular;
        try {
            if (plain && resultNo > 0 && hasResultsRow(resultNo)) {
                placeStatusList(path, list.absoluteFilePath());
                continue;
            }
        } catch (const std::exception& e) {
            qWarning().noquote() << module_.statusFilePrefix << "pupil" << context_.pupilNo()
                                 << "staged status list" << path << "stays:" << e.what();
            continue;
        }
        fs::remove(QFile::encodeName(path).toStdString(), status);
    }
}

bool DrillDatabase::hasResultsRow(int resultNo) {
    db::Table results(context_.session(), kProductAlias, tables::results);
    db::openWith(results,
                 db::OpenOptions()
                     .forReading()
                     .byIndex(indexes::results::ByPupilNo_ResultNo)
                     .inRange({context_.pupilNo(), resultNo}, {context_.pupilNo(), resultNo}));
    for (results.first(); !results.eof(); results.next())
        if (results[fields::results::ExercisePageNo].asInteger() == module_.page)
            return true;
    return false;
}

} // namespace vnt::automation
