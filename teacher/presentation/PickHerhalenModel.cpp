/*
 * Keeps a start and an end mark on the exercises of one map. The exercise cursor follows the map
 * cursor, and the screen and sum list follow the exercise. Scrolling to a map with another number
 * drops the marks, so the map has to be set before the exercise, and both before marking.
 */
#include "teacher/presentation/PickHerhalenModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

PickHerhalenModel::PickHerhalenModel(db::Session& session) {
    maps_ = std::make_unique<db::Table>(session, kProductAlias, tables::emaps);
    exercises_ = std::make_unique<db::Table>(session, kProductAlias, tables::exer);
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = std::make_unique<db::Table>(session, kProductAlias, tables::EXERPAGE);
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = std::make_unique<db::Table>(session, kProductAlias, tables::lists);
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    // Compares map numbers instead of clearing on each scroll, so a scroll that ends on the same
    // map keeps the marks. An empty map table counts as map 0.
    maps_->afterScroll = [this](db::Table& maps) {
        const int map = maps.isEmpty() ? 0 : maps[fields::emaps::ExerciseMapNo].asInteger();
        if (map != markedMap_) {
            marks_.clear();
            markedMap_ = map;
        }
    };
    db::openWith(*maps_, ReadingBy(fields::emaps::Name));
    db::openWith(*exercises_,
                 ReadingBy(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    db::openWith(*pages_, ReadingBy(fields::EXERPAGE::ExercisePageNo));
    db::openWith(*lists_, ReadingBy(fields::lists::WordListNo));
    // Records the map that is current after opening, so the marks are tied to it from the start.
    markedMap_ = GetExerciseMapNo();
}

PickHerhalenModel::~PickHerhalenModel() {
    // Details close before their masters. Closing here, in the destructor body, means that marks_
    // and markedMap_ still exist if a scroll handler runs.
    for (auto* t : {&lists_, &pages_, &exercises_, &maps_})
        (*t)->close();
}

void PickHerhalenModel::SetExerciseMapNo(int number) {
    maps_->locate(fields::emaps::ExerciseMapNo, {number});
}

void PickHerhalenModel::SetExerciseNo(int number) {
    exercises_->locate(fields::exer::ExerciseNo, {number});
}

int PickHerhalenModel::GetExerciseMapNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[fields::emaps::ExerciseMapNo].asInteger();
}

void PickHerhalenModel::markCurrent() {
    if (exercises_->isEmpty())
        return;
    db::Table& e = *exercises_;
    // The order and the tag go along with the number; RepeatMarks decides from them what the mark
    // becomes.
    marks_.mark(e[fields::exer::ExerciseNo].asInteger(), e[fields::exer::OrderNo].asInteger(),
                e[fields::exer::Tag].asInteger());
}

int PickHerhalenModel::markOf(int exerciseNo) const {
    // The start is tested first, so an exercise that is both start and end gives 1. With start 40
    // and end 43, 43 gives 2 and 41 gives 0.
    if (marks_.hasStart() && marks_.start() == exerciseNo)
        return 1;
    if (marks_.hasEnd() && marks_.end() == exerciseNo)
        return 2;
    return 0;
}

} // namespace vnt::teacher
