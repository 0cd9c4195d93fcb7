#include "teacher/presentation/PickerModels.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/HeadingRows.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

namespace {
std::unique_ptr<db::Table> readOnlyTable(db::Session& session, const QString& name) {
    auto table = std::make_unique<db::Table>(session, kProductAlias, name);
    table->setReadOnly(true);
    return table;
}

int numberOf(const db::Table& table, const QString& field) {
    auto& cursor = const_cast<db::Table&>(table);
    if (!cursor.isActive() || cursor.isEmpty())
        return 0;
    return cursor[field].asInteger();
}
} // namespace

// --- exercises ------------------------------------------------------------------------

const QString PickExerciseModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldige oefening gekozen.");

PickExerciseModel::PickExerciseModel(db::Session& session) {
    maps_ = readOnlyTable(session, QStringLiteral("EMAPS.DAT"));
    maps_->setIndexFieldNames(fields::emaps::OrderNo);
    exercises_ = readOnlyTable(session, QStringLiteral("Exer.DAT"));
    exercises_->setIndexFieldNames(
        FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}));
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    pages_ = readOnlyTable(session, QStringLiteral("EXERPAGE.DAT"));
    pages_->setMasterSource(exercises_.get(), fields::exer::ExercisePageNo);
    lists_ = readOnlyTable(session, QStringLiteral("LISTS.DAT"));
    lists_->setMasterSource(exercises_.get(), fields::exer::WordListNo);
    maps_->open();
    exercises_->open();
    pages_->open();
    lists_->open();
}

PickExerciseModel::~PickExerciseModel() = default;

int PickExerciseModel::ExerciseMapNo() const {
    return numberOf(*maps_, fields::emaps::ExerciseMapNo);
}

void PickExerciseModel::setExerciseMapNo(int number) {
    SearchFromLast(*maps_, fields::emaps::ExerciseMapNo, number);
}

int PickExerciseModel::ExerciseNo() const {
    return numberOf(*exercises_, fields::exer::ExerciseNo);
}

void PickExerciseModel::setExerciseNo(int number) {
    SearchFromLast(*exercises_, fields::exer::ExerciseNo, number);
}

bool PickExerciseModel::acceptChoice() {
    return StepPastHeading(*exercises_);
}

QString PickExerciseModel::PageText(int page, int tag) {
    return tag > 0 ? QString() : QString::number(page) + QLatin1Char('.');
}

// --- sum lists ------------------------------------------------------------------------

const QString PickListModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldig sommenbestand gekozen.");

PickListModel::PickListModel(db::Session& session) {
    maps_ = readOnlyTable(session, QStringLiteral("LMAPS.DAT"));
    maps_->setIndexName(QStringLiteral("ind_OrderNo"));
    lists_ = readOnlyTable(session, QStringLiteral("LISTS.DAT"));
    lists_->setIndexFieldNames(FieldOrder({fields::lists::WordListMapNo, fields::lists::OrderNo}));
    lists_->setMasterSource(maps_.get(), fields::lists::WordListMapNo);
    maps_->open();
    lists_->open();
}

PickListModel::~PickListModel() = default;

int PickListModel::WordListMapNo() const {
    return numberOf(*maps_, fields::exer::WordListMapNo);
}

void PickListModel::setWordListMapNo(int number) {
    SearchFromLast(*maps_, fields::exer::WordListMapNo, number);
}

int PickListModel::WordListNo() const {
    return numberOf(*lists_, fields::lists::WordListNo);
}

void PickListModel::setWordListNo(int number) {
    SearchFromLast(*lists_, fields::lists::WordListNo, number);
}

bool PickListModel::acceptChoice() {
    return StepPastHeading(*lists_);
}

// --- screens --------------------------------------------------------------------------

PickPageModel::PickPageModel(db::Session& session) {
    pages_ = readOnlyTable(session, QStringLiteral("EXERPAGE.DAT"));
    pages_->setIndexName(QStringLiteral("ind_ExerciseType"));
    pages_->open();
    // The type combo box starts on its first item, which is not applied until chosen.
    typeItem_ = 0;
}

PickPageModel::~PickPageModel() = default;

int PickPageModel::ExerciseNo() const {
    return numberOf(*pages_, fields::EXERPAGE::ExercisePageNo);
}

void PickPageModel::setExerciseNo(int number) {
    pages_->cancelRange();
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
    const int type = numberOf(*pages_, fields::EXERPAGE::ExerciseType);
    typeItem_ = ExerciseTypeItemOf(type);
    const ExerciseTypeGroup range = ExerciseTypeRangeOf(type);
    showRange(range.low, range.high);
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
}

void PickPageModel::selectTypeItem(int item) {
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
    CFG.LastExercisePage = ExerciseNo();
}

} // namespace vnt::teacher
