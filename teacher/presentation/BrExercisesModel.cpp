/*
 * Edits the exercises and headings of one map and keeps references to earlier exercises in step
 * when rows are moved or deleted. A change of row or field in exercises_ signals
 * ExerciseScreenAndList, which narrows two read-only tables to the matching screen and sum list.
 * Posting runs the beforePost check, which RenumberPages and SetSetBack swap out for a while and
 * put back even on failure. The map has to be chosen before RestoreLast or a search by order,
 * since exercises_ follows the current map. The chosen list and the last exercise are remembered
 * in CFG.
 */
#include "teacher/presentation/BrExercisesModel.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "foundation/practice/Shuffle.h"
#include "foundation/practice/TempListFile.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "teacher/presentation/PickerRules.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace vnt::teacher {

namespace {
// Doubles as a marker: while a row still has this name, the beforePost check lets it be stored
// without a list or screen.
const QString kNewExerciseName = QStringLiteral("Nieuwe oefening");
constexpr int kNoSetBackMapNo = 35;

// The name of the screen or list with that number; empty when there is none.
QString nameOf(db::Database& product, const QString& table, const QString& key, int value) {
    // The Name constant of EXERPAGE is also used on rows of lists, so both tables must call that
    // column the same.
    const auto record = db::readRecord(product, table, key, {value});
    return record ? (*record)[fields::EXERPAGE::Name].asString() : QString();
}

// Removes the set-back reference of the current row and stores it at once. The post runs the
// installed beforePost check, so a DbError from there passes through to the caller.
void clearTarget(db::Table& exercises) {
    // A row already being edited or inserted keeps its state and its other unsaved fields; they
    // are posted together with the cleared reference.
    if (exercises.state() == db::Table::State::Browse)
        exercises.edit();
    exercises[fields::exer::TerugZettenNaarNo].setInteger(0);
    exercises[fields::exer::TerugZettenNaarName].setString(QString());
    exercises.post();
}
} // namespace

bool IsExerciseRow(const db::Table& exercises) {
    // In an empty table there is no row to read unless one is being inserted, so the Insert state
    // is tested separately before Tag is read.
    const bool row = exercises.isActive() && !exercises.isEmpty();
    return (row || exercises.state() == db::Table::State::Insert) &&
           exercises[fields::exer::Tag].asInteger() <= 0;
}

ExerciseScreenAndList::ExerciseScreenAndList(db::Database& product, db::Table& exercises)
    : exercises_(exercises), pages_(std::make_unique<db::Table>(product, tables::EXERPAGE)),
      lists_(std::make_unique<db::Table>(product, tables::lists)),
      follower_(std::make_unique<QObject>()) {
    // Both tables start on the range -1 to -1, which matches the initial pageShown_ and
    // listShown_. follow() relies on that: it skips setRange while the number is unchanged.
    db::openWith(*pages_, db::OpenOptions()
                              .forReading()
                              .byFields(fields::EXERPAGE::ExercisePageNo)
                              .inRange({kNothingShown}, {kNothingShown}));
    db::openWith(*lists_, db::OpenOptions()
                              .forReading()
                              .byFields(fields::lists::WordListNo)
                              .inRange({kNothingShown}, {kNothingShown}));
    // follower_ is the context object of these connections, so destroying it disconnects them and
    // no signal can reach follow() once it is gone.
    for (auto signal :
         {&db::Table::currentChanged, &db::Table::viewChanged, &db::Table::stateChanged})
        QObject::connect(&exercises_, signal, follower_.get(), [this] { follow(); });
    // Field changes are followed as well, so a screen or list picked by ApplyPage or ApplyList
    // shows before the row is posted.
    QObject::connect(&exercises_, &db::Table::fieldChanged, follower_.get(),
                     [this](const QString&) { follow(); });
    // No signal has come yet for the row that is already current, so it is shown by hand.
    follow();
}

ExerciseScreenAndList::~ExerciseScreenAndList() = default;

