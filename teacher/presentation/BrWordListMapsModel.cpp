/*
 * Manages the sum-list maps as a master table with the lists of the current map as its detail.
 * Moving the maps cursor therefore changes which lists are counted and printed. Numbering,
 * locking, moving and deleting are left to the base class, which gets the tables, texts and
 * callbacks from here. The current map is taken from the settings at construction and written back
 * by StoreLast.
 */
#include "teacher/presentation/BrWordListMapsModel.h"

#include "foundation/XDos.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

const QString BrWordListMapsModel::kLockedText =
    QStringLiteral("Deze sommenmap wordt op het ogenblik door een andere gebruiker bewerkt.");

BrWordListMapsModel::BrWordListMapsModel(db::Database& product, SingleUserCheck singleUser)
    : OrderedRowsEditor(product, std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, tables::lmaps);
    // Numbering and the lock check are attached before the table is opened, so they are in place
    // for the first edit.
    numberNewRows(*maps_, {fields::lmaps::WordListMapNo, fields::lmaps::OrderNo});
    refuseLockedEdits(*maps_, kLockedText);
    lists_ = std::make_unique<db::Table>(product, tables::lists);
    lists_->setMasterSource(maps_.get(), fields::lmaps::WordListMapNo);
    db::openWith(*maps_, db::OpenOptions().byFields(fields::lmaps::OrderNo));
    // The map number leads the order because it is the field that links to the master; within a
    // map the lists then follow their order number.
    db::openWith(*lists_, db::OpenOptions().byFields(
                              FieldOrder({fields::lists::WordListMapNo, fields::lists::OrderNo})));
    // Comes last because the search needs the opened maps table.
    setWordListMapNo(CFG.LastSumListMap);
}

BrWordListMapsModel::~BrWordListMapsModel() = default;

int BrWordListMapsModel::WordListMapNo() const {
    // Without maps the number is 0, and StoreLast then stores that 0.
    return hasMaps() ? (*maps_)[fields::lmaps::WordListMapNo].asInteger() : 0;
}

void BrWordListMapsModel::setWordListMapNo(int number) {
    SearchFromLast(*maps_, fields::lmaps::WordListMapNo, number);
}

bool BrWordListMapsModel::hasMaps() const {
    return maps_->isActive() && !maps_->isEmpty();
}

void BrWordListMapsModel::NewMap() {
    PostPending(*maps_);
    maps_->append();
}

int BrWordListMapsModel::UsageCount(int wordListMapNo) {
    return exercisesUsing(fields::exer::WordListMapNo, wordListMapNo);
}

bool BrWordListMapsModel::DeleteMap() {
    // The base gets the usage count, the text that refuses a map still in use and the question
    // that names the number of lists. The count is a callback, so it looks at the map that is
    // current when it is called.
    return deleteMap(
        *maps_, *lists_, kLockedText,
        {[this] { return UsageCount(WordListMapNo()); },
         [](int count) {
             return QStringLiteral("U kunt deze sommenmap niet verwijderen. De map wordt nog in %1 "
                                   "oefening(en) gebruikt.")
                 .arg(count);
         },
         [](int rows) {
             return QStringLiteral("Deze sommenmap bestaat uit ") + QString::number(rows) +
                    QStringLiteral(" bestand(en). Wilt u deze verwijderen?");
         }});
}

bool BrWordListMapsModel::MoveUp() {
    return guardedMove(*maps_, true);
}

bool BrWordListMapsModel::MoveDown() {
    return guardedMove(*maps_, false);
}

QString BrWordListMapsModel::PrintTitle() const {
    const QString name = hasMaps() ? (*maps_)[fields::lmaps::Name].asString() : QString();
    return QStringLiteral("Overzicht sommenlijsten Vennolt Nieuw \"") + name + u'"';
}

QStringList BrWordListMapsModel::PrintLines(const QDate& today) {
    // Posts first so that the heading carries the name as just typed.
    PostPending(*maps_);
    QStringList lines = {OverviewHeading(QStringLiteral("Overzicht sommenlijsten Vennolt Nieuw"),
                                         (*maps_)[fields::lmaps::Name].asString(),
                                         ShortDateStr(today))};
    const int count = lists_->recordCount();
    // Rows are read by index, so the loop does not step the lists cursor. The Tag goes along with
    // the name so that headings can be told from lists.
    for (int row = 0; row < count; ++row)
        AppendOverviewLine(lines, lists_->valueAt(row, fields::lists::Tag).toInt(),
                           lists_->valueAt(row, fields::lists::Name).toString());
    return lines;
}

void BrWordListMapsModel::StoreLast() {
    // A map still being added is posted before its number is read.
    PostPending(*maps_);
    CFG.LastSumListMap = WordListMapNo();
}

} // namespace vnt::teacher
