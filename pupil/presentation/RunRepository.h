#pragma once

#include "pupil/core/RouteRecords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vnt::pupil {

// One row of a free-choice map as the picker shows it.
struct ExerciseChoice {
    int ExerciseNo = 0;
    int Page = 0;
    QString Name;
    int Tag = 0; // 0 exercise, 1 subheading, 2 heading
};

// The map the pupil's settings record points at.
struct RunMap {
    bool UserChoice = false;
    int MaxChoices = 0;
    QString Name;
};

// The exercise a pass runs, with what the pass and a web page visit need of it.
struct RunExercise {
    ExerciseRow row;
    int ExercisePageNo = 0;
    int WordListNo = 0;
    QString Name;
};

// The results row of a visited web page: a passed turn without work time.
struct PageVisit {
    int PupilNo = 0;
    int ExerciseNo = 0;
    int ExerciseMapNo = 0;
    int ExercisePageNo = 0;
    QString ExerciseName;
    QDate Date;
};

// What the run loop reads and writes of the selected pupil's route. The program works on
// the start screen's cursors (TableRunRepository); the rules can be tried on rows kept in
// memory. Every change is stored at once.
class RunRepository {
public:
    virtual ~RunRepository() = default;

    // --- the pupil and the refusals ------------------------------------------------------
    // 0 when the pupil list is empty.
    virtual int currentPupilNo() = 0;
    // Exactly one settings record for the selected pupil.
    virtual bool hasOneSettingsRecord() = 0;
    // The product database's folder; empty for a server database.
    virtual QString productFolder() = 0;
    // Another user holds the pupil's record.
    virtual bool isPupilRecordLocked() = 0;

    // --- the settings record --------------------------------------------------------------
    virtual PupilSettingsRow settings() = 0;
    // Writes the fields that differ between before and after, so whatever else a plug-in
    // stored stays; nothing when the plan (SamePlan) changed since before was read.
    virtual void writeSettings(const PupilSettingsRow& before, const PupilSettingsRow& after) = 0;

    // --- maps and exercises ---------------------------------------------------------------
    // Makes the map current; nothing when there is no such map (the exercises then stay
    // those of the map that was current).
    virtual std::optional<RunMap> locateMap(int exerciseMapNo) = 0;
    // The exercises of the current map in route order, as the picker shows them and as
    // the level rules read them.
    virtual QList<ExerciseChoice> choicesOfMap() = 0;
    virtual QList<ExerciseRow> exercisesOfMap() = 0;
    // The first exercise of the current map from the given one on that is no heading;
    // nothing when the exercise is not there or only headings follow it.
    virtual std::optional<RunExercise> exerciseFrom(int exerciseNo) = 0;

    // --- sum lists and results --------------------------------------------------------------
    // The whole text of a sum list, trimmed; empty when there is none.
    virtual QString sumListText(int wordListNo) = 0;
    virtual void addPageVisit(const PageVisit& visit) = 0;
    // The selected pupil's results rows, in no particular order.
    virtual QList<ResultRow> results() = 0;
    // The selected pupil's newest results rows by ResultNo, at most count, the newest last.
    virtual QList<ResultRow> newestResults(int count);
    virtual void setTerugGezet(int resultNo, const QString& value) = 0;

    // Reads again what a plug-in wrote through its own session.
    virtual void reread() = 0;
    // Stores changes still pending on the results and the settings record.
    virtual void postPending() = 0;
};

} // namespace vnt::pupil