void ExerciseScreenAndList::follow() {
    const bool row = IsExerciseRow(exercises_);
    const auto show = [](db::Table& detail, int& shown, int number) {
        // Several signals can arrive for one step, so a table is narrowed again only when its
        // number differs. Going from screen 4, list 12 to screen 4, list 15 leaves pages_ alone
        // and sets lists_ to the range 15 to 15; a heading sets both to -1.
        if (number == shown)
            return;
        shown = number;
        detail.setRange({number}, {number});
    };
    show(*pages_, pageShown_,
         row ? exercises_[fields::exer::ExercisePageNo].asInteger() : kNothingShown);
    show(*lists_, listShown_,
         row ? exercises_[fields::exer::WordListNo].asInteger() : kNothingShown);
}

const QString BrExercisesModel::kLockedText =
    QStringLiteral("Deze oefening wordt op het ogenblik door een andere gebruiker bewerkt.");

BrExercisesModel::BrExercisesModel(db::Database& product, SingleUserCheck singleUser)
    : OrderedRowsEditor(product, std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, tables::emaps);
    exercises_ = std::make_unique<db::Table>(product, tables::exer);
    exercises_->setMasterSource(maps_.get(), fields::emaps::ExerciseMapNo);
    numberNewRows(*exercises_, {fields::exer::OrderNo, fields::exer::ExerciseNo});
    refuseLockedEdits(*exercises_, kLockedText);
    // Runs before a row is stored and refuses an incomplete exercise by throwing, the list being
    // checked before the screen. Headings pass because they have neither. A row still named
    // kNewExerciseName passes too, since Insert moves the new row up and move() posts it before
    // anything can be chosen.
    exercises_->beforePost = [](db::Table& table) {
        if (table[fields::exer::Tag].asInteger() > 0 ||
            table[fields::exer::Name].asString() == kNewExerciseName)
            return;
        if (table[fields::exer::WordListNo].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other, QStringLiteral("Kies een sommenlijst."));
        if (table[fields::exer::ExercisePageNo].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other, QStringLiteral("Kies een oefenscherm."));
    };
    db::openWith(*maps_, db::OpenOptions().byFields(fields::emaps::OrderNo));
    db::openWith(*exercises_, db::OpenOptions().byFields(FieldOrder(
                                  {fields::exer::ExerciseMapNo, fields::exer::OrderNo})));
    // Made after exercises_ is open, because its constructor already reads the current row.
    shown_ = std::make_unique<ExerciseScreenAndList>(product, *exercises_);
}

BrExercisesModel::~BrExercisesModel() = default;

int BrExercisesModel::ExerciseMapNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[fields::emaps::ExerciseMapNo].asInteger();
}

void BrExercisesModel::setExerciseMapNo(int number) {
    // Held for the whole walk and released on return, whether the number was found or the end was
    // reached.
    db::ControlsDisabled frozen(*maps_);
    for (maps_->first(); !maps_->eof(); maps_->next())
        if ((*maps_)[fields::emaps::ExerciseMapNo].asInteger() == number)
            break;
}

QString BrExercisesModel::MapName() const {
    return maps_->isEmpty() ? QString() : (*maps_)[fields::emaps::Name].asString();
}

QString BrExercisesModel::CaptionText() const {
    // The Insert state counts too, because the first exercise of an empty map is not a stored row
    // yet. Map Groep 4 with exercise Tafels gives "Groep 4 - Tafels"; without exercises it gives
    // "Oefeningenmap 'Groep 4'".
    if (hasRows() || exercises_->state() == db::Table::State::Insert)
        return MapName() + QStringLiteral(" - ") + (*exercises_)[fields::exer::Name].asString();
    return QStringLiteral("Oefeningenmap '") + MapName() + u'\'';
}

bool BrExercisesModel::setBackAllowed() const {
    // Either test alone rules a map out, and the name is compared in lower case, so "Keer op Keer"
    // is ruled out under another number as well.
    return ExerciseMapNo() != kNoSetBackMapNo &&
           MapName().toLower() != QStringLiteral("keer op keer");
}

