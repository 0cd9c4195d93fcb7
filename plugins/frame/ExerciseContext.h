#pragma once

#include "plugins/frame/ResultsRow.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <optional>

namespace vnt {

namespace db {
class Session;
class Table;
} // namespace db

namespace plugin {

// The exercise a session runs, as the exercise table gives it.
struct ExerciseRecord {
    bool found = false;
    int exerciseNo = 0;
    int exerciseMapNo = 0;
    int exercisePageNo = 0;
    int page = 0; // the level
    QString name;
    bool willekeurigeVolgorde = false;
    int wordListNo = 0;
};

// What every exercise plug-in reads in its own database session: the pupil, the pupil's
// settings record, the exercise and its sum list. The pupil, the exercises and the sum
// lists are opened read-only; the settings record is the one table a plug-in edits. The
// exercise table is not tied to the settings record, so a given exercise number finds any
// exercise (a free choice) and a negative one the planned exercise. Tables are opened here
// and closed when the object goes; database errors reach the caller as DbError.
class ExerciseContext {
public:
    // The central alias is the plug-in's own name for the pupils database.
    ExerciseContext(db::Session& session, QString centralAlias);
    ~ExerciseContext();
    ExerciseContext(const ExerciseContext&) = delete;
    ExerciseContext& operator=(const ExerciseContext&) = delete;

    db::Session& session() { return session_; }

    // Finds the pupil; false when there is none (then nothing else is opened).
    bool openPupil(int pupilNo);
    // Opens the settings record, the exercises and the sum lists and locates the exercise.
    // aExerciseNo < 0 takes the planned exercise. A pupil without a settings record is an
    // error: there is nothing to run and nowhere to keep the outcome.
    void openExercise(int aExerciseNo);
    bool isOpen() const { return psettings_ != nullptr; }

    // A settings record left in the pupil program's test state goes back to practice; a
    // plug-in decides test or practice by its own rules.
    void resetTestState();
    // Positions the exercise (and its sum list) again; false when it is not found.
    bool locateExercise();
    const ExerciseRecord& exercise() const { return exercise_; }

    // The words of the sum list's text, found by the word scanner with the given letter
    // symbols added to its letters; empty without exercise or list.
    QStringList listWords(const QString& letterSymbols) const;
    // The sum list's whole text; empty without exercise or list.
    QString listText() const;

    // The pupil's settings record, positioned; for the plug-in's own fields.
    db::Table& settings();
    int pupilNo() const { return pupilNo_; }
    QString firstName() const { return firstName_; }

    // The thinking time of a screen in seconds: AllenDenktijd when UseAllenDenktijd is on,
    // else the field "Ex<page>DenkTijd" (fallbackField when the record has no such field,
    // 0 when it has neither: no thinking time),
    // adjusted by the pupil's DeltaThinkingTime when the program adapts thinking times.
    int thinkingTime(int page, const QString& fallbackField = {});

    // Where the pupil goes after this exercise: the next exercise of the map that is no
    // heading, or, when the map has none left, the map is done. Nothing when the exercise
    // is not found. Reads only; writeNextExercise puts it into the settings record.
    struct NextExercise {
        bool mapDone = false;
        int exerciseNo = 0;
    };
    std::optional<NextExercise> nextExercise();
    // Sets ExerciseNo or, for a finished map, Tag in the settings record being edited, but
    // only when the record (as the edit read it) still plans the map and exercise the turn
    // started on: a plan the teacher made meanwhile stands. False when it was left.
    bool writeNextExercise(const NextExercise& next);
    // Plans the next exercise in a post of its own.
    void moveToNextExercise();

    // The time worked counts from here (openExercise marks it too).
    void markStart();
    // A results row with the pupil, the exercise (located again, so the row names the
    // exercise as it is now), the date and the time worked filled in; defaultPage is the
    // screen when the exercise is not found.
    ResultsRow resultsRow(int defaultPage);

private:
    db::Session& session_;
    QString centralAlias_;
    std::unique_ptr<db::Table> pupils_;
    std::unique_ptr<db::Table> psettings_;
    std::unique_ptr<db::Table> exercises_;
    std::unique_ptr<db::Table> lists_;
    int pupilNo_ = 0;
    int aExerciseNo_ = -1;
    // The map and exercise the settings record planned when the turn began.
    int startMapNo_ = 0;
    int startExerciseNo_ = 0;
    QString firstName_;
    ExerciseRecord exercise_;
    QTime startTime_;
};

} // namespace plugin
} // namespace vnt
