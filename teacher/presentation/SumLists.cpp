/*
 * Edits the sum-list maps in LMAPS.DAT and the lists in LISTS.DAT, and turns text files into new
 * lists. In both models the list table follows the current map through a master link, so moving
 * the map cursor changes which lists are seen. New rows get their numbers in onNewRecord, and
 * beforeEdit refuses a row another user holds. Deleting checks locks and use by exercises before
 * asking for confirmation, and moving rows requires the single-user check to answer 1. The last
 * position is kept in CFG.
 */
#include "teacher/presentation/SumLists.h"

#include "foundation/Misc.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "teacher/presentation/PickerRules.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vnt::teacher {

namespace {

// Just a browsed row is tested: a row being edited or inserted is this window's own, and an empty
// table has no row to lock.
bool refusedAsLocked(db::Table& table, const QString& text) {
    if (table.state() == db::Table::State::Browse && !table.isEmpty() && table.isRecordLocked()) {
        messageDlg(text, MessageKind::Error, Button::Ok);
        return true;
    }
    return false;
}

// Walks all of Exer.DAT through a table of its own, so the cursors on screen do not move. The
// field name lets maps and lists share the count.
int countExercises(db::Database& product, const QString& field, int value) {
    db::Table exercises(product, QStringLiteral("Exer.DAT"));
    exercises.setReadOnly(true);
    exercises.open();
    int count = 0;
    for (exercises.first(); !exercises.eof(); exercises.next())
        if (exercises[field].asInteger() == value)
            ++count;
    return count;
}

// A refusal returns false after its message, which is what lets the loop in SumListsModel::Insert
// stop.
bool guardedMove(const SingleUserCheck& singleUser, db::Table& table, bool up) {
    if (singleUser() != 1) {
        messageDlg(kCannotMoveText, MessageKind::Warning, Button::Ok);
        return false;
    }
    return MoveRow(table, up);
}

} // namespace

// --- maps ------------------------------------------------------------------------------

const QString SumListMapsModel::kLockedText =
    QStringLiteral("Deze sommenmap wordt op het ogenblik door een andere gebruiker bewerkt.");

SumListMapsModel::SumListMapsModel(db::Database& product, SingleUserCheck singleUser)
    : product_(product), singleUser_(std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, QStringLiteral("LMAPS.DAT"));
    maps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    // The row number and the order number come from separate GetNextNo calls, so they are
    // independent: moving a map can change its order without touching the number its lists and
    // exercises refer to.
    maps_->onNewRecord = [this](db::Table& table) {
        table[QStringLiteral("WordListMapNo")].setInteger(GetNextNo(product_));
        table[QStringLiteral("OrderNo")].setInteger(GetNextNo(product_));
    };
    maps_->beforeEdit = [](db::Table& table) { RefuseWhenLocked(table, kLockedText); };
    lists_ = std::make_unique<db::Table>(product, QStringLiteral("LISTS.DAT"));
    lists_->setIndexFieldNames(QStringLiteral("WordListMapNo;OrderNo"));
    lists_->setMasterSource(maps_.get(), QStringLiteral("WordListMapNo"));
    // The handlers and the master link are in place before opening, and the master opens before
    // its detail. The last map can be looked up only after that.
    maps_->open();
    lists_->open();
    setWordListMapNo(CFG.LastSumListMap);
}

SumListMapsModel::~SumListMapsModel() = default;

int SumListMapsModel::WordListMapNo() const {
    return hasMaps() ? (*maps_)[QStringLiteral("WordListMapNo")].asInteger() : 0;
}

void SumListMapsModel::setWordListMapNo(int number) {
    SearchFromLast(*maps_, QStringLiteral("WordListMapNo"), number);
}

bool SumListMapsModel::hasMaps() const {
    return maps_->isActive() && !maps_->isEmpty();
}

void SumListMapsModel::NewMap() {
    PostPending(*maps_);
    maps_->append();
}

int SumListMapsModel::UsageCount(int wordListMapNo) {
    return countExercises(product_, QStringLiteral("WordListMapNo"), wordListMapNo);
}