bool BrExercisesModel::hasRows() const {
    return exercises_->isActive() && !exercises_->isEmpty();
}

bool BrExercisesModel::isExercise() const {
    return IsExerciseRow(*exercises_);
}

void BrExercisesModel::NewExercise() {
    // An unfinished row goes through the beforePost check here; if that throws, nothing is
    // appended.
    PostPending(*exercises_);
    exercises_->append();
}

void BrExercisesModel::Insert(int itemTag) {
    // The climb uses this class's MoveUp rather than a bare row swap, so each step asks the
    // single-user test and passes through the reference handling in move().
    insertAbove(*exercises_, itemTag, kNewExerciseName, [this] { return MoveUp(); });
}

bool BrExercisesModel::MoveUp() {
    return move(true);
}

bool BrExercisesModel::MoveDown() {
    return move(false);
}

bool BrExercisesModel::findByOrder(int orderNo) {
    // Leaves the cursor on the row found, which move() and SetSetBack use to reach a row by its
    // position in the map.
    return exercises_->locate(fields::exer::OrderNo, {orderNo});
}

// Moves the current row one place and drops a set-back reference that the swap has turned around.
// One step passes a single neighbour, so only the reference between these two rows can end up
// pointing forward.
bool BrExercisesModel::move(bool up) {
    if (!nobodyElseWorks(kCannotMoveText, MessageKind::Warning))
        return false;
    PostPending(*exercises_);
    if (!hasRows())
        return false;
    // After a step down the neighbour has this order number, which is how it is found again below.
    const int ownOrder = (*exercises_)[fields::exer::OrderNo].asInteger();
    int remembered = 0;
    // The neighbour is read while MoveRow has it at hand. Going up, its ExerciseNo matters, as it
    // may be this row's target; going down, its own target matters, as that may be this row.
    const bool moved = MoveRow(*exercises_, up, [&](db::Table& neighbour) {
        remembered =
            neighbour[up ? fields::exer::ExerciseNo : fields::exer::TerugZettenNaarNo].asInteger();
    });
    // A heading takes no part in references, and 0 means the neighbour had no number to compare,
    // so there is nothing to repair.
    if (!moved || !isExercise() || remembered == 0)
        return moved;
    // Example: exercise 12 at order 5 refers to exercise 9 at order 4. After the swap 12 stands at
    // 4 and 9 at 5, remembered is 9 and equals the target of 12, so the reference is cleared.
    if (up) {
        // Now above its own target.
        if ((*exercises_)[fields::exer::TerugZettenNaarNo].asInteger() == remembered) {
            messageDlg(QStringLiteral("De verwijzing naar oefening '") +
                           (*exercises_)[fields::exer::TerugZettenNaarName].asString() +
                           QStringLiteral("' klopt niet meer. De verwijzing naar deze oefening "
                                          "wordt verwijderd."),
                       MessageKind::Information, Button::Ok);
            clearTarget(*exercises_);
        }
        return true;
    }
    // The neighbour pointed back to this exercise and now stands above it.
    if ((*exercises_)[fields::exer::ExerciseNo].asInteger() == remembered) {
        const int newOrder = (*exercises_)[fields::exer::OrderNo].asInteger();
        if (findByOrder(ownOrder)) {
            messageDlg(QStringLiteral("De oefening '") +
                           (*exercises_)[fields::exer::Name].asString() +
                           QStringLiteral("' wijst terug naar de oefening dat u aan het "
                                          "verplaatsen bent. De terugverwijzing van deze "
                                          "oefening naar '") +
                           (*exercises_)[fields::exer::TerugZettenNaarName].asString() +
                           QStringLiteral("' wordt verwijderd."),
                       MessageKind::Information, Button::Ok);
            clearTarget(*exercises_);
        }
        // Puts the cursor back on the moved exercise, also when the neighbour was not found.
        findByOrder(newOrder);
    }
    return true;
}

int BrExercisesModel::UsageCount(int exerciseNo) {
    return pupilsUsing(fields::psettings::ExerciseNo, fields::psettings::OrgExerciseNo, exerciseNo);
}

