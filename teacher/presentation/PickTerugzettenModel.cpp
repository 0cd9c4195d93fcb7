/*
 * Offers the exercises of the map being edited as set-back targets. refusalOf moves the cursor to
 * the chosen row and judges it; storeChoice then passes whatever row is current to the edited
 * model. So refusalOf comes first, and storeChoice follows only when a row was found and accepted.
 */
#include "teacher/presentation/PickTerugzettenModel.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/BrExercisesModel.h"

namespace vnt::teacher {

PickTerugzettenModel::PickTerugzettenModel(db::Database& product, BrExercisesModel& edited)
    : edited_(edited), exercises_(std::make_unique<db::Table>(product, tables::exer)) {
    // The map number is read once, here; the range stays on this map for the life of the picker.
    const int mapNo = edited.ExerciseMapNo();
    db::openWith(*exercises_,
                 db::OpenOptions()
                     .forReading()
                     .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
                     .inRange({mapNo}, {mapNo}));
    // Built on the exercise cursor once that is open, so the screen and list can follow its
    // current row.
    shown_ = std::make_unique<ExerciseScreenAndList>(product, *exercises_);
}

PickTerugzettenModel::~PickTerugzettenModel() = default;

db::Table& PickTerugzettenModel::Exercisepages() {
    return shown_->Screen();
}

db::Table& PickTerugzettenModel::Lists() {
    return shown_->List();
}

std::optional<QString> PickTerugzettenModel::refusalOf(int currentOrder, int chosenOrder) {
    // No such row gives nullopt, which differs from an empty text: that one means the choice is
    // allowed.
    if (!exercises_->locate(fields::exer::OrderNo, {chosenOrder}))
        return std::nullopt;
    return BrExercisesModel::SetBackRefusal(currentOrder, chosenOrder,
                                            (*exercises_)[fields::exer::Tag].asInteger());
}

void PickTerugzettenModel::storeChoice(int currentOrder) {
    edited_.SetSetBack(currentOrder, (*exercises_)[fields::exer::ExerciseNo].asInteger(),
                       (*exercises_)[fields::exer::Name].asString());
}

} // namespace vnt::teacher
