/*
 * Keeps the list of exercise maps together with the exercises of the current one, and adds,
 * deletes, reorders, prints, exports and imports maps. Two linked tables hold the state: the
 * exercise table follows the current row of the map table, so that row decides which exercises are
 * counted, printed or deleted. Adding, deleting and moving go on only when the single-user check
 * gives exactly 1. Printing, exporting, importing and storing first post pending edits. The
 * current map's number is kept in CFG, where the next construction looks it up.
 */
#include "teacher/presentation/ExerciseMaps.h"

#include "foundation/Misc.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "teacher/presentation/ExchangeFile.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

const QString ExerciseMapsModel::kLockedText =
    QStringLiteral("Deze oefeningenmap wordt op het ogenblik door een andere gebruiker bewerkt.");
const QString ExerciseMapsModel::kStillUsedText = QStringLiteral(
    "U kunt deze oefeningenmap niet verwijderen. De map wordt nog door %1 leerling(en) "
    "gebruikt.");

// The link and the handlers are set before the tables open; the last used map is searched
// afterwards, since the search runs over the rows of maps_.
ExerciseMapsModel::ExerciseMapsModel(db::Database& product, SingleUserCheck singleUser)
    : product_(product), singleUser_(std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, QStringLiteral("EMAPS.DAT"));
    maps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    maps_->onNewRecord = [this](db::Table& table) {
        table[QStringLiteral("OrderNo")].setInteger(GetNextNo(product_));
        table[QStringLiteral("ExerciseMapNo")].setInteger(GetNextNo(product_));
    };
    maps_->beforeEdit = [](db::Table& table) { RefuseWhenLocked(table, kLockedText); };
    exercises_ = std::make_unique<db::Table>(product, QStringLiteral("Exer.DAT"));
    // ExerciseMapNo leads the index because the link to the map table runs over it; OrderNo then
    // sorts the exercises within one map.
    exercises_->setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
    exercises_->setMasterSource(maps_.get(), QStringLiteral("ExerciseMapNo"));
    maps_->open();
    exercises_->open();
    setExerciseMapNo(CFG.LastExerciseMap);
}

ExerciseMapsModel::~ExerciseMapsModel() = default;

int ExerciseMapsModel::ExerciseMapNo() const {
    return hasMaps() ? (*maps_)[QStringLiteral("ExerciseMapNo")].asInteger() : 0;
}

void ExerciseMapsModel::setExerciseMapNo(int number) {
    SearchFromLast(*maps_, QStringLiteral("ExerciseMapNo"), number);
}

bool ExerciseMapsModel::hasMaps() const {
    return maps_->isActive() && !maps_->isEmpty();
}

// True means a new row stands in insert state, not that it is stored: a later post keeps it, and
// DeleteMap in that state merely cancels it.
bool ExerciseMapsModel::NewMap() {
    if (singleUser_() != 1) {
        messageDlg(kOthersWorkText, MessageKind::Information, Button::Ok);
        return false;
    }
    PostPending(*maps_);
    maps_->append();
    return true;
}

// Scans all settings rows. A repeating pupil also holds on to the map it came from: with
// ExerciseMapNo 7, Status "Herhalen" and OrgExerciseMapNo 5 the row counts for map 5 as well as
// for map 7. A row that meets both conditions counts once.
int ExerciseMapsModel::UsageCount(int exerciseMapNo) {
    db::Table settings(product_, QStringLiteral("PSettings"));
    settings.setReadOnly(true);
    settings.open();
    int count = 0;
    for (settings.first(); !settings.eof(); settings.next()) {
        if (settings[QStringLiteral("ExerciseMapNo")].asInteger() == exerciseMapNo ||
            (settings[QStringLiteral("Status")].asString() == QStringLiteral("Herhalen") &&
             settings[QStringLiteral("OrgExerciseMapNo")].asInteger() == exerciseMapNo))
            ++count;
    }
    return count;
}