bool BrExercisesModel::DeleteExercise() {
    // The number and name are read where the deletion asks for the usage count: after a
    // pending edit is posted and only for a stored row.
    int number = 0;
    QString name;
    const bool deleted = deleteRow(
        *exercises_, kLockedText,
        {[&] {
             number = (*exercises_)[fields::exer::ExerciseNo].asInteger();
             name = (*exercises_)[fields::exer::Name].asString();
             return UsageCount(number);
         },
         [](int count) {
             return QStringLiteral("U kunt deze oefening niet verwijderen. De oefening wordt nog "
                                   "door %1 leerling(en) gebruikt.")
                 .arg(count);
         },
         [this] {
             return isExercise() ? QStringLiteral("Wilt u deze oefening verwijderen?")
                                 : kDeleteHeadingText;
         }});
    // number is still 0 when the count was never asked for. Searching for 0 could match exercises
    // without a target, so the scan is left out.
    if (!deleted || number == 0)
        return deleted;
    // References to the deleted exercise go: number and name both match (a reference whose
    // name was changed since is someone else's and stays).
    db::ControlsDisabled frozen(*exercises_);
    // The scan moves the cursor through the map, so the row that became current after the deletion
    // is marked first.
    const db::Bookmark position = exercises_->bookmark();
    for (exercises_->first(); !exercises_->eof(); exercises_->next())
        if ((*exercises_)[fields::exer::TerugZettenNaarNo].asInteger() == number &&
            (*exercises_)[fields::exer::TerugZettenNaarName].asString() == name)
            clearTarget(*exercises_);
    // Checked because a bookmark is not assumed to have survived the posts in the loop.
    if (exercises_->bookmarkValid(position))
        exercises_->gotoBookmark(position);
    return true;
}

// Builds the name from the stored list and screen records. List "Tafel van 7" and screen "Toets"
// give "Tafel van 7: Toets"; a number without a record leaves its side of the colon empty.
void BrExercisesModel::NameExercise() {
    if (!isExercise())
        return;
    const QString name = nameOf(product_, tables::lists, fields::lists::WordListNo,
                                (*exercises_)[fields::exer::WordListNo].asInteger()) +
                         QStringLiteral(": ") +
                         nameOf(product_, tables::EXERPAGE, fields::EXERPAGE::ExercisePageNo,
                                (*exercises_)[fields::exer::ExercisePageNo].asInteger());
    // A row the teacher is already editing stays open with the new name in it; otherwise the
    // change is opened and posted here.
    const bool wasEditing = exercises_->isEditing();
    if (!wasEditing)
        exercises_->edit();
    (*exercises_)[fields::exer::Name].setString(name);
    if (!wasEditing)
        exercises_->post();
}

bool BrExercisesModel::FindLevel(int page) {
    // Posting first makes the count and the values below include the row being edited.
    PostPending(*exercises_);
    const int count = exercises_->recordCount();
    for (int row = 0; row < count; ++row) {
        if (exercises_->valueAt(row, fields::exer::Tag).toInt() < 1 &&
            exercises_->valueAt(row, fields::exer::Page).toInt() == page) {
            // row counts from 0, so moving that many rows from the first lands on the match; row 0
            // stays on the first.
            exercises_->first();
            exercises_->moveBy(row);
            return true;
        }
    }
    return false;
}

