#include "plugins/automation/core/DrillDatabase.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/PList.h"
#include "platform/core/Clock.h"
#include "platform/db/Table.h"
#include "platform/os/SharedFolderFile.h"
#include "plugins/template/PersonalSumsChanges.h"
#include "plugins/template/ResultsRow.h"
#include "plugins/template/TurnEndSaver.h"

#include <QtDebug>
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

// The record being edited, as the edit read it under its lock.
DrillDatabase::SettingsFields DrillDatabase::readSettingsFields() {
    db::Table& record = context_.settings();
    SettingsFields fields;
    fields.passed = record.fieldByName(module_.passedField).asBoolean();
    fields.personalSums = record.fieldByName(ps::PersonalSums).asMemo();
    fields.showTimer = record.fieldByName(ps::ShowTimer).asBoolean();
    fields.exerciseNo = record.fieldByName(ps::ExerciseNo).asInteger();
    fields.tag = record.fieldByName(ps::Tag).asInteger();
    return fields;
}

// Everything the turn changes in the settings record, in one post, made on the record as
// the edit reads it under its lock; before is what it held then.
void DrillDatabase::writeSettings(const DrillOutcome& outcome, SettingsFields& before) {
    std::optional<plugin::ExerciseContext::NextExercise> next;
    if (outcome.moveToNextExercise)
        next = context_.nextExercise();
    db::Table& record = context_.settings();
    record.edit();
    try {
        before = readSettingsFields();
        if (outcome.setPassedFlag)
            record.fieldByName(module_.passedField).setBoolean(true);
        plugin::WritePersonalSumsChanges(record, outcome.personalSumsChanges);
        if (outcome.storeShowTimer)
            record.fieldByName(ps::ShowTimer).setBoolean(outcome.showTimer);
        if (next)
            context_.writeNextExercise(*next);
        record.post();
    } catch (...) {
        record.cancel();
        throw;
    }
}

void DrillDatabase::restoreSettings(const SettingsFields& fields) {
    db::Table& record = context_.settings();
    record.edit();
    try {
        record.fieldByName(module_.passedField).setBoolean(fields.passed);
        record.fieldByName(ps::PersonalSums).setMemo(fields.personalSums);
        record.fieldByName(ps::ShowTimer).setBoolean(fields.showTimer);
        record.fieldByName(ps::ExerciseNo).setInteger(fields.exerciseNo);
        record.fieldByName(ps::Tag).setInteger(fields.tag);
        record.post();
    } catch (...) {
        record.cancel();
        throw;
    }
}

// The results row, the settings record and the status list of one turn are kept together
// or not at all: the pupil program moves a pupil on by the row, and a status list or a
// planned exercise without its row would tell another story than the results. The status
// list is written beside its file first, the row and the record follow, and the list takes
// its place last; what was done is taken back when a later step fails.
QString DrillDatabase::write(const DrillOutcome& outcome, const TStatusList& statusList) {
    const QString logPrefix =
        module_.statusFilePrefix + QStringLiteral(" pupil ") + QString::number(context_.pupilNo());
    if (!context_.isOpen()) {
        const QString failure = QStringLiteral("settings record: not open");
        qWarning().noquote() << logPrefix << failure;
        return failure;
    }
    const QString listFile = statusListFile();
    // A fresh file beside the list, made exclusively under a name no other account can
    // take in advance; lst/ is written by every pupil's account.
    StagedFile staged;
    const bool withList = outcome.saveStatusList;
    int resultNo = 0;
    SettingsFields before;
    return plugin::KeepWholeTurn(
        {
            {QStringLiteral("status list"),
             [&] {
                 if (withList && !statusList.Stage(listFile, staged))
                     throw std::runtime_error(
                         ("cannot write beside " + listFile + ": " + staged.errorString())
                             .toLocal8Bit()
                             .toStdString());
             },
             [&] { staged.discard(); }},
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
                 resultNo = plugin::AppendResultsRow(context_.session(), row);
             },
             [&] { plugin::RemoveResultsRow(context_.session(), context_.pupilNo(), resultNo); }},
            {QStringLiteral("settings record"), [&] { writeSettings(outcome, before); },
             [&] { restoreSettings(before); }},
            {QStringLiteral("status list"),
             [&] {
                 if (!withList)
                     return;
                 if (!staged.commit())
                     throw std::runtime_error(
                         ("cannot replace " + listFile + ": " + staged.errorString())
                             .toLocal8Bit()
                             .toStdString());
             }},
        },
        logPrefix);
}

} // namespace vnt::automation
