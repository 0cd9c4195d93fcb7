#pragma once

#include "plugins/automation/core/DrillSession.h"
#include "plugins/frame/ExerciseContext.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vnt {
class TPList;
namespace db {
class Session;
} // namespace db
} // namespace vnt

namespace vnt::automation {

// The drill's data in the plug-in's own session: the exercise context of the frame (pupil,
// settings record, exercise, sum list and results) plus what only the automation modules
// keep: their settings fields, the status list file and the move to the next exercise.
// Loading reads what the session needs; writing keeps its outcome.
class DrillDatabase final : public DrillStore {
public:
    // The central alias is the module's own name for the pupils database.
    DrillDatabase(db::Session& session, const AutomationModule& module, QString programFolder,
                  QString centralAlias);
    ~DrillDatabase() override;

    // Finds the pupil; false when there is none (then nothing else is opened).
    bool openPupil(int pupilNo);
    // Opens the settings record, the exercise and the list; resets a pupil program test
    // state; reads the settings; loads the status list and the personal sums; chooses test
    // or practice and the items. aExerciseNo < 0 takes the planned exercise.
    DrillSettings load(int aExerciseNo, TStatusList& statusList, TPList& personalSums);

    const plugin::ExerciseRecord& exercise() const { return context_.exercise(); }
    QString firstName() const { return context_.firstName(); }
    int pupilNo() const { return context_.pupilNo(); }
    QString statusListFile() const;
    // The level shown on the screen.
    int level() const { return context_.exercise().page; }

    // The thinking time of a screen from the settings record (with the pupil program's
    // adjustment when that is switched on).
    int GetDenktijd(int page);

    // Keeps the row, the settings record and the status list of the turn together, or
    // nothing of them; returns why not (for the log), empty when all was kept. The status
    // list is written by TStatusList::Save beside its file and renamed into place after
    // the commit.
    QString write(const DrillOutcome& outcome, const TStatusList& statusList) override;

private:
    QStringList readListLines() const;
    void writeSettings(const DrillOutcome& outcome);
    // The status list of the turn whose results row has this number, staged beside its file.
    QString stagedStatusListFile(int resultNo) const;
    static void placeStatusList(const QString& staged, const QString& listFile);
    // Lists staged by a turn that ended before they took their place: placed when their turn
    // was kept, else removed.
    void settleStagedStatusLists();
    // Whether the pupil has the results row of this number, written by this module.
    bool hasResultsRow(int resultNo);

    plugin::ExerciseContext context_;
    const AutomationModule& module_;
    QString programFolder_;
};

// The report heading of a session: "{h}Toetsen " or "{h}Oefenen ", the module title, the
// exercise name and the date.
QString DrillHeader(bool testing, const AutomationModule& module, const QString& exerciseName,
                    const QDate& date);

} // namespace vnt::automation
