#pragma once

#include "teacher/presentation/PupilSettingsRules.h"

#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The repeat picker's cursors: the maps by name, the exercises of the chosen map with
// their screen and sum list, and the two marks. Choosing another map clears the marks,
// so a stretch never mixes maps.
class PickHerhalenModel {
public:
    explicit PickHerhalenModel(db::Session& session);
    ~PickHerhalenModel();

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

} // namespace vnt::teacher