bool ExerciseMapsModel::DeleteMap() {
    // The lock is tested only in browse state on an existing row; a row being inserted passes on
    // to the cancel below.
    if (maps_->state() == db::Table::State::Browse && hasMaps() && maps_->isRecordLocked()) {
        messageDlg(kLockedText, MessageKind::Error, Button::Ok);
        return false;
    }
    if (singleUser_() != 1) {
        messageDlg(kOthersWorkText, MessageKind::Warning, Button::Ok);
        return false;
    }
    // An appended map that was never posted has nothing to count or confirm, so cancelling it is
    // the whole deletion.
    if (maps_->state() == db::Table::State::Insert) {
        maps_->cancel();
        return true;
    }
    if (!hasMaps())
        return false;
    const int count = UsageCount(ExerciseMapNo());
    if (count > 0) {
        messageDlg(kStillUsedText.arg(count), MessageKind::Warning, Button::Ok);
        return false;
    }
    PostPending(*maps_);
    const QString question = QStringLiteral("Deze oefeningengroep bestaat uit ") +
                             QString::number(exercises_->recordCount()) +
                             QStringLiteral(" oefening(en). Wilt u deze verwijderen?");
    if (messageDlg(question, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    {
        // The exercises go before their map: the link limits this table to the current map, and
        // deleting the map row first would bring another map's exercises under the cursor. The
        // loop ends when the linked range is empty, so a map without exercises skips it.
        db::ControlsDisabled frozen(*exercises_);
        exercises_->first();
        while (!exercises_->isEmpty())
            exercises_->deleteRecord();
    }
    maps_->deleteRecord();
    return true;
}

bool ExerciseMapsModel::MoveUp() {
    if (singleUser_() != 1) {
        messageDlg(kCannotMoveText, MessageKind::Warning, Button::Ok);
        return false;
    }
    return MoveRow(*maps_, true);
}

bool ExerciseMapsModel::MoveDown() {
    if (singleUser_() != 1) {
        messageDlg(kCannotMoveText, MessageKind::Warning, Button::Ok);
        return false;
    }
    return MoveRow(*maps_, false);
}

QString ExerciseMapsModel::PrintTitle() const {
    const QString name = hasMaps() ? (*maps_)[QStringLiteral("Name")].asString() : QString();
    return QStringLiteral("Overzicht oefeningen Vennolt Nieuw \"") + name + u'"';
}

// Both tables are posted first, so the printed lines include what was just typed. The date has no
// leading zeros, as in 3-9-2024.
QStringList ExerciseMapsModel::PrintLines(const QDate& today) {
    PostPending(*maps_);
    PostPending(*exercises_);
    QStringList lines = {OverviewHeading(QStringLiteral("Overzicht oefeningen Vennolt Nieuw"),
                                         (*maps_)[QStringLiteral("Name")].asString(),
                                         today.toString(QStringLiteral("d-M-yyyy")))};
    const int count = exercises_->recordCount();
    for (int row = 0; row < count; ++row) {
        const int tag = exercises_->valueAt(row, QStringLiteral("Tag")).toInt();
        const QString name = exercises_->valueAt(row, QStringLiteral("Name")).toString();
        const QString page = exercises_->valueAt(row, QStringLiteral("Page")).toString();
        // A row with Tag 0 or lower gets its page in front: Page 12 and Name "Optellen" give "12.
        // Optellen", while Tag 1 gives "Optellen" alone. A null Tag reads as 0 and so gets the
        // page too.
        AppendOverviewLine(lines, tag, tag <= 0 ? page + QStringLiteral(". ") + name : name);
    }
    return lines;
}

bool ExerciseMapsModel::Export(const QString& mainDir) {
    PostPending(*maps_);
    return hasMaps() && ExportExerciseMap(product_, ExerciseMapNo(), mainDir);
}

bool ExerciseMapsModel::Import(const QString& path) {
    PostPending(*maps_);
    const int number = ImportExchangeFile(product_, path);
    if (number == 0)
        return false;
    // The import adds its map row outside maps_, so the table is refreshed before the new number
    // is searched; otherwise the new map could be missed.
    maps_->refresh();
    setExerciseMapNo(number);
    return true;
}

// Without maps this stores 0, the number ExerciseMapNo gives for an empty list.
void ExerciseMapsModel::StoreLast() {
    PostPending(*maps_);
    CFG.LastExerciseMap = ExerciseMapNo();
}

} // namespace vnt::teacher