void BrExercisesModel::RenumberPages() {
    PostPending(*exercises_);
    // Renumbering must not stop at an exercise that is not complete yet: the check before
    // posting is the teacher's, not the level numbers'.
    auto check = std::exchange(exercises_->beforePost, nullptr);
    db::ControlsDisabled frozen(*exercises_);
    const db::Bookmark position = exercises_->bookmark();
    int counter = 1;
    try {
        for (exercises_->first(); !exercises_->eof(); exercises_->next()) {
            // Headings use up no number: rows with Tag 2, 0, 1, 0 give the two exercises pages 1
            // and 2.
            if ((*exercises_)[fields::exer::Tag].asInteger() > 0)
                continue;
            // Rows that already have the right number are not written, so running this again
            // without changes posts nothing. Page is not part of the open order, so a post does
            // not shift the row under the walk.
            if ((*exercises_)[fields::exer::Page].asInteger() != counter ||
                (*exercises_)[fields::exer::Page].isNull()) {
                exercises_->edit();
                (*exercises_)[fields::exer::Page].setInteger(counter);
                exercises_->post();
            }
            ++counter;
        }
    } catch (...) {
        // Without this, a failed edit or post would leave the table without its check for later
        // edits.
        exercises_->beforePost = std::move(check);
        throw;
    }
    exercises_->beforePost = std::move(check);
    if (exercises_->bookmarkValid(position))
        exercises_->gotoBookmark(position);
}

int BrExercisesModel::PagePreset() const {
    const int own = isExercise() ? (*exercises_)[fields::exer::ExercisePageNo].asInteger() : 0;
    // An exercise without a screen, and a heading, start the picker at the last remembered screen.
    return own != 0 ? own : CFG.LastExercisePage;
}

void BrExercisesModel::ApplyPage(int exercisePageNo) {
    if (!isExercise())
        return;
    // The row is left in edit, so the choice is stored with the next post; CFG is not touched
    // here, unlike in ApplyList.
    if (!exercises_->isEditing())
        exercises_->edit();
    (*exercises_)[fields::exer::ExercisePageNo].setInteger(exercisePageNo);
}

std::pair<int, int> BrExercisesModel::ListPreset() const {
    const int map = isExercise() ? (*exercises_)[fields::exer::WordListMapNo].asInteger() : 0;
    const int list = isExercise() ? (*exercises_)[fields::exer::WordListNo].asInteger() : 0;
    // The pair comes whole from one source: a row with map 3 and list 0 gives 3 and 0, not map 3
    // with the remembered list.
    if (map != 0 || list != 0)
        return {map, list};
    return {CFG.LastSumListMap, CFG.LastSumList};
}

void BrExercisesModel::ApplyList(int wordListMapNo, int wordListNo) {
    if (!isExercise())
        return;
    if (!exercises_->isEditing())
        exercises_->edit();
    (*exercises_)[fields::exer::WordListMapNo].setInteger(wordListMapNo);
    (*exercises_)[fields::exer::WordListNo].setInteger(wordListNo);
    // Remembered as soon as the choice is made, before the row is posted, so cancelling the edit
    // does not take it back.
    CFG.LastSumListMap = wordListMapNo;
    CFG.LastSumList = wordListNo;
}

QString BrExercisesModel::SetBackRefusal(int currentOrder, int chosenOrder, int chosenTag) {
    if (chosenTag > 0)
        return QStringLiteral("Dit is geen oefening.");
    // Equal orders are refused too, so an exercise cannot refer to itself: with currentOrder 5,
    // order 5 is refused and 4 is accepted.
    if (chosenOrder >= currentOrder)
        return QStringLiteral("Je kunt niet terug verwijzen naar een oefening die verder ligt "
                              "dan de huidige oefening.");
    return {};
}

// Neither the order nor the Tag of the target is tested here, so the choice must have passed
// SetBackRefusal first. Nothing is changed when currentOrder is not found.
void BrExercisesModel::SetSetBack(int currentOrder, int targetExerciseNo,
                                  const QString& targetName) {
    PostPending(*exercises_);
    if (!findByOrder(currentOrder))
        return;
    // The picker's own words for what the exercise still lacks.
    auto check = std::exchange(exercises_->beforePost, [](db::Table& table) {
        if (table[fields::exer::WordListNo].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("Kies een sommenlijst. Klik op de zaklantaarn om "
                                             "een lijst uit te kiezen."));
        if (table[fields::EXERPAGE::ExercisePageNo].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("Kies een oefenscherm. Klik op de zaklantaarn om "
                                             "een oefenscherm te kiezen."));
    });
    try {
        exercises_->edit();
        (*exercises_)[fields::exer::TerugZettenNaarNo].setInteger(targetExerciseNo);
        (*exercises_)[fields::exer::TerugZettenNaarName].setString(targetName);
        exercises_->post();
    } catch (...) {
        // A refused post leaves the row in edit. Cancelling drops the new reference before the
        // usual check returns and the error goes on to the caller.
        if (exercises_->isEditing())
            exercises_->cancel();
        exercises_->beforePost = std::move(check);
        throw;
    }
    exercises_->beforePost = std::move(check);
    findByOrder(currentOrder);
}