bool SumListMapsModel::DeleteMap() {
    if (refusedAsLocked(*maps_, kLockedText))
        return false;
    if (singleUser_() != 1) {
        messageDlg(kOthersWorkText, MessageKind::Warning, Button::Ok);
        return false;
    }
    // A map still being inserted has not been stored, so cancelling is enough and no question is
    // asked.
    if (maps_->state() == db::Table::State::Insert) {
        maps_->cancel();
        return true;
    }
    if (!hasMaps())
        return false;
    const int count = UsageCount(WordListMapNo());
    if (count > 0) {
        messageDlg(QStringLiteral("U kunt deze sommenmap niet verwijderen. De map wordt nog in %1 "
                                  "oefening(en) gebruikt.")
                       .arg(count),
                   MessageKind::Warning, Button::Ok);
        return false;
    }
    // Pending typing is posted before the question, so it stays stored even when the teacher
    // answers no.
    PostPending(*maps_);
    if (messageDlg(QStringLiteral("Deze sommenmap bestaat uit ") +
                       QString::number(lists_->recordCount()) +
                       QStringLiteral(" bestand(en). Wilt u deze verwijderen?"),
                   MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    {
        // The lists go while their map is still current. The master link limits lists_ to this
        // map, so the loop ends when its own lists are gone; deleting the map first would leave
        // them without an owner.
        db::ControlsDisabled frozen(*lists_);
        lists_->first();
        while (!lists_->isEmpty())
            lists_->deleteRecord();
    }
    maps_->deleteRecord();
    return true;
}

bool SumListMapsModel::MoveUp() {
    return guardedMove(singleUser_, *maps_, true);
}

bool SumListMapsModel::MoveDown() {
    return guardedMove(singleUser_, *maps_, false);
}

QString SumListMapsModel::PrintTitle() const {
    const QString name = hasMaps() ? (*maps_)[QStringLiteral("Name")].asString() : QString();
    return QStringLiteral("Overzicht sommenlijsten Vennolt Nieuw \"") + name + u'"';
}

QStringList SumListMapsModel::PrintLines(const QDate& today) {
    // Posting first makes the printed heading carry the name as just typed.
    PostPending(*maps_);
    QStringList lines = {OverviewHeading(QStringLiteral("Overzicht sommenlijsten Vennolt Nieuw"),
                                         (*maps_)[QStringLiteral("Name")].asString(),
                                         today.toString(QStringLiteral("d-M-yyyy")))};
    const int count = lists_->recordCount();
    for (int row = 0; row < count; ++row)
        AppendOverviewLine(lines, lists_->valueAt(row, QStringLiteral("Tag")).toInt(),
                           lists_->valueAt(row, QStringLiteral("Name")).toString());
    return lines;
}

void SumListMapsModel::StoreLast() {
    PostPending(*maps_);
    CFG.LastSumListMap = WordListMapNo();
}

// --- lists -----------------------------------------------------------------------------

const QString SumListsModel::kLockedText =
    QStringLiteral("Deze sommenlijst wordt op het ogenblik door een andere gebruiker bewerkt.");

SumListsModel::SumListsModel(db::Database& product, SingleUserCheck singleUser)
    : product_(product), singleUser_(std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, QStringLiteral("LMAPS.DAT"));
    maps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    lists_ = std::make_unique<db::Table>(product, QStringLiteral("LISTS.DAT"));
    lists_->setIndexName(QStringLiteral("ind_MapNo_OrderNo"));
    lists_->setMasterSource(maps_.get(), QStringLiteral("WordListMapNo"));
    lists_->onNewRecord = [this](db::Table& table) {
        table[QStringLiteral("OrderNo")].setInteger(GetNextNo(product_));
        table[QStringLiteral("WordListNo")].setInteger(GetNextNo(product_));
    };
    lists_->beforeEdit = [](db::Table& table) { RefuseWhenLocked(table, kLockedText); };
    // No last map is restored here: callers choose one with setGroupNo and then call RestoreLast.
    maps_->open();
    lists_->open();
}

SumListsModel::~SumListsModel() = default;

int SumListsModel::GroupNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[QStringLiteral("WordListMapNo")].asInteger();
}

