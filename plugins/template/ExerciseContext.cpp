/*
 * Holds the pupil, settings, exercise and word list records for one exercise run and derives from
 * them the words, the thinking time, the next exercise and the results row. openPupil comes first,
 * since openExercise limits the settings to the pupil number it stored. openExercise then locates
 * the exercise, whose fields are copied into exercise_, and notes the start time. Methods that
 * need the settings go through settings(), which throws while they are not open; listText and
 * nextExercise return nothing when no exercise was found.
 */
#include "plugins/template/ExerciseContext.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Clock.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"

#include <algorithm>

namespace vnt::plugin {

namespace {
constexpr int MinThinkingTime = 7;
constexpr int MaxThinkingTime = 300;
} // namespace

ExerciseContext::ExerciseContext(db::Session& session, QString centralAlias)
    : session_(session), centralAlias_(std::move(centralAlias)) {
}

ExerciseContext::~ExerciseContext() = default;

// The number is stored even when there is no such pupil and false comes back. The range limits the
// table to this one number, so the first record is the right one.
bool ExerciseContext::openPupil(int pupilNo) {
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

void ExerciseContext::openExercise(int aExerciseNo) {
    aExerciseNo_ = aExerciseNo;
    auto psettings = db::openTable(
        session_, kProductAlias, QStringLiteral("psettings"),
        db::OpenOptions().byIndex(QStringLiteral("ByPupilNo")).inRange({pupilNo_}, {pupilNo_}));
    psettings->first();
    if (psettings->isEmpty())
        throw db::DbError(
            db::DbError::Code::NoCurrentRecord,
            QStringLiteral("Er zijn geen instellingen voor leerling %1.").arg(pupilNo_));
    // Taken over after the record is known to exist, so a call that throws above leaves the member
    // as it was.
    psettings_ = std::move(psettings);
    exercises_ =
        db::openTable(session_, kProductAlias, QStringLiteral("exer"),
                      db::OpenOptions().forReading().byIndex(QStringLiteral("ind_ExerciseNo")));
    lists_ =
        db::openTable(session_, kProductAlias, QStringLiteral("lists"),
                      db::OpenOptions().forReading().byIndex(QStringLiteral("ind_WordListNo")));
    // The result is not checked here: an unknown exercise leaves exercise_.found false, which
    // listText and nextExercise test.
    locateExercise();
    markStart();
}

db::Table& ExerciseContext::settings() {
    if (!psettings_)
        throw db::DbError(db::DbError::Code::NoCurrentRecord,
                          QStringLiteral("De instellingen van de leerling zijn niet geopend."));
    return *psettings_;
}

// Writes when the status is Toetsen and leaves the record alone in other cases. Both counts go
// back to 0 together with the status, in one post.
void ExerciseContext::resetTestState() {
    db::Table& record = settings();
    if (record.fieldByName(QStringLiteral("Status")).asString() != QLatin1String("Toetsen"))
        return;
    record.edit();
    record.fieldByName(QStringLiteral("LevelsCorrectCount")).setInteger(0);
    record.fieldByName(QStringLiteral("TestLevelCount")).setInteger(0);
    record.fieldByName(QStringLiteral("Status")).setString(QStringLiteral("Oefenen"));
    record.post();
}

bool ExerciseContext::locateExercise() {
    if (!exercises_)
        return exercise_.found;
    // A negative number means the exercise planned in the settings. It is read anew at each call,
    // so the answer changes once the settings have moved on.
    const int wanted = aExerciseNo_ < 0
                           ? settings().fieldByName(QStringLiteral("ExerciseNo")).asInteger()
                           : aExerciseNo_;
    // Emptied first, so after a failed search no page or name of an earlier exercise remains, just
    // the number asked for.
    exercise_ = ExerciseRecord{};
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
    lists_->locate(QStringLiteral("WordListNo"), {exercise_.wordListNo});
    return true;
}

// Searches the list anew instead of relying on where the cursor was left; without a list the text
// is empty.
QString ExerciseContext::listText() const {
    if (!lists_ || !exercise_.found ||
        !lists_->locate(QStringLiteral("WordListNo"), {exercise_.wordListNo}))
        return {};
    return lists_->fieldByName(QStringLiteral("Lines")).asMemo();
}

QStringList ExerciseContext::listWords(const QString& letterSymbols) const {
    const QString text = listText();
    if (text.isEmpty())
        return {};
    TStreamParser parser;
    parser.AddLetterSymbols(letterSymbols);
    QStringList words;
    QString word;
    // FindFirst takes the text and its first word; FindWord goes on from there until Found turns
    // false.
    parser.FindFirst(text, word);
    while (parser.Found) {
        words << word;
        parser.FindWord(word);
    }
    return words;
}

int ExerciseContext::thinkingTime(int page, const QString& fallbackField) {
    db::Table& record = settings();
    int base = 0;
    if (record.fieldByName(QStringLiteral("UseAllenDenktijd")).asBoolean()) {
        base = record.fieldByName(QStringLiteral("AllenDenktijd")).asInteger();
    } else {
        // The name is built from a screen number out of the exercise table; a screen
        // without a thinking time of its own has no such field, and then none is used.
        const QString field = QStringLiteral("Ex%1DenkTijd").arg(page);
        const QString used = record.hasField(field) ? field : fallbackField;
        base = !used.isEmpty() && record.hasField(used) ? record.fieldByName(used).asInteger() : 0;
    }
    if (!DoAdaptThinkingTime)
        return base;
    const int delta = record.fieldByName(QStringLiteral("DeltaThinkingTime")).asInteger();
    const int step = CorrectThinkingTimeStep;
    // With a step of 5, a base of 20 and a delta of -3 this gives 20 - 15 = 5, raised to
    // MinThinkingTime, 7.
    if (delta < 0)
        return std::max(base - (-delta) * step, MinThinkingTime);
    // With the same step, a base of 290 and a delta of 4 give 310, cut to MaxThinkingTime, 300. A
    // delta of 0 returns the base without limits.
    if (delta > 0)
        return std::min(base + delta * step, MaxThinkingTime);
    return base;
}

std::optional<ExerciseContext::NextExercise> ExerciseContext::nextExercise() {
    if (!exercise_.found || !exercises_)
        return std::nullopt;
    // The route order is needed for next() to mean the following exercise of the map. The current
    // exercise is then searched again, as the starting point for that step.
    exercises_->setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
    if (!exercises_->locate(QStringLiteral("ExerciseNo"), {exercise_.exerciseNo}))
        return std::nullopt;
    exercises_->next();
    while (!exercises_->eof() && exercises_->fieldByName(QStringLiteral("Tag")).asInteger() > 0)
        exercises_->next();
    NextExercise next;
    // After exercise 11, a heading with Tag 1 and exercise 12 in the same map, this gives 12. The
    // end of the table or a record of another map gives mapDone.
    if (exercises_->eof() || exercises_->fieldByName(QStringLiteral("ExerciseMapNo")).asInteger() !=
                                 exercise_.exerciseMapNo)
        next.mapDone = true;
    else
        next.exerciseNo = exercises_->fieldByName(QStringLiteral("ExerciseNo")).asInteger();
    return next;
}

// Expects the record in edit state and leaves posting to the caller, as moveToNextExercise does.
void ExerciseContext::writeNextExercise(const NextExercise& next) {
    db::Table& record = settings();
    if (next.mapDone)
        record.fieldByName(QStringLiteral("Tag")).setInteger(1);
    else
        record.fieldByName(QStringLiteral("ExerciseNo")).setInteger(next.exerciseNo);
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
        // Without this the record would stay in edit state after a failed write. The error itself
        // still goes to the caller.
        record.cancel();
        throw;
    }
}

void ExerciseContext::markStart() {
    startTime_ = currentClock().now().time();
}

ResultsRow ExerciseContext::resultsRow(int defaultPage) {
    // Searched again because nextExercise moves the cursor. For a planned exercise the settings
    // decide, so this has to run before moveToNextExercise, or the row would name the next
    // exercise.
    locateExercise();
    ResultsRow row;
    row.pupilNo = pupilNo_;
    row.exerciseNo = exercise_.exerciseNo;
    row.exerciseMapNo = exercise_.exerciseMapNo;
    row.exercisePageNo = exercise_.found ? exercise_.exercisePageNo : defaultPage;
    row.exerciseName = ResultsExerciseName(exercise_.page, exercise_.name);
    row.willekeurigeVolgorde =
        exercise_.willekeurigeVolgorde ? QStringLiteral("ja") : QStringLiteral("nee");
    const QDateTime now = currentClock().now();
    row.date = now.date();
    row.workedTime = WorkedTimeBetween(startTime_, now.time());
    return row;
}

} // namespace vnt::plugin