void BrExercisesModel::ClearSetBack() {
    // hasRows() is needed besides isExercise(), which is also true for a row being inserted into
    // an empty map.
    if (!isExercise() || !hasRows())
        return;
    PostPending(*exercises_);
    clearTarget(*exercises_);
}

QString BrExercisesModel::WriteTestSheet() {
    constexpr int kMaxExercises = 16;
    constexpr int kSumsPerExercise = 5;
    PostPending(*exercises_);
    const QDir temp(GetTempDir());
    const QString sheet = temp.filePath(QStringLiteral("sheet.txt"));
    const QString block = temp.filePath(QStringLiteral("sheet.tmp"));
    // An earlier sheet is removed before anything is read, so its contents cannot pass for this
    // one.
    QFile::remove(sheet);
    QStringList lines = {QStringLiteral("Vennolt van oefeningenmap \"") + MapName() +
                         QStringLiteral("\", vanaf oefening  \"") +
                         (hasRows() ? (*exercises_)[fields::exer::Name].asString() : QString()) +
                         QStringLiteral("\".")};
    // recNo() counts from 1 and valueAt() from 0: on the third row the blocks start at index 2.
    const int first = hasRows() ? exercises_->recNo() - 1 : 0;
    const int count = exercises_->recordCount();
    int done = 0;
    for (int row = first; row < count && done < kMaxExercises; ++row) {
        if (exercises_->valueAt(row, fields::exer::Tag).toInt() > 0)
            continue;
        // Counted before the sums are read, so an exercise whose block is skipped below still
        // takes one of the 16 places.
        ++done;
        const int listNo = exercises_->valueAt(row, fields::exer::WordListNo).toInt();
        QString sums;
        if (const auto list =
                db::readRecord(product_, tables::lists, fields::lists::WordListNo, {listNo}))
            sums = (*list)[fields::lists::Lines].asString();
        QFile::remove(block);
        QString text = sums;
        // Line ends become a single newline first; otherwise each line would keep a carriage
        // return after the split.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The sums are cleaned on disk: written to the block file, cleaned by name and read back.
        // The exercise is skipped when writing fails or the cleaning returns 0 or less.
        if (!writeWin1252Lines(block, text.split(u'\n')) ||
            CleanTempListFile(QStringLiteral("sheet.tmp")) <= 0)
            continue;
        QStringList kept = readWin1252Lines(block);
        MixList(kept);
        // Dropping lines after the shuffle makes the choice random: of 12 sums 7 go and 5 stay,
        // while a list of 4 keeps them all.
        while (kept.size() > kSumsPerExercise)
            kept.removeFirst();
        kept.prepend(exercises_->valueAt(row, fields::exer::Page).toString());
        kept.prepend(exercises_->valueAt(row, fields::exer::ExercisePageNo).toString());
        lines << kept;
    }
    QFile::remove(block);
    writeWin1252Lines(sheet, lines);
    return sheet;
}

void BrExercisesModel::StoreLast() {
    PostPending(*exercises_);
    // A map without exercises leaves the remembered number as it was.
    if (hasRows())
        CFG.LastExercise = (*exercises_)[fields::exer::ExerciseNo].asInteger();
}

void BrExercisesModel::RestoreLast() {
    // The search runs over the exercises of the current map, so setExerciseMapNo has to come
    // before it.
    SearchFromLast(*exercises_, fields::exer::ExerciseNo, CFG.LastExercise);
}

} // namespace vnt::teacher
