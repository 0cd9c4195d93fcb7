/*
 * Links four cursors in a chain: the current map decides which exercises are seen, and the current
 * exercise decides the screen and the sum list. Preset the map before the exercise, because the
 * exercise search only runs through the rows of the current map. The two numbers are read from the
 * current rows, so acceptChoice, which can move the exercise cursor, comes before reading
 * ExerciseNo.
 */
#include "teacher/presentation/PickExerciseModel.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/HeadingRows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

const QString PickExerciseModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldige oefening gekozen.");

PickExerciseModel::PickExerciseModel(db::Session& session) {
    maps_ = std::make_unique<db::Table>(session, kProductAlias, tables::emaps);
    exercises_ = std::make_unique<db::Table>(session, kProductAlias, tables::exer);
    // The exercise order set below begins with this same link field, so the rows of one map follow
    // each other by OrderNo.
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = std::make_unique<db::Table>(session, kProductAlias, tables::EXERPAGE);
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = std::make_unique<db::Table>(session, kProductAlias, tables::lists);
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    db::openWith(*maps_, ReadingBy(fields::emaps::OrderNo));
    db::openWith(*exercises_,
                 ReadingBy(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    db::openWith(*pages_, ReadingBy());
    db::openWith(*lists_, ReadingBy());
}

PickExerciseModel::~PickExerciseModel() = default;

int PickExerciseModel::ExerciseMapNo() const {
    return CurrentNumber(*maps_, fields::emaps::ExerciseMapNo);
}

void PickExerciseModel::setExerciseMapNo(int number) {
    // When the number is missing, the first map becomes current, and the exercises shown are then
    // those of that map.
    SearchFromLast(*maps_, fields::emaps::ExerciseMapNo, number);
}

int PickExerciseModel::ExerciseNo() const {
    return CurrentNumber(*exercises_, fields::exer::ExerciseNo);
}

void PickExerciseModel::setExerciseNo(int number) {
    SearchFromLast(*exercises_, fields::exer::ExerciseNo, number);
}

bool PickExerciseModel::acceptChoice() {
    return StepPastHeading(*exercises_);
}

QString PickExerciseModel::PageText(int page, int tag) {
    // A Tag above 0 counts as a heading; zero and negative tags both print the page number.
    return tag > 0 ? QString() : QString::number(page) + QLatin1Char('.');
}

} // namespace vnt::teacher
