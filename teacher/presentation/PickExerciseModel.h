#pragma once

#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// A picker's cursors are read-only: a picker never changes data. It is preset through its
// number properties (the map before the item) and read back the same way when the teacher
// chose OK.

// An exercise map and an exercise in it, with the exercise's screen and sum list.
class PickExerciseModel {
public:
    explicit PickExerciseModel(db::Session& session);
    ~PickExerciseModel();

    db::Table& ExerciseMaps() { return *maps_; }
    db::Table& Exercises() { return *exercises_; }
    db::Table& Exercisepages() { return *pages_; }
    db::Table& Lists() { return *lists_; }

    int ExerciseMapNo() const;
    void setExerciseMapNo(int number);
    int ExerciseNo() const;
    void setExerciseNo(int number);

    // OK: a heading chosen moves on to the exercise after it; false (with the warning
    // text below) when none follows.
    bool acceptChoice();
    static const QString kNoValidChoiceText;

    // The number column of the exercises grid: "12." for an exercise, nothing for a
    // heading.
    static QString PageText(int page, int tag);

private:
    std::unique_ptr<db::Table> maps_, exercises_, pages_, lists_;
};

} // namespace vnt::teacher
