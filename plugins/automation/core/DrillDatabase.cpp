#include "plugins/automation/core/DrillDatabase.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "plugins/template/ResultsRow.h"

#include <QtDebug>

namespace vnt::automation {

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
    personalSums.SetText(record.fieldByName(QStringLiteral("PersonalSums")).asMemo());
    settings.showTimer = record.fieldByName(QStringLiteral("ShowTimer")).asBoolean();

    // Test or practice: a pupil meets the module with a test, practises while less than
    // the norm of the sums seen is mastered, and is tested again once it is.
    statusList.Load(statusListFile());
    settings.testing =
        statusList.RecordCount() == 0 || statusList.CheckStatusList() >= settings.percCorrect;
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

void DrillDatabase::writeSettings(const DrillOutcome& outcome) {
    db::Table& record = context_.settings();
    record.edit();
    try {
        if (outcome.setPassedFlag)
            record.fieldByName(module_.passedField).setBoolean(true);
        record.fieldByName(QStringLiteral("PersonalSums")).setMemo(outcome.personalSums);
        if (outcome.storeShowTimer)
            record.fieldByName(QStringLiteral("ShowTimer")).setBoolean(outcome.showTimer);
        record.post();
    } catch (...) {
        record.cancel();
        throw;
    }
    if (outcome.moveToNextExercise)
        context_.moveToNextExercise();
}

// Each part is kept on its own, so a failure of one never costs the others.
QString DrillDatabase::write(const DrillOutcome& outcome, const TStatusList& statusList) {
    QStringList failures;
    const auto guarded = [&failures](const QString& what, const auto& step) {
        try {
            step();
        } catch (const db::DbError& e) {
            failures << what + QStringLiteral(": ") + e.message() + QLatin1Char(' ') + e.detail();
        } catch (const std::exception& e) {
            failures << what + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        }
    };
    guarded(QStringLiteral("results row"), [&] {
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
        plugin::AppendResultsRow(context_.session(), row);
    });
    if (outcome.saveStatusList && !statusList.Save(statusListFile()))
        failures << QStringLiteral("status list: cannot write ") + statusListFile();
    guarded(QStringLiteral("settings record"), [&] {
        if (!context_.isOpen())
            return;
        writeSettings(outcome);
    });
    for (const QString& failure : failures)
        qWarning().noquote() << module_.statusFilePrefix << "pupil" << context_.pupilNo()
                             << failure;
    return failures.join(QStringLiteral("; "));
}

} // namespace vnt::automation
