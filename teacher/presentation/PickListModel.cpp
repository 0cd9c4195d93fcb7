/*
 * Pairs a cursor on the sum-list maps with one on the lists of the current map. Presetting sets
 * the map first, since the list search only sees that map's rows. On OK, acceptChoice runs before
 * WordListNo is read, because it can move the list cursor from a heading to a list.
 */
#include "teacher/presentation/PickListModel.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/HeadingRows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

const QString PickListModel::kNoValidChoiceText =
    QStringLiteral("U heeft geen geldig sommenbestand gekozen.");

PickListModel::PickListModel(db::Session& session) {
    maps_ = std::make_unique<db::Table>(session, kProductAlias, tables::lmaps);
    lists_ = std::make_unique<db::Table>(session, kProductAlias, tables::lists);
    lists_->setMasterSource(maps_.get(), fields::lmaps::WordListMapNo);
    db::openWith(*maps_, ReadingBy().byIndex(indexes::lmaps::ind_OrderNo));
    // The order begins with the field that links lists to their map, then sorts them by OrderNo
    // within it.
    db::openWith(*lists_,
                 ReadingBy(FieldOrder({fields::lists::WordListMapNo, fields::lists::OrderNo})));
}

PickListModel::~PickListModel() = default;

int PickListModel::WordListMapNo() const {
    return CurrentNumber(*maps_, fields::lmaps::WordListMapNo);
}

void PickListModel::setWordListMapNo(int number) {
    SearchFromLast(*maps_, fields::lmaps::WordListMapNo, number);
}

int PickListModel::WordListNo() const {
    return CurrentNumber(*lists_, fields::lists::WordListNo);
}

void PickListModel::setWordListNo(int number) {
    // If two rows held the number, the last would win; if none does, the first list of the map
    // becomes current.
    SearchFromLast(*lists_, fields::lists::WordListNo, number);
}

bool PickListModel::acceptChoice() {
    return StepPastHeading(*lists_);
}

} // namespace vnt::teacher
