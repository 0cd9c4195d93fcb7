/*
 * Holds what an exercise needs from the database: the pupil, the settings record, the current
 * exercise and its word list. openPupil comes first, since openExercise looks up the settings by
 * the pupil number it stores. locateExercise fills exercise_, on which the list, the step to the
 * next exercise and the results row are based.
 */
#include "plugins/frame/ExerciseContext.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/RouteStatus.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "platform/core/Clock.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"

#include <algorithm>

namespace vnt::plugin {

namespace {
// Bounds for an adapted thinking time only; a time without adaptation is used as it stands.
constexpr int MinThinkingTime = 7;
constexpr int MaxThinkingTime = 300;
} // namespace

// Opens nothing yet. The session is kept by reference and must outlive this object.
ExerciseContext::ExerciseContext(db::Session& session, QString centralAlias)
    : session_(session), centralAlias_(std::move(centralAlias)) {
}

ExerciseContext::~ExerciseContext() = default;

// Gives false when the pupil has no record; the number is stored even then.
bool ExerciseContext::openPupil(int pupilNo) {
    pupilNo_ = pupilNo;
    pupils_ = db::openTable(session_, centralAlias_, tables::pupils,
                            db::OpenOptions()
                                .forReading()
                                .byIndex(indexes::pupils::ind_PupilNo)
                                .inRange({pupilNo}, {pupilNo}));
    pupils_->first();
    if (pupils_->isEmpty())
        return false;
    firstName_ = pupils_->fieldByName(fields::pupils::FirstName).asString().left(100);
    return true;
}

void ExerciseContext::openExercise(int aExerciseNo) {
    aExerciseNo_ = aExerciseNo;
    auto psettings = db::openTable(
        session_, kProductAlias, tables::psettings,
        db::OpenOptions().byIndex(indexes::psettings::ByPupilNo).inRange({pupilNo_}, {pupilNo_}));
    psettings->first();
    if (psettings->isEmpty())
        throw db::DbError(
            db::DbError::Code::NoCurrentRecord,
            QStringLiteral("Er zijn geen instellingen voor leerling %1.").arg(pupilNo_));
    // Kept only once a record is known to exist, so after the exception settings() does not hand
    // out an empty table opened here.
    psettings_ = std::move(psettings);
    // The route as it was at the start; writeNextExercise compares with it to see whether it was
    // changed during the exercise.
    startMapNo_ = (*psettings_)[fields::psettings::ExerciseMapNo].asInteger();
    startExerciseNo_ = (*psettings_)[fields::psettings::ExerciseNo].asInteger();
    exercises_ =
        db::openTable(session_, kProductAlias, tables::exer,
                      db::OpenOptions().forReading().byIndex(indexes::exer::ind_ExerciseNo));
    lists_ = db::openTable(session_, kProductAlias, tables::lists,
                           db::OpenOptions().forReading().byIndex(indexes::lists::ind_WordListNo));
    locateExercise();
    // Comes last, so that opening the tables does not count as worked time.
    markStart();
}

db::Table& ExerciseContext::settings() {
    if (!psettings_)
        throw db::DbError(db::DbError::Code::NoCurrentRecord,
                          QStringLiteral("De instellingen van de leerling zijn niet geopend."));
    return *psettings_;
}

// Acts only on a pupil whose status is StatusToetsen: both counters go to 0 and the status becomes
// StatusOefenen. Otherwise nothing is written.
void ExerciseContext::resetTestState() {
    namespace f = fields::psettings;
    db::Table& record = settings();
    if (record[f::Status].asString() != StatusToetsen)
        return;
    record.edit();
    record[f::LevelsCorrectCount].setInteger(0);
    record[f::TestLevelCount].setInteger(0);
    record[f::Status].setString(StatusOefenen);
    record.post();
}

// Can be called again at any time; a negative number is then looked up afresh in the settings.
// Before the tables are open it only returns the last outcome.
bool ExerciseContext::locateExercise() {
    if (!exercises_)
        return exercise_.found;
    const int wanted =
        aExerciseNo_ < 0 ? settings()[fields::psettings::ExerciseNo].asInteger() : aExerciseNo_;
    // Cleared before the search, so a number that is not found leaves no data of the previous
    // exercise, only the number itself.
    exercise_ = ExerciseRecord{};
    exercise_.exerciseNo = wanted;
    if (!exercises_->locate(fields::exer::ExerciseNo, {wanted}))
        return false;
    const ExerRow row = ReadExerRow(*exercises_);
    exercise_.found = true;
    exercise_.exerciseMapNo = row.exerciseMapNo;
    exercise_.exercisePageNo = row.exercisePageNo;
    exercise_.page = row.page;
    exercise_.name = row.name;
    exercise_.willekeurigeVolgorde = row.willekeurigeVolgorde;
    exercise_.wordListNo = row.wordListNo;
    lists_->locate(fields::lists::WordListNo, {exercise_.wordListNo});
    return true;
}

// Locates the list again instead of trusting the cursor's position; a missing list gives an empty
// text.
QString ExerciseContext::listText() const {
    if (!lists_ || !exercise_.found ||
        !lists_->locate(fields::lists::WordListNo, {exercise_.wordListNo}))
        return {};
    return lists_->fieldByName(fields::lists::Lines).asMemo();
}

QStringList ExerciseContext::listWords(const QString& letterSymbols) const {
    const QString text = listText();
    if (text.isEmpty())
        return {};
    TStreamParser parser;
    // The extra letters must be known before FindFirst, which already cuts the first word.
    parser.AddLetterSymbols(letterSymbols);
    QStringList words;
    QString word;
    parser.FindFirst(text, word);
    while (parser.Found) {
        words << word;
        parser.FindWord(word);
    }
    return words;
}

// Takes the common time or that of the page, then shifts it by the pupil's delta in fixed steps.
// Were the step 5, a base of 20 with delta -2 gives 10, and with -3 it gives 7, because 5 is below
// the minimum.
int ExerciseContext::thinkingTime(int page, const QString& fallbackField) {
    db::Table& record = settings();
    int base = 0;
    if (record[fields::psettings::UseAllenDenktijd].asBoolean()) {
        base = record[fields::psettings::AllenDenktijd].asInteger();
    } else {
        // The name is built from a screen number out of the exercise table; a screen
        // without a thinking time of its own has no such field, and then none is used.
        const QString field = QStringLiteral("Ex%1DenkTijd").arg(page);
        const QString used = record.hasField(field) ? field : fallbackField;
        base = !used.isEmpty() && record.hasField(used) ? record.fieldByName(used).asInteger() : 0;
    }
    if (!DoAdaptThinkingTime)
        return base;
    const int delta = record[fields::psettings::DeltaThinkingTime].asInteger();
    const int step = CorrectThinkingTimeStep;
    if (delta < 0)
        return std::max(base - (-delta) * step, MinThinkingTime);
    if (delta > 0)
        return std::min(base + delta * step, MaxThinkingTime);
    return base;
}

// Gives nothing when the current exercise cannot be found, which differs from mapDone: that means
// no further exercise follows in this map.
std::optional<ExerciseContext::NextExercise> ExerciseContext::nextExercise() {
    if (!exercise_.found || !exercises_)
        return std::nullopt;
    // In this order the following row is the next exercise of the same map, or the first of
    // another map. The table keeps the order afterwards.
    exercises_->setIndexFieldNames(
        FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}));
    if (!exercises_->locate(fields::exer::ExerciseNo, {exercise_.exerciseNo}))
        return std::nullopt;
    exercises_->next();
    // Rows with a Tag above 0 are passed over.
    while (!exercises_->eof() && exercises_->fieldByName(fields::exer::Tag).asInteger() > 0)
        exercises_->next();
    NextExercise next;
    if (exercises_->eof() ||
        exercises_->fieldByName(fields::exer::ExerciseMapNo).asInteger() != exercise_.exerciseMapNo)
        next.mapDone = true;
    else
        next.exerciseNo = exercises_->fieldByName(fields::exer::ExerciseNo).asInteger();
    return next;
}