void SumListsModel::setGroupNo(int wordListMapNo) {
    // Display updates are held back while the cursor walks, so the passing maps are not shown one
    // by one. The break leaves the cursor on the match, and the lists follow.
    db::ControlsDisabled frozen(*maps_);
    for (maps_->first(); !maps_->eof(); maps_->next())
        if ((*maps_)[QStringLiteral("WordListMapNo")].asInteger() == wordListMapNo)
            break;
}

bool SumListsModel::hasLists() const {
    return lists_->isActive() && !lists_->isEmpty();
}

// With map "Tafels" and list "Tafel van 2" this gives "Tafels - Tafel van 2"; without lists it
// gives "Sommenmap 'Tafels'".
QString SumListsModel::CaptionText() const {
    const QString map = maps_->isEmpty() ? QString() : (*maps_)[QStringLiteral("Name")].asString();
    if (hasLists())
        return map + QStringLiteral(" - ") + (*lists_)[QStringLiteral("Name")].asString();
    return QStringLiteral("Sommenmap '") + map + u'\'';
}

void SumListsModel::NewList() {
    PostPending(*lists_);
    lists_->append();
}

// The menu's itemTag and the stored Tag run in opposite directions: 1 (heading) stores 2 and 2
// (subheading) stores 1. A plain list leaves Tag unset.
void SumListsModel::Insert(int itemTag) {
    PostPending(*lists_);
    const bool hadRows = hasLists();
    // Taken before the append, which moves the cursor to the new row.
    const int above = hadRows ? (*lists_)[QStringLiteral("OrderNo")].asInteger() : 0;
    lists_->append();
    if (itemTag == 1) {
        (*lists_)[QStringLiteral("Name")].setString(QStringLiteral("Nieuwe kop"));
        (*lists_)[QStringLiteral("Tag")].setInteger(2);
    } else if (itemTag == 2) {
        (*lists_)[QStringLiteral("Name")].setString(QStringLiteral("Nieuwe subkop"));
        (*lists_)[QStringLiteral("Tag")].setInteger(1);
    } else {
        (*lists_)[QStringLiteral("Name")].setString(QStringLiteral("Nieuwe sommenlijst"));
    }
    lists_->post();
    if (!hadRows)
        return;
    // Counts on each move lowering the new row's OrderNo. With rows 10, 20, 30 and 20 current, a
    // new row numbered 31 keeps climbing while its number is above 20. The break matters: a
    // refused move changes nothing, so the loop would otherwise repeat the warning without end.
    while (lists_->recNo() > 1 && (*lists_)[QStringLiteral("OrderNo")].asInteger() > above)
        if (!MoveUp())
            break;
}

int SumListsModel::UsageCount(int wordListNo) {
    return countExercises(product_, QStringLiteral("WordListNo"), wordListNo);
}

