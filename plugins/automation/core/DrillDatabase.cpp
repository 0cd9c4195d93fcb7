#include "plugins/automation/core/DrillDatabase.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/core/Clock.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "plugins/template/ResultsRow.h"

#include <QtDebug>
#include <algorithm>

namespace vnt {

namespace {
constexpr int MinThinkingTime = 7;
constexpr int MaxThinkingTime = 300;
} // namespace

QString DrillHeader(bool testing, const AutomationModule& module, const QString& exerciseName,
                    const QDate& date) {
    return (testing ? QStringLiteral("{h}Toetsen ") : QStringLiteral("{h}Oefenen ")) +
           module.title + QLatin1Char(' ') + exerciseName + QStringLiteral(" - ") +
           date.toString(QStringLiteral("d-M-yyyy"));
}

DrillDatabase::DrillDatabase(db::Session& session, const AutomationModule& module,
                             QString programFolder, QString centralAlias)
    : session_(session), module_(module), programFolder_(std::move(programFolder)),
      centralAlias_(std::move(centralAlias)) {
}

DrillDatabase::~DrillDatabase() = default;

QString DrillDatabase::statusListFile() const {
    return statusListFileName(programFolder_, module_, pupilNo_);
}

bool DrillDatabase::openPupil(int pupilNo) {
    pupilNo_ = pupilNo;
    pupils_ = db::openTable(session_, centralAlias_, QStringLiteral("pupils"),
                            db::OpenOptions()
                                .forReading()
                                .byIndex(QStringLiteral("ind_PupilNo"))
                                .inRange({pupilNo}, {pupilNo}));
    pupils_->first();
    if (pupils_->isEmpty())
        return false;
    firstName_ = pupils_->fieldByName(QStringLiteral("FirstName")).asString().left(100);
    return true;
}

DrillSettings DrillDatabase::load(int aExerciseNo, TStatusList& statusList, TPList& personalSums) {
    aExerciseNo_ = aExerciseNo;
    psettings_ = db::openTable(
        session_, kProductAlias, QStringLiteral("psettings"),
        db::OpenOptions().byIndex(QStringLiteral("ByPupilNo")).inRange({pupilNo_}, {pupilNo_}));
    psettings_->first();
    if (psettings_->isEmpty())
        throw db::DbError(
            db::DbError::Code::NoCurrentRecord,
            QStringLiteral("Er zijn geen instellingen voor leerling %1.").arg(pupilNo_));
    exercises_ =
        db::openTable(session_, kProductAlias, QStringLiteral("exer"),
                      db::OpenOptions().forReading().byIndex(QStringLiteral("ind_ExerciseNo")));
    lists_ =
        db::openTable(session_, kProductAlias, QStringLiteral("lists"),
                      db::OpenOptions().forReading().byIndex(QStringLiteral("ind_WordListNo")));

    ResetToetsstand();
    LocateExercise();

    DrillSettings settings;
    settings.module = &module_;
    settings.firstName = firstName_;
    settings.percCorrect = psettings_->fieldByName(module_.percCorrectField).asInteger();
    settings.skipWordCount = psettings_->fieldByName(module_.skipWordCountField).asInteger();
    statusList.SetSumCorrectNorm(psettings_->fieldByName(module_.sumCorrectNormField).asInteger());
    personalSums.SetText(psettings_->fieldByName(QStringLiteral("PersonalSums")).asMemo());
    settings.showTimer = psettings_->fieldByName(QStringLiteral("ShowTimer")).asBoolean();

    // Test or practice: a pupil meets the module with a test, practises while less than
    // the norm of the sums seen is mastered, and is tested again once it is.
    statusList.Load(statusListFile());
    settings.testing =
        statusList.RecordCount() == 0 || statusList.CheckStatusList() >= settings.percCorrect;
    if (settings.testing) {
        if (LocateExercise())
            settings.items = statusList.PrepareTest(readListLines());
    } else {
        settings.items = statusList.PracticeItems();
    }
    RandomizeList(settings.items);

    settings.denkTijd = GetDenktijd(exercise_.found ? exercise_.exercisePageNo : module_.page);
    settings.canAbort = CanAbortExercises;
    settings.saveWorkReports = DoSaveWorkReports;
    settings.header =
        DrillHeader(settings.testing, module_, exercise_.name, currentClock().now().date());
    startTime_ = currentClock().now().time();
    return settings;
}

void DrillDatabase::ResetToetsstand() {
    if (psettings_->fieldByName(QStringLiteral("Status")).asString() != QLatin1String("Toetsen"))
        return;
    psettings_->edit();
    psettings_->fieldByName(QStringLiteral("LevelsCorrectCount")).setInteger(0);
    psettings_->fieldByName(QStringLiteral("TestLevelCount")).setInteger(0);
    psettings_->fieldByName(QStringLiteral("Status")).setString(QStringLiteral("Oefenen"));
    psettings_->post();
}

bool DrillDatabase::LocateExercise() {
    const int wanted = aExerciseNo_ < 0
                           ? psettings_->fieldByName(QStringLiteral("ExerciseNo")).asInteger()
                           : aExerciseNo_;
    exercise_ = DrillExercise{};
    exercise_.exerciseNo = wanted;
    if (!exercises_->locate(QStringLiteral("ExerciseNo"), {wanted}))
        return false;
    exercise_.found = true;
    exercise_.exerciseMapNo = exercises_->fieldByName(QStringLiteral("ExerciseMapNo")).asInteger();
    exercise_.exercisePageNo =
        exercises_->fieldByName(QStringLiteral("ExercisePageNo")).asInteger();
    exercise_.page = exercises_->fieldByName(QStringLiteral("Page")).asInteger();
    exercise_.name = exercises_->fieldByName(QStringLiteral("Name")).asString();
    exercise_.willekeurigeVolgorde =
        exercises_->fieldByName(QStringLiteral("WillekeurigeVolgorde")).asBoolean();
    exercise_.wordListNo = exercises_->fieldByName(QStringLiteral("WordListNo")).asInteger();
    if (lists_->locate(QStringLiteral("WordListNo"), {exercise_.wordListNo}))
        exercise_.listLines = readListLines();
    return true;
}

// The words of the list's text, a whole sum line with its answer slot being one word.
QStringList DrillDatabase::readListLines() const {
    if (!lists_->locate(QStringLiteral("WordListNo"), {exercise_.wordListNo}))
        return {};
    TStreamParser parser;
    parser.AddLetterSymbols(QStringLiteral("0123456789%()f,><+-x =:*?[]"));
    QStringList words;
    QString word;
    parser.FindFirst(lists_->fieldByName(QStringLiteral("Lines")).asMemo(), word);
    while (parser.Found) {
        words << word;
        parser.FindWord(word);
    }
    return words;
}

int DrillDatabase::GetDenktijd(int page) {
    int base = 0;
    if (psettings_->fieldByName(QStringLiteral("UseAllenDenktijd")).asBoolean()) {
        base = psettings_->fieldByName(QStringLiteral("AllenDenktijd")).asInteger();
    } else {
        const QString field = QStringLiteral("Ex%1DenkTijd").arg(page);
        base = psettings_->fieldByName(psettings_->hasField(field) ? field : module_.denkTijdField)
                   .asInteger();
    }
    if (!DoAdaptThinkingTime)
        return base;
    const int delta = psettings_->fieldByName(QStringLiteral("DeltaThinkingTime")).asInteger();
    const int step = CorrectThinkingTimeStep;
    if (delta < 0)
        return std::max(base - (-delta) * step, MinThinkingTime);
    if (delta > 0)
        return std::min(base + delta * step, MaxThinkingTime);
    return base;
}

void DrillDatabase::SetNextExercise() {
    if (!exercise_.found)
        return;
    exercises_->setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
    if (!exercises_->locate(QStringLiteral("ExerciseNo"), {exercise_.exerciseNo}))
        return;
    psettings_->edit();
    exercises_->next();
    while (!exercises_->eof() && exercises_->fieldByName(QStringLiteral("Tag")).asInteger() > 0)
        exercises_->next();
    if (exercises_->eof())
        psettings_->fieldByName(QStringLiteral("Tag")).setInteger(1);
    else if (exercises_->fieldByName(QStringLiteral("ExerciseMapNo")).asInteger() ==
             exercise_.exerciseMapNo)
        psettings_->fieldByName(QStringLiteral("ExerciseNo"))
            .setInteger(exercises_->fieldByName(QStringLiteral("ExerciseNo")).asInteger());
    else
        psettings_->fieldByName(QStringLiteral("Tag")).setInteger(1);
    psettings_->post();
}

void DrillDatabase::writeSettings(const DrillOutcome& outcome) {
    psettings_->edit();
    try {
        if (outcome.setPassedFlag)
            psettings_->fieldByName(module_.passedField).setBoolean(true);
        psettings_->fieldByName(QStringLiteral("PersonalSums")).setMemo(outcome.personalSums);
        if (outcome.storeShowTimer)
            psettings_->fieldByName(QStringLiteral("ShowTimer")).setBoolean(outcome.showTimer);
        psettings_->post();
    } catch (...) {
        psettings_->cancel();
        throw;
    }
    if (outcome.moveToNextExercise)
        SetNextExercise();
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
        if (exercises_)
            LocateExercise();
        ResultsRow row;
        row.pupilNo = pupilNo_;
        row.exerciseNo = exercise_.exerciseNo;
        row.exerciseMapNo = exercise_.exerciseMapNo;
        row.exercisePageNo = exercise_.found ? exercise_.exercisePageNo : module_.page;
        row.exerciseName = ResultsExerciseName(exercise_.page, exercise_.name);
        const QDateTime now = currentClock().now();
        row.date = now.date();
        row.workedTime = WorkedTimeBetween(startTime_, now.time());
        row.itemCount = outcome.itemCount;
        row.correctCount = outcome.correctCount;
        row.percCorrect = outcome.percCorrect;
        row.resultsOK = outcome.resultsOK;
        row.status = outcome.status;
        row.willekeurigeVolgorde =
            exercise_.willekeurigeVolgorde ? QStringLiteral("ja") : QStringLiteral("nee");
        row.herkansingen = outcome.herkansingen;
        row.denkTijd = outcome.denkTijd;
        row.bt = outcome.bt;
        row.afgebroken = outcome.afgebroken;
        row.report = outcome.report;
        AppendResultsRow(session_, row);
    });
    if (outcome.saveStatusList && !statusList.Save(statusListFile()))
        failures << QStringLiteral("status list: cannot write ") + statusListFile();
    guarded(QStringLiteral("settings record"), [&] {
        if (!psettings_)
            return;
        writeSettings(outcome);
    });
    for (const QString& failure : failures)
        qWarning().noquote() << module_.statusFilePrefix << "pupil" << pupilNo_ << failure;
    return failures.join(QStringLiteral("; "));
}

} // namespace vnt
