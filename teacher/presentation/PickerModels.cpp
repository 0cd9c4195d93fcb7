/*
 * Implements the models behind three pickers: exercises, sum lists and screens. The first two link
 * a map cursor to an item cursor and are preset from map to item; the third keeps one cursor and
 * narrows it to a type group. In all three, the cursor position is the choice: setters move it,
 * getters read it. acceptChoice either steps off a heading or stores the screen number in CFG.
 */
#include "teacher/presentation/PickerModels.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/HeadingRows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

namespace {
// Creates the table object without opening it, so that master links can be set before openWith.
std::unique_ptr<db::Table> productTable(db::Session& session, QLatin1StringView name) {
    return std::make_unique<db::Table>(session, kProductAlias, name);
}

db::OpenOptions reading() {
    return db::OpenOptions().forReading();
}

// A closed or empty table gives 0, so callers can read a number without testing the cursor first.
int numberOf(const db::Table& table, const QString& field) {
    if (!table.isActive() || table.isEmpty())
        return 0;
    return table[field].asInteger();
}
} // namespace

// --- exercises ------------------------------------------------------------------------

const QString PickExerciseModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldige oefening gekozen.");

// The map leads the exercises, and the exercise leads both its screen and its sum list. Moving the
// map cursor therefore changes what all the others show.
PickExerciseModel::PickExerciseModel(db::Session& session) {
    maps_ = productTable(session, tables::emaps);
    exercises_ = productTable(session, tables::exer);
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = productTable(session, tables::EXERPAGE);
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = productTable(session, tables::lists);
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    // Opening runs from master to detail: the maps, the exercises, then the two tables that depend
    // on an exercise.
    db::openWith(*maps_, reading().byFields(fields::emaps::OrderNo));
    db::openWith(*exercises_, reading().byFields(FieldOrder(
                                  {fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    db::openWith(*pages_, reading());
    db::openWith(*lists_, reading());
}

PickExerciseModel::~PickExerciseModel() = default;

int PickExerciseModel::ExerciseMapNo() const {
    return numberOf(*maps_, fields::emaps::ExerciseMapNo);
}

// Call this before setExerciseNo: the exercises searched there are those of the map made current
// here.
void PickExerciseModel::setExerciseMapNo(int number) {
    SearchFromLast(*maps_, fields::emaps::ExerciseMapNo, number);
}

int PickExerciseModel::ExerciseNo() const {
    return numberOf(*exercises_, fields::exer::ExerciseNo);
}

void PickExerciseModel::setExerciseNo(int number) {
    // The search starts at the last row and falls back to the first one, so a missing number still
    // leaves an exercise current when the map has rows.
    SearchFromLast(*exercises_, fields::exer::ExerciseNo, number);
}

bool PickExerciseModel::acceptChoice() {
    // Can move the cursor, so ExerciseNo may give another number afterwards than before.
    return StepPastHeading(*exercises_);
}

QString PickExerciseModel::PageText(int page, int tag) {
    // Page 12 with tag 0 gives "12."; with tag 1 it gives an empty text.
    return tag > 0 ? QString() : QString::number(page) + QLatin1Char('.');
}

// --- sum lists ------------------------------------------------------------------------

const QString PickListModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldig sommenbestand gekozen.");

// The lists see only the rows of the current map, through WordListMapNo; that field also leads
// their sort order.
PickListModel::PickListModel(db::Session& session) {
    maps_ = productTable(session, tables::lmaps);
    lists_ = productTable(session, tables::lists);
    lists_->setMasterSource(maps_.get(), fields::lmaps::WordListMapNo);
    db::openWith(*maps_, reading().byIndex(QStringLiteral("ind_OrderNo")));
    db::openWith(*lists_, reading().byFields(
                              FieldOrder({fields::lists::WordListMapNo, fields::lists::OrderNo})));
}

PickListModel::~PickListModel() = default;

int PickListModel::WordListMapNo() const {
    return numberOf(*maps_, fields::lmaps::WordListMapNo);
}

void PickListModel::setWordListMapNo(int number) {
    // A missing map number makes the first map current, so the lists shown are then those of the
    // first map.
    SearchFromLast(*maps_, fields::lmaps::WordListMapNo, number);
}

int PickListModel::WordListNo() const {
    return numberOf(*lists_, fields::lists::WordListNo);
}

void PickListModel::setWordListNo(int number) {
    SearchFromLast(*lists_, fields::lists::WordListNo, number);
}

bool PickListModel::acceptChoice() {
    // When this returns false, no list follows the heading, and the caller has kNoValidChoiceText
    // to show.
    return StepPastHeading(*lists_);
}

// --- screens --------------------------------------------------------------------------

PickPageModel::PickPageModel(db::Session& session) {
    pages_ = productTable(session, tables::EXERPAGE);
    // The ranges set in showRange are bounds on the exercise type, so they depend on this index
    // being active.
    db::openWith(*pages_, reading().byIndex(QStringLiteral("ind_ExerciseType")));
    // The type combo box starts on its first item, which is not applied until chosen.
    typeItem_ = 0;
}

PickPageModel::~PickPageModel() = default;

int PickPageModel::ExerciseNo() const {
    return numberOf(*pages_, fields::EXERPAGE::ExercisePageNo);
}

void PickPageModel::setExerciseNo(int number) {
    // Lifting the range first lets the search reach screens of every group, not just the one
    // shown.
    pages_->cancelRange();
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
    // On an empty table the type is 0, which gives item -1 and range 0-99. Type 420 gives item 3
    // and range 400-499.
    const int type = numberOf(*pages_, fields::EXERPAGE::ExerciseType);
    typeItem_ = ExerciseTypeItemOf(type);
    const ExerciseTypeGroup range = ExerciseTypeRangeOf(type);
    showRange(range.low, range.high);
    // Searches again because the new range changes the rows in view; this puts the cursor back on
    // the requested screen.
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
}

void PickPageModel::selectTypeItem(int item) {
    // Out-of-range items are ignored, so the group shown and typeItem_ stay in step.
    if (item < 0 || item >= ExerciseTypeGroups().size())
        return;
    typeItem_ = item;
    const ExerciseTypeGroup& group = ExerciseTypeGroups()[item];
    showRange(group.low, group.high);
}

void PickPageModel::showRange(int low, int high) {
    pages_->setRange({low}, {high});
}

void PickPageModel::acceptChoice() {
    // With no screen in view, ExerciseNo gives 0 and that is what is stored.
    CFG.LastExercisePage = ExerciseNo();
}

} // namespace vnt::teacher