bool SumListsModel::DeleteList() {
    // An open edit is posted first because refusedAsLocked tests a browsed row only. An insert is
    // left alone here, since it is cancelled below.
    if (lists_->state() == db::Table::State::Edit)
        lists_->post();
    if (refusedAsLocked(*lists_, kLockedText))
        return false;
    if (lists_->state() == db::Table::State::Insert) {
        lists_->cancel();
        return true;
    }
    if (!hasLists())
        return false;
    const int count = UsageCount((*lists_)[QStringLiteral("WordListNo")].asInteger());
    if (count > 0) {
        messageDlg(QStringLiteral("U kunt deze sommenlijst niet verwijderen. De lijst wordt nog "
                                  "in %1 oefening(en) gebruikt. ")
                           .arg(count) +
                       QStringLiteral(" Verwijder eerst de desbetreffende oefening(en)."),
                   MessageKind::Warning, Button::Ok);
        return false;
    }
    // Headings and subheadings carry a Tag above 0 and get their own question.
    const QString question = (*lists_)[QStringLiteral("Tag")].asInteger() > 0
                                 ? kDeleteHeadingText
                                 : QStringLiteral("Wilt u deze sommenlijst verwijderen?");
    if (messageDlg(question, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    lists_->deleteRecord();
    return true;
}

bool SumListsModel::MoveUp() {
    return guardedMove(singleUser_, *lists_, true);
}

bool SumListsModel::MoveDown() {
    return guardedMove(singleUser_, *lists_, false);
}

std::optional<QStringList> SumsOfTextFile(const QByteArray& bytes) {
    for (const char byte : bytes) {
        // Without the cast a signed char would make bytes from 128 up negative, and accented
        // letters would be taken for control characters. UTF-16 text is refused here, as its plain
        // letters come with zero bytes.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 32 && code != '\t' && code != '\r' && code != '\n' && code != '\f')
            return std::nullopt;
    }
    QString text = decodeWin1252(bytes);
    // A file saved as UTF-8 (with or without its mark) is read as such.
    const QString utf8 = QString::fromUtf8(bytes);
    // UTF-8 wins only when it decodes without a replacement character. The single byte E9 is
    // invalid UTF-8 and stays the Windows-1252 "é", while C3 A9 becomes "é" instead of "Ã©".
    if (!utf8.contains(QChar::ReplacementCharacter) && utf8 != text)
        text = utf8;
    // A mark left in place would become part of the first sum and upset its sorting.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Windows, old Mac and Unix line ends all become a single newline; a file with lone carriage
    // returns would otherwise count as one long sum.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList sums;
    for (QString line : text.split(u'\n')) {
        // Removed before the blank test, so a line holding nothing but this sign is dropped too.
        // Trimming serves the test alone: stored sums keep their spaces, and " 3+4" and "3+4"
        // remain two sums.
        line.remove(QChar(0x00AB));
        if (!line.trimmed().isEmpty())
            sums << line;
    }
    // unique drops only neighbours, so the sort must come first and use the same comparison. Being
    // stable, it keeps equal lines in file order: of "A=1" followed by "a=1", "A=1" survives.
    std::stable_sort(sums.begin(), sums.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    sums.erase(std::unique(sums.begin(), sums.end(),
                           [](const QString& a, const QString& b) {
                               return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                           }),
               sums.end());
    return sums;
}

QString SumListNameOf(const QString& path) {
    // Lowering the case first lets ".TXT" match as well: "Tafels.TXT" becomes "tafels".
    QString name = QFileInfo(path).fileName().toLower();
    if (name.endsWith(QStringLiteral(".txt")))
        name.chop(4);
    return name;
}

// The file is read and judged in full before a row is appended, so a refused import leaves no
// half-filled list behind.
bool SumListsModel::Omwerken(const QString& path) {
    PostPending(*lists_);
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messageDlg(QStringLiteral("Ik kan het bestand %1 niet lezen.").arg(fileName),
                   MessageKind::Error, Button::Ok);
        return false;
    }
    const std::optional<QStringList> sums = SumsOfTextFile(file.readAll());
    // No value means the bytes are not text; an empty list means text without sums. Each has its
    // own message.
    if (!sums) {
        messageDlg(QStringLiteral("Het bestand %1 is geen tekstbestand. Er is niets "
                                  "geïmporteerd.")
                       .arg(fileName),
                   MessageKind::Error, Button::Ok);
        return false;
    }
    if (sums->isEmpty()) {
        messageDlg(QStringLiteral("Het bestand %1 bevat geen sommen. Er is niets geïmporteerd.")
                       .arg(fileName),
                   MessageKind::Error, Button::Ok);
        return false;
    }
    // The append runs onNewRecord, which supplies the numbers. The name is then cut to the size of
    // its field.
    lists_->append();
    (*lists_)[QStringLiteral("Name")].setString(
        SumListNameOf(path).left((*lists_)[QStringLiteral("Name")].size()));
    (*lists_)[QStringLiteral("Lines")].setMemo(sums->join(QStringLiteral("\r\n")));
    lists_->post();
    return true;
}

void SumListsModel::StoreLast() {
    PostPending(*lists_);
    // Without lists the remembered number stays as it was, whereas the maps model stores 0 when it
    // has no maps.
    if (hasLists())
        CFG.LastSumList = (*lists_)[QStringLiteral("WordListNo")].asInteger();
}

// The search covers the lists of the current map, so the map must be chosen first.
void SumListsModel::RestoreLast() {
    SearchFromLast(*lists_, QStringLiteral("WordListNo"), CFG.LastSumList);
}

} // namespace vnt::teacher
