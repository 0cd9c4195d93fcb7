/*
 * Keeps the exercises and headings of the current exercise map as rows in OrderNo order. The
 * tables form a chain: the current map selects the exercises, and the current exercise selects its
 * page and sum list in two read-only tables. Commands that change rows settle a pending edit
 * first; handlers set in the constructor number new rows, refuse locked ones and refuse to store
 * an incomplete exercise. An exercise can refer back to an earlier one by number and name, and a
 * move or deletion clears references that it makes invalid. CFG holds the last choices used as
 * presets.
 */
#include "teacher/presentation/MapExercises.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/VntDb.h"
#include "foundation/practice/Shuffle.h"
#include "foundation/practice/TempListFile.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "teacher/presentation/PickerRules.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace vnt::teacher {

namespace {
const QString kNewExerciseName = QStringLiteral("Nieuwe oefening");
constexpr int kNoSetBackMapNo = 35;

QString nameOf(db::Database& product, const QString& table, const QString& key, int value) {
    db::Table lookup(product, table);
    lookup.setReadOnly(true);
    lookup.open();
    return lookup.locate(key, {value}) ? lookup[QStringLiteral("Name")].asString() : QString();
}

// Empties number and name together, since DeleteExercise compares both. A row already being edited
// is not opened again, and the post also stores whatever else was pending in it.
void clearTarget(db::Table& exercises) {
    if (exercises.state() == db::Table::State::Browse)
        exercises.edit();
    exercises[QStringLiteral("TerugZettenNaarNo")].setInteger(0);
    exercises[QStringLiteral("TerugZettenNaarName")].setString(QString());
    exercises.post();
}
} // namespace

const QString MapExercisesModel::kLockedText =
    QStringLiteral("Deze oefening wordt op het ogenblik door een andere gebruiker bewerkt.");

MapExercisesModel::MapExercisesModel(db::Database& product, SingleUserCheck singleUser)
    : product_(product), singleUser_(std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, QStringLiteral("EMAPS.DAT"));
    maps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    exercises_ = std::make_unique<db::Table>(product, QStringLiteral("Exer.DAT"));
    exercises_->setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
    exercises_->setMasterSource(maps_.get(), QStringLiteral("ExerciseMapNo"));
    // Two separate numbers from the same counter. A new row therefore sorts at the end of its map
    // until it is moved, while its ExerciseNo stays the same when a move changes its OrderNo.
    exercises_->onNewRecord = [this](db::Table& table) {
        table[QStringLiteral("OrderNo")].setInteger(GetNextNo(product_));
        table[QStringLiteral("ExerciseNo")].setInteger(GetNextNo(product_));
    };
    exercises_->beforeEdit = [](db::Table& table) { RefuseWhenLocked(table, kLockedText); };
    exercises_->beforePost = [](db::Table& table) {
        // Headings have Tag 1 or 2 and need no list or page. A row still called kNewExerciseName
        // passes too, so Insert can store it and move it into place before anything has been
        // chosen.
        if (table[QStringLiteral("Tag")].asInteger() > 0 ||
            table[QStringLiteral("Name")].asString() == kNewExerciseName)
            return;
        if (table[QStringLiteral("WordListNo")].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other, QStringLiteral("Kies een sommenlijst."));
        if (table[QStringLiteral("ExercisePageNo")].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other, QStringLiteral("Kies een oefenscherm."));
    };
    pages_ = std::make_unique<db::Table>(product, QStringLiteral("EXERPAGE.DAT"));
    pages_->setReadOnly(true);
    pages_->setMasterSource(exercises_.get(), QStringLiteral("ExercisePageNo"));
    lists_ = std::make_unique<db::Table>(product, QStringLiteral("LISTS.DAT"));
    lists_->setReadOnly(true);
    lists_->setMasterSource(exercises_.get(), QStringLiteral("WordListNo"));
    maps_->open();
    exercises_->open();
    pages_->open();
    lists_->open();
}

MapExercisesModel::~MapExercisesModel() = default;

int MapExercisesModel::ExerciseMapNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[QStringLiteral("ExerciseMapNo")].asInteger();
}

void MapExercisesModel::setExerciseMapNo(int number) {
    db::ControlsDisabled frozen(*maps_);
    for (maps_->first(); !maps_->eof(); maps_->next())
        if ((*maps_)[QStringLiteral("ExerciseMapNo")].asInteger() == number)
            break;
}

QString MapExercisesModel::MapName() const {
    return maps_->isEmpty() ? QString() : (*maps_)[QStringLiteral("Name")].asString();
}