// Only sets fields: the caller must have put the record in edit mode and must post it. False means
// the route was changed meanwhile and nothing was set.
bool ExerciseContext::writeNextExercise(const NextExercise& next) {
    db::Table& record = settings();
    // Moving on from another map's exercise would pair this map's next exercise with the
    // teacher's new map, a route that does not exist.
    if (record[fields::psettings::ExerciseMapNo].asInteger() != startMapNo_ ||
        record[fields::psettings::ExerciseNo].asInteger() != startExerciseNo_)
        return false;
    // At the end of the map the exercise number stays and Tag becomes 1.
    if (next.mapDone)
        record[fields::psettings::Tag].setInteger(1);
    else
        record[fields::psettings::ExerciseNo].setInteger(next.exerciseNo);
    return true;
}

void ExerciseContext::moveToNextExercise() {
    const std::optional<NextExercise> next = nextExercise();
    if (!next)
        return;
    db::Table& record = settings();
    record.edit();
    try {
        writeNextExercise(*next);
        record.post();
    } catch (...) {
        // Ends the edit before passing the error on, so the settings record is not left half
        // changed.
        record.cancel();
        throw;
    }
}

void ExerciseContext::markStart() {
    startTime_ = currentClock().now().time();
}

// Looks the exercise up again. With a negative number that is the one planned at this moment, so
// the row must be made before moveToNextExercise changes the plan.
ResultsRow ExerciseContext::resultsRow(int defaultPage) {
    locateExercise();
    ResultsRow row;
    row.pupilNo = pupilNo_;
    row.exerciseNo = exercise_.exerciseNo;
    row.exerciseMapNo = exercise_.exerciseMapNo;
    row.exercisePageNo = exercise_.found ? exercise_.exercisePageNo : defaultPage;
    row.exerciseName = ResultsExerciseName(exercise_.page, exercise_.name);
    row.willekeurigeVolgorde =
        exercise_.willekeurigeVolgorde ? QStringLiteral("ja") : QStringLiteral("nee");
    // The clock is read once, so date and worked time belong to the same moment.
    const QDateTime now = currentClock().now();
    row.date = now.date();
    row.workedTime = WorkedTimeBetween(startTime_, now.time());
    return row;
}

} // namespace vnt::plugin
