#pragma once

#include "plugins/automation/core/DrillSession.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace vnt {

class TPList;

namespace db {
class Session;
class Table;
} // namespace db

// The exercise a session runs, as the exercise table gives it.
struct DrillExercise {
    bool found = false;
    int exerciseNo = 0;
    int exerciseMapNo = 0;
    int exercisePageNo = 0;
    int page = 0; // the level
    QString name;
    bool willekeurigeVolgorde = false;
    int wordListNo = 0;
    QStringList listLines; // the sum list's Lines memo, one item a line
};

// The drill's tables in the plug-in's own session: the pupil, the pupil's settings record,
// the exercise and its sum list, and the results. Loading reads what the session needs;
// writing keeps its outcome. Tables are opened here and closed when the object goes.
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

    const DrillExercise& exercise() const { return exercise_; }
    QString firstName() const { return firstName_; }
    int pupilNo() const { return pupilNo_; }
    QString statusListFile() const;
    // The level shown on the screen.
    int level() const { return exercise_.page; }

    // The thinking time of a screen from the settings record (with the pupil program's
    // adjustment when that is switched on).
    int GetDenktijd(int page);

    QString write(const DrillOutcome& outcome, const TStatusList& statusList) override;

private:
    void ResetToetsstand();
    bool LocateExercise();
    QStringList readListLines() const;
    void SetNextExercise();
    void writeSettings(const DrillOutcome& outcome);

    db::Session& session_;
    const AutomationModule& module_;
    QString programFolder_;
    QString centralAlias_;
    std::unique_ptr<db::Table> pupils_;
    std::unique_ptr<db::Table> psettings_;
    std::unique_ptr<db::Table> exercises_;
    std::unique_ptr<db::Table> lists_;
    int pupilNo_ = 0;
    int aExerciseNo_ = -1;
    QString firstName_;
    DrillExercise exercise_;
    QTime startTime_;
};

// The report heading of a session: "{h}Toetsen " or "{h}Oefenen ", the module title, the
// exercise name and the date.
QString DrillHeader(bool testing, const AutomationModule& module, const QString& exerciseName,
                    const QDate& date);

} // namespace vnt
