#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace vnt::db {
class Database;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

class BrExercisesModel;
class ExerciseScreenAndList;

// The set-back picker's cursors: the rows of the edited map, read only, with the screen and
// the sum list of the current row as the exercises window shows them. The chosen exercise is
// stored through the edited model, on the row as it reads it then.
class PickTerugzettenModel {
public:
    PickTerugzettenModel(db::Database& product, BrExercisesModel& edited);
    ~PickTerugzettenModel();

    db::Table& Exercises() { return *exercises_; }
    db::Table& Exercisepages();
    db::Table& Lists();

    // Makes the row with this order current and tells why it may not be the target of the
    // exercise with currentOrder: empty when it may; nothing when the map has no such row.
    std::optional<QString> refusalOf(int currentOrder, int chosenOrder);
    // Stores the current row as the target of the exercise with currentOrder.
    void storeChoice(int currentOrder);

private:
    BrExercisesModel& edited_;
    std::unique_ptr<db::Table> exercises_;
    // Declared last, so it goes before the rows do.
    std::unique_ptr<ExerciseScreenAndList> shown_;
};

} // namespace vnt::teacher