QString MapExercisesModel::CaptionText() const {
    if (hasRows())
        return MapName() + QStringLiteral(" - ") + (*exercises_)[QStringLiteral("Name")].asString();
    return QStringLiteral("Oefeningenmap '") + MapName() + u'\'';
}

bool MapExercisesModel::setBackAllowed() const {
    return ExerciseMapNo() != kNoSetBackMapNo &&
           MapName().toLower() != QStringLiteral("keer op keer");
}

bool MapExercisesModel::hasRows() const {
    return exercises_->isActive() && !exercises_->isEmpty();
}

// Tag 0 or below is an exercise, above 0 a heading. The Insert state is asked separately, so that
// a new row counts even when the view holds no stored rows yet.
bool MapExercisesModel::isExercise() const {
    return (hasRows() || exercises_->state() == db::Table::State::Insert) &&
           (*exercises_)[QStringLiteral("Tag")].asInteger() <= 0;
}

void MapExercisesModel::NewExercise() {
    PostPending(*exercises_);
    exercises_->append();
}

// Appends the row and lifts it with MoveUp until it has taken the place of the row that was
// current. With orders 10, 20 and 30, the cursor on 20 and a new row numbered 41, the first step
// gives the new row 30 and the second 20. That is no longer above the remembered 20, so the loop
// stops; the old rows now hold 30 and 41.
void MapExercisesModel::Insert(int itemTag) {
    PostPending(*exercises_);
    const bool hadRows = hasRows();
    const int above = hadRows ? (*exercises_)[QStringLiteral("OrderNo")].asInteger() : 0;
    exercises_->append();
    // The item number and the stored Tag run crosswise: 1 makes a heading with Tag 2, 2 a
    // subheading with Tag 1.
    if (itemTag == 1) {
        (*exercises_)[QStringLiteral("Name")].setString(QStringLiteral("Nieuwe kop"));
        (*exercises_)[QStringLiteral("Tag")].setInteger(2);
    } else if (itemTag == 2) {
        (*exercises_)[QStringLiteral("Name")].setString(QStringLiteral("Nieuwe subkop"));
        (*exercises_)[QStringLiteral("Tag")].setInteger(1);
    } else {
        (*exercises_)[QStringLiteral("Name")].setString(kNewExerciseName);
    }
    exercises_->post();
    if (!hadRows)
        return;
    // A refused step ends the insert: the row stays where it got to.
    while (exercises_->recNo() > 1 && (*exercises_)[QStringLiteral("OrderNo")].asInteger() > above)
        if (!MoveUp())
            break;
}

bool MapExercisesModel::MoveUp() {
    return move(true);
}

bool MapExercisesModel::MoveDown() {
    return move(false);
}

bool MapExercisesModel::findByOrder(int orderNo) {
    return exercises_->locate(QStringLiteral("OrderNo"), {orderNo});
}

// After the exchange, drops a reference back that it has turned round, since a target must stand
// above the exercise that refers to it. The callback reads the neighbour before the exchange:
// going up its ExerciseNo, which may be the moved row's target; going down its TerugZettenNaarNo,
// which may name the moved row.
bool MapExercisesModel::move(bool up) {
    if (singleUser_() != 1) {
        messageDlg(kCannotMoveText, MessageKind::Warning, Button::Ok);
        return false;
    }
    PostPending(*exercises_);
    if (!hasRows())
        return false;
    // Read before the exchange: afterwards the neighbour has this OrderNo and can be found by it.
    const int ownOrder = (*exercises_)[QStringLiteral("OrderNo")].asInteger();
    int remembered = 0;
    const bool moved = MoveRow(*exercises_, up, [&](db::Table& neighbour) {
        remembered =
            neighbour[up ? QStringLiteral("ExerciseNo") : QStringLiteral("TerugZettenNaarNo")]
                .asInteger();
    });
    if (!moved || !isExercise() || remembered == 0)
        return moved;
    if (up) {
        // Now above its own target.
        if ((*exercises_)[QStringLiteral("TerugZettenNaarNo")].asInteger() == remembered) {
            messageDlg(QStringLiteral("De verwijzing naar oefening '") +
                           (*exercises_)[QStringLiteral("TerugZettenNaarName")].asString() +
                           QStringLiteral("' klopt niet meer. De verwijzing naar deze oefening "
                                          "wordt verwijderd."),
                       MessageKind::Information, Button::Ok);
            clearTarget(*exercises_);
        }
        return true;
    }
    // The neighbour pointed back to this exercise and now stands above it.
    if ((*exercises_)[QStringLiteral("ExerciseNo")].asInteger() == remembered) {
        // Say 51 has order 20, 52 has order 30 and refers to 51. When 51 moves down it gets 30 and
        // 52 gets 20, so ownOrder 20 finds 52, whose reference is emptied, and newOrder 30 brings
        // the cursor back to 51.
        const int newOrder = (*exercises_)[QStringLiteral("OrderNo")].asInteger();
        if (findByOrder(ownOrder)) {
            messageDlg(QStringLiteral("De oefening '") +
                           (*exercises_)[QStringLiteral("Name")].asString() +
                           QStringLiteral("' wijst terug naar de oefening dat u aan het "
                                          "verplaatsen bent. De terugverwijzing van deze "
                                          "oefening naar '") +
                           (*exercises_)[QStringLiteral("TerugZettenNaarName")].asString() +
                           QStringLiteral("' wordt verwijderd."),
                       MessageKind::Information, Button::Ok);
            clearTarget(*exercises_);
        }
        findByOrder(newOrder);
    }
    return true;
}

