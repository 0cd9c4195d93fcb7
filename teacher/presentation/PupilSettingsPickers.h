#pragma once

#include "platform/print/PrintTable.h"
#include "teacher/presentation/PupilSettingsRules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The repeat picker's cursors: the maps by name, the exercises of the chosen map with
// their screen and sum list, and the two marks. Choosing another map clears the marks,
// so a stretch never mixes maps.
class RepeatPickModel {
public:
    explicit RepeatPickModel(db::Session& session);
    ~RepeatPickModel();

    db::Table& ExerciseMaps() { return *maps_; }
    db::Table& Exercises() { return *exercises_; }
    db::Table& ExercisePages() { return *pages_; }
    db::Table& Lists() { return *lists_; }

    // The pupil's current map and exercise, before showing.
    void SetExerciseMapNo(int number);
    void SetExerciseNo(int number);
    int GetExerciseMapNo() const;

    // "Kies" or a double click: marks the current exercise.
    void markCurrent();
    const RepeatMarks& marks() const { return marks_; }
    int startExerciseNo() const { return marks_.start(); }
    int endExerciseNo() const { return marks_.end(); }
    // How a row of the exercises grid is marked: 1 the start, 2 the end, 0 neither.
    int markOf(int exerciseNo) const;

private:
    std::unique_ptr<db::Table> maps_, exercises_, pages_, lists_;
    RepeatMarks marks_;
    int markedMap_ = 0;
};

// The group picker's cursors: the pupils of one group, and the map and exercise chosen
// for all of them.
class GroupPickModel {
public:
    GroupPickModel(db::Session& session, int pupilMapNo);
    ~GroupPickModel();

    db::Table& Pupils() { return *pupils_; }

    // The exercise chosen in the exercise picker; the two texts follow it.
    void choose(int exerciseMapNo, int exerciseNo);
    int exerciseMapNo() const { return mapNo_; }
    int exerciseNo() const { return exerciseNo_; }
    QString mapText() const { return mapText_; }
    QString exerciseText() const { return exerciseText_; }
    // The pupils of the grid's rows, in the order given.
    QList<int> pupilNosOfRows(const QList<int>& rows) const;

private:
    std::unique_ptr<db::Table> pupils_, maps_, exercises_;
    int mapNo_ = 0, exerciseNo_ = 0;
    QString mapText_, exerciseText_;
};

// The printed group list: each pupil of a group with the name of its exercise and map.
class GroupListRows final : public print::TPrintRows {
public:
    GroupListRows(db::Session& session, int pupilMapNo);
    QStringList labels() const override;
    int rowCount() const override { return rows_.size(); }
    QString text(int row, int column) const override { return rows_[row].value(column); }

private:
    QList<QStringList> rows_;
};

} // namespace vnt::teacher
