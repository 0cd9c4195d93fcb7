/*
 * Keeps a cursor over the exercise maps with the exercises of the current map linked beneath it,
 * so moving to another map changes which exercises are listed and printed. Creating, deleting and
 * moving go through the shared rules of OrderedRowsEditor; this code supplies the tables, texts
 * and counts they need. Export, import and printing post pending edits first, so they work from
 * stored rows. The position is carried over through CFG.LastExerciseMap, read in the constructor
 * and written by StoreLast.
 */
#include "teacher/presentation/BrExerciseMapsModel.h"

#include "foundation/XDos.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/ExchangeFile.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

const QString BrExerciseMapsModel::kLockedText =
    QStringLiteral("Deze oefeningenmap wordt op het ogenblik door een andere gebruiker bewerkt.");
const QString BrExerciseMapsModel::kStillUsedText = QStringLiteral(
    "U kunt deze oefeningenmap niet verwijderen. De map wordt nog door %1 leerling(en) "
    "gebruikt.");

BrExerciseMapsModel::BrExerciseMapsModel(db::Database& product, SingleUserCheck singleUser)
    : OrderedRowsEditor(product, std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, tables::emaps);
    // A row added later gets both its position and its own map number here, so NewMap can append
    // without supplying either.
    numberNewRows(*maps_, {fields::emaps::OrderNo, fields::emaps::ExerciseMapNo});
    refuseLockedEdits(*maps_, kLockedText);
    exercises_ = std::make_unique<db::Table>(product, tables::exer);
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    db::openWith(*maps_, db::OpenOptions().byFields(fields::emaps::OrderNo));
    // ExerciseMapNo leads because it links to the current map; OrderNo then puts that map's
    // exercises in sequence.
    db::openWith(*exercises_, db::OpenOptions().byFields(FieldOrder(
                                  {fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    // Comes last because the search needs maps_ to be open.
    setExerciseMapNo(CFG.LastExerciseMap);
}

BrExerciseMapsModel::~BrExerciseMapsModel() = default;

int BrExerciseMapsModel::ExerciseMapNo() const {
    // 0 means there is no map; StoreLast stores that value too when the list is empty.
    return hasMaps() ? (*maps_)[fields::emaps::ExerciseMapNo].asInteger() : 0;
}

void BrExerciseMapsModel::setExerciseMapNo(int number) {
    SearchFromLast(*maps_, fields::emaps::ExerciseMapNo, number);
}

bool BrExerciseMapsModel::hasMaps() const {
    return maps_->isActive() && !maps_->isEmpty();
}

bool BrExerciseMapsModel::NewMap() {
    if (!nobodyElseWorks(kOthersWorkText, MessageKind::Information))
        return false;
    // An edit in progress is posted before append() leaves its row.
    PostPending(*maps_);
    maps_->append();
    return true;
}

int BrExerciseMapsModel::UsageCount(int exerciseMapNo) {
    return pupilsUsing(fields::psettings::ExerciseMapNo, fields::psettings::OrgExerciseMapNo,
                       exerciseMapNo);
}

bool BrExerciseMapsModel::DeleteMap() {
    // The usage count is taken from the map that is current when deleteMap asks for it, and that
    // count replaces %1 in the refusal.
    return deleteMap(*maps_, *exercises_, kLockedText,
                     {[this] { return UsageCount(ExerciseMapNo()); },
                      [](int count) { return kStillUsedText.arg(count); },
                      [](int rows) {
                          return QStringLiteral("Deze oefeningengroep bestaat uit ") +
                                 QString::number(rows) +
                                 QStringLiteral(" oefening(en). Wilt u deze verwijderen?");
                      }});
}

bool BrExerciseMapsModel::MoveUp() {
    return guardedMove(*maps_, true);
}

bool BrExerciseMapsModel::MoveDown() {
    return guardedMove(*maps_, false);
}

QString BrExerciseMapsModel::PrintTitle() const {
    const QString name = hasMaps() ? (*maps_)[fields::emaps::Name].asString() : QString();
    return QStringLiteral("Overzicht oefeningen Vennolt Nieuw \"") + name + u'"';
}

QStringList BrExerciseMapsModel::PrintLines(const QDate& today) {
    PostPending(*maps_);
    PostPending(*exercises_);
    QStringList lines = {OverviewHeading(QStringLiteral("Overzicht oefeningen Vennolt Nieuw"),
                                         (*maps_)[fields::emaps::Name].asString(),
                                         ShortDateStr(today))};
    const int count = exercises_->recordCount();
    for (int row = 0; row < count; ++row) {
        const int tag = exercises_->valueAt(row, fields::exer::Tag).toInt();
        const QString name = exercises_->valueAt(row, fields::exer::Name).toString();
        const QString page = exercises_->valueAt(row, fields::exer::Page).toString();
        // Headings (Tag above 0) get no level number: Tag 0 with Page 3 and name Tafels gives "3.
        // Tafels", while Tag 2 gives just the name.
        AppendOverviewLine(lines, tag, tag <= 0 ? page + QStringLiteral(". ") + name : name);
    }
    return lines;
}

bool BrExerciseMapsModel::Export(const QString& mainDir) {
    PostPending(*maps_);
    // hasMaps() is tested first, so an empty list returns false without starting an export.
    return hasMaps() && ExportExerciseMap(product_, ExerciseMapNo(), mainDir);
}

bool BrExerciseMapsModel::Import(const QString& path) {
    PostPending(*maps_);
    const int number = ImportExchangeFile(product_, path);
    if (number == 0)
        return false;
    // The import works through product_ and not through this cursor, so maps_ is refreshed before
    // the new number is searched for.
    maps_->refresh();
    setExerciseMapNo(number);
    return true;
}

void BrExerciseMapsModel::StoreLast() {
    PostPending(*maps_);
    CFG.LastExerciseMap = ExerciseMapNo();
}

} // namespace vnt::teacher