// Goes through the whole of PSettings, not just the current map. OrgExerciseNo counts only while
// Status is "Herhalen", and a row that matches on both numbers is counted once.
int MapExercisesModel::UsageCount(int exerciseNo) {
    db::Table settings(product_, QStringLiteral("PSettings"));
    settings.setReadOnly(true);
    settings.open();
    int count = 0;
    for (settings.first(); !settings.eof(); settings.next())
        if (settings[QStringLiteral("ExerciseNo")].asInteger() == exerciseNo ||
            (settings[QStringLiteral("Status")].asString() == QStringLiteral("Herhalen") &&
             settings[QStringLiteral("OrgExerciseNo")].asInteger() == exerciseNo))
            ++count;
    return count;
}

// The order matters: a pending edit is posted so that the lock can be asked in Browse, then the
// usage count may refuse, and the question comes last. Cancelling a new, unstored row also returns
// true, without count or question.
bool MapExercisesModel::DeleteExercise() {
    if (exercises_->state() == db::Table::State::Edit)
        exercises_->post();
    if (exercises_->state() == db::Table::State::Browse && hasRows() &&
        exercises_->isRecordLocked()) {
        messageDlg(kLockedText, MessageKind::Error, Button::Ok);
        return false;
    }
    if (exercises_->state() == db::Table::State::Insert) {
        exercises_->cancel();
        return true;
    }
    if (!hasRows())
        return false;
    const int number = (*exercises_)[QStringLiteral("ExerciseNo")].asInteger();
    const int count = UsageCount(number);
    if (count > 0) {
        messageDlg(QStringLiteral("U kunt deze oefening niet verwijderen. De oefening wordt nog "
                                  "door %1 leerling(en) gebruikt.")
                       .arg(count),
                   MessageKind::Warning, Button::Ok);
        return false;
    }
    // Kept, like the number, from before the deletion: afterwards the cursor no longer stands on
    // this row.
    const QString name = (*exercises_)[QStringLiteral("Name")].asString();
    const QString question =
        isExercise() ? QStringLiteral("Wilt u deze oefening verwijderen?") : kDeleteHeadingText;
    if (messageDlg(question, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    exercises_->deleteRecord();
    // References to the deleted exercise go: number and name both match (a reference whose
    // name was changed since is someone else's and stays).
    db::ControlsDisabled frozen(*exercises_);
    const db::Bookmark position = exercises_->bookmark();
    for (exercises_->first(); !exercises_->eof(); exercises_->next())
        if ((*exercises_)[QStringLiteral("TerugZettenNaarNo")].asInteger() == number &&
            (*exercises_)[QStringLiteral("TerugZettenNaarName")].asString() == name)
            clearTarget(*exercises_);
    if (exercises_->bookmarkValid(position))
        exercises_->gotoBookmark(position);
    return true;
}

// Builds the name as list, colon, page, for example "Tafel 3: Memory"; a number that is not found
// leaves its part empty. An edit that was already open stays open, otherwise the change is posted
// at once.
void MapExercisesModel::NameExercise() {
    if (!isExercise())
        return;
    const QString name =
        nameOf(product_, QStringLiteral("LISTS.DAT"), QStringLiteral("WordListNo"),
               (*exercises_)[QStringLiteral("WordListNo")].asInteger()) +
        QStringLiteral(": ") +
        nameOf(product_, QStringLiteral("EXERPAGE.DAT"), QStringLiteral("ExercisePageNo"),
               (*exercises_)[QStringLiteral("ExercisePageNo")].asInteger());
    const bool wasEditing = exercises_->isEditing();
    if (!wasEditing)
        exercises_->edit();
    (*exercises_)[QStringLiteral("Name")].setString(name);
    if (!wasEditing)
        exercises_->post();
}

// Searches by row index and moves the cursor only on a match; headings are skipped whatever their
// Page holds. Indexes start at 0, so index 3 is three steps past first(), the fourth row.
bool MapExercisesModel::FindLevel(int page) {
    PostPending(*exercises_);
    const int count = exercises_->recordCount();
    for (int row = 0; row < count; ++row) {
        if (exercises_->valueAt(row, QStringLiteral("Tag")).toInt() < 1 &&
            exercises_->valueAt(row, QStringLiteral("Page")).toInt() == page) {
            exercises_->first();
            exercises_->moveBy(row);
            return true;
        }
    }
    return false;
}

// Gives the exercises levels 1, 2, 3 and so on in row order and passes over headings: Tags 2, 0,
// 0, 1, 0 get none, 1, 2, none, 3. A row that already has its number is not edited, so a lock on
// it does not matter.
void MapExercisesModel::RenumberPages() {
    PostPending(*exercises_);
    // Renumbering must not stop at an exercise that is not complete yet: the check before
    // posting is the teacher's, not the level numbers'.
    auto check = std::exchange(exercises_->beforePost, nullptr);
    db::ControlsDisabled frozen(*exercises_);
    const db::Bookmark position = exercises_->bookmark();
    int counter = 1;
    // The check taken off above must return on both ways out. Without the catch, a refused edit
    // such as one on a locked row would leave the table without it.
    try {
        for (exercises_->first(); !exercises_->eof(); exercises_->next()) {
            if ((*exercises_)[QStringLiteral("Tag")].asInteger() > 0)
                continue;
            if ((*exercises_)[QStringLiteral("Page")].asInteger() != counter ||
                (*exercises_)[QStringLiteral("Page")].isNull()) {
                exercises_->edit();
                (*exercises_)[QStringLiteral("Page")].setInteger(counter);
                exercises_->post();
            }
            ++counter;
        }
    } catch (...) {
        exercises_->beforePost = std::move(check);
        throw;
    }
    exercises_->beforePost = std::move(check);
    if (exercises_->bookmarkValid(position))
        exercises_->gotoBookmark(position);
}

int MapExercisesModel::PagePreset() const {
    const int own = isExercise() ? (*exercises_)[QStringLiteral("ExercisePageNo")].asInteger() : 0;
    return own != 0 ? own : CFG.LastExercisePage;
}

void MapExercisesModel::ApplyPage(int exercisePageNo) {
    if (!isExercise())
        return;
    if (!exercises_->isEditing())
        exercises_->edit();
    (*exercises_)[QStringLiteral("ExercisePageNo")].setInteger(exercisePageNo);
}

// One number other than 0 is enough to keep the exercise's own pair, so {7, 0} comes back as it
// is. Only {0, 0}, or a heading, falls back on CFG.
std::pair<int, int> MapExercisesModel::ListPreset() const {
    const int map = isExercise() ? (*exercises_)[QStringLiteral("WordListMapNo")].asInteger() : 0;
    const int list = isExercise() ? (*exercises_)[QStringLiteral("WordListNo")].asInteger() : 0;
    if (map != 0 || list != 0)
        return {map, list};
    return {CFG.LastSumListMap, CFG.LastSumList};
}

void MapExercisesModel::ApplyList(int wordListMapNo, int wordListNo) {
    if (!isExercise())
        return;
    if (!exercises_->isEditing())
        exercises_->edit();
    (*exercises_)[QStringLiteral("WordListMapNo")].setInteger(wordListMapNo);
    (*exercises_)[QStringLiteral("WordListNo")].setInteger(wordListNo);
    CFG.LastSumListMap = wordListMapNo;
    CFG.LastSumList = wordListNo;
}

// An empty text means the choice is allowed. With the current exercise at order 30, a choice at 30
// or 40 is refused and one at 20 passes, so an exercise cannot refer to itself.
QString MapExercisesModel::SetBackRefusal(int currentOrder, int chosenOrder, int chosenTag) {
    if (chosenTag > 0)
        return QStringLiteral("Dit is geen oefening.");
    if (chosenOrder >= currentOrder)
        return QStringLiteral("Je kunt niet terug verwijzen naar een oefening die verder ligt "
                              "dan de huidige oefening.");
    return {};
}

// The exercise is found by its order number, not by the cursor. The target is stored as given:
// SetBackRefusal is not asked here, so the caller has to do that first.
void MapExercisesModel::SetSetBack(int currentOrder, int targetExerciseNo,
                                   const QString& targetName) {
    PostPending(*exercises_);
    if (!findByOrder(currentOrder))
        return;
    // The picker's own words for what the exercise still lacks.
    auto check = std::exchange(exercises_->beforePost, [](db::Table& table) {
        if (table[QStringLiteral("WordListNo")].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("Kies een sommenlijst. Klik op de zaklantaarn om "
                                             "een lijst uit te kiezen."));
        if (table[QStringLiteral("ExercisePageNo")].asInteger() == 0)
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("Kies een oefenscherm. Klik op de zaklantaarn om "
                                             "een oefenscherm te kiezen."));
    });
    // A locked row throws from edit(), an incomplete one from post(). An edit left open by the
    // failure is cancelled before the usual check is put back and the error goes on to the caller.
    try {
        exercises_->edit();
        (*exercises_)[QStringLiteral("TerugZettenNaarNo")].setInteger(targetExerciseNo);
        (*exercises_)[QStringLiteral("TerugZettenNaarName")].setString(targetName);
        exercises_->post();
    } catch (...) {
        if (exercises_->isEditing())
            exercises_->cancel();
        exercises_->beforePost = std::move(check);
        throw;
    }
    exercises_->beforePost = std::move(check);
    findByOrder(currentOrder);
}

void MapExercisesModel::ClearSetBack() {
    if (!isExercise() || !hasRows())
        return;
    PostPending(*exercises_);
    clearTarget(*exercises_);
}

// Writes sheet.txt in the temp folder and returns its path: a title line, then per exercise its
// ExercisePageNo, its Page and at most five sums. With the cursor on row 4 the walk starts at
// index 3 and ends after 16 exercises or at the last row; headings do not count.
QString MapExercisesModel::WriteTestSheet() {
    constexpr int kMaxExercises = 16;
    constexpr int kSumsPerExercise = 5;
    PostPending(*exercises_);
    const QDir temp(GetTempDir());
    const QString sheet = temp.filePath(QStringLiteral("sheet.txt"));
    const QString block = temp.filePath(QStringLiteral("sheet.tmp"));
    QFile::remove(sheet);
    QStringList lines = {
        QStringLiteral("Vennolt van oefeningenmap \"") + MapName() +
        QStringLiteral("\", vanaf oefening  \"") +
        (hasRows() ? (*exercises_)[QStringLiteral("Name")].asString() : QString()) +
        QStringLiteral("\".")};
    db::Table lists(product_, QStringLiteral("LISTS.DAT"));
    lists.setReadOnly(true);
    lists.open();
    const int first = hasRows() ? exercises_->recNo() - 1 : 0;
    const int count = exercises_->recordCount();
    int done = 0;
    for (int row = first; row < count && done < kMaxExercises; ++row) {
        if (exercises_->valueAt(row, QStringLiteral("Tag")).toInt() > 0)
            continue;
        // Counted before its list is read, so an exercise without usable sums still takes one of
        // the sixteen places.
        ++done;
        const int listNo = exercises_->valueAt(row, QStringLiteral("WordListNo")).toInt();
        QString sums;
        if (lists.locate(QStringLiteral("WordListNo"), {listNo}))
            sums = lists[QStringLiteral("Lines")].asString();
        QFile::remove(block);
        QString text = sums;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // CleanTempListFile gets only the file name, so the sums pass through sheet.tmp and are
        // read back. A result of 0 or less leaves the exercise out of the sheet.
        if (!writeWin1252Lines(block, text.split(u'\n')) ||
            CleanTempListFile(QStringLiteral("sheet.tmp")) <= 0)
            continue;
        QStringList kept = readWin1252Lines(block);
        // Mixing before cutting makes the five sums a random choice from the whole list, not a
        // fixed part of it in another order.
        MixList(kept);
        while (kept.size() > kSumsPerExercise)
            kept.removeFirst();
        kept.prepend(exercises_->valueAt(row, QStringLiteral("Page")).toString());
        kept.prepend(exercises_->valueAt(row, QStringLiteral("ExercisePageNo")).toString());
        lines << kept;
    }
    QFile::remove(block);
    writeWin1252Lines(sheet, lines);
    return sheet;
}

void MapExercisesModel::StoreLast() {
    PostPending(*exercises_);
    if (hasRows())
        CFG.LastExercise = (*exercises_)[QStringLiteral("ExerciseNo")].asInteger();
}

void MapExercisesModel::RestoreLast() {
    SearchFromLast(*exercises_, QStringLiteral("ExerciseNo"), CFG.LastExercise);
}

} // namespace vnt::teacher
