/*
 * Edits the lists of one sum-list map and imports text files as new lists. The maps cursor is the
 * master: setGroupNo puts it on a map and the lists table follows, so that call belongs before
 * RestoreLast, which searches within the current map's lists. An import runs from raw bytes
 * through SumsOfTextFile to one appended record. Row moves and guarded deletes go through the base
 * class.
 */
#include "teacher/presentation/BrWordListsModel.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "teacher/presentation/PickerRules.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vnt::teacher {

const QString BrWordListsModel::kLockedText =
    QStringLiteral("Deze sommenlijst wordt op het ogenblik door een andere gebruiker bewerkt.");

BrWordListsModel::BrWordListsModel(db::Database& product, SingleUserCheck singleUser)
    : OrderedRowsEditor(product, std::move(singleUser)) {
    maps_ = std::make_unique<db::Table>(product, tables::lmaps);
    lists_ = std::make_unique<db::Table>(product, tables::lists);
    lists_->setMasterSource(maps_.get(), fields::lmaps::WordListMapNo);
    numberNewRows(*lists_, {fields::lists::OrderNo, fields::lists::WordListNo});
    refuseLockedEdits(*lists_, kLockedText);
    db::openWith(*maps_, db::OpenOptions().byFields(fields::lmaps::OrderNo));
    db::openWith(*lists_, db::OpenOptions().byIndex(indexes::lists::ind_MapNo_OrderNo));
}

BrWordListsModel::~BrWordListsModel() = default;

int BrWordListsModel::GroupNo() const {
    return maps_->isEmpty() ? 0 : (*maps_)[fields::lmaps::WordListMapNo].asInteger();
}

void BrWordListsModel::setGroupNo(int wordListMapNo) {
    // Keeps the views still while the cursor walks over the maps; it ends with the scope, also on
    // the break.
    db::ControlsDisabled frozen(*maps_);
    for (maps_->first(); !maps_->eof(); maps_->next())
        if ((*maps_)[fields::lmaps::WordListMapNo].asInteger() == wordListMapNo)
            break;
}

bool BrWordListsModel::hasLists() const {
    return lists_->isActive() && !lists_->isEmpty();
}

QString BrWordListsModel::CaptionText() const {
    const QString map = maps_->isEmpty() ? QString() : (*maps_)[fields::lmaps::Name].asString();
    // Gives "map - list" when there is a current list, and otherwise the map's name in quotes.
    if (hasLists())
        return map + QStringLiteral(" - ") + (*lists_)[fields::lists::Name].asString();
    return QStringLiteral("Sommenmap '") + map + u'\'';
}

void BrWordListsModel::NewList() {
    PostPending(*lists_);
    lists_->append();
}

void BrWordListsModel::Insert(int itemTag) {
    // MoveUp is handed over so that the new row can be shifted by the same guarded move as an
    // existing one.
    insertAbove(*lists_, itemTag, QStringLiteral("Nieuwe sommenlijst"),
                [this] { return MoveUp(); });
}

int BrWordListsModel::UsageCount(int wordListNo) {
    return exercisesUsing(fields::exer::WordListNo, wordListNo);
}

bool BrWordListsModel::DeleteList() {
    return deleteRow(
        *lists_, kLockedText,
        {[this] { return UsageCount((*lists_)[fields::lists::WordListNo].asInteger()); },
         [](int count) {
             return QStringLiteral("U kunt deze sommenlijst niet verwijderen. De lijst wordt nog "
                                   "in %1 oefening(en) gebruikt. ")
                        .arg(count) +
                    QStringLiteral(" Verwijder eerst de desbetreffende oefening(en).");
         },
         [this] {
             // A Tag above 0 marks a heading, which gets its own question; 0 is a sum list.
             return (*lists_)[fields::lists::Tag].asInteger() > 0
                        ? kDeleteHeadingText
                        : QStringLiteral("Wilt u deze sommenlijst verwijderen?");
         }});
}

bool BrWordListsModel::MoveUp() {
    return guardedMove(*lists_, true);
}

bool BrWordListsModel::MoveDown() {
    return guardedMove(*lists_, false);
}

std::optional<QStringList> SumsOfTextFile(const QByteArray& bytes) {
    // Any control byte other than tab, CR, LF and form feed makes the file no text. Plain digits
    // saved as UTF-16 are refused this way because of their zero bytes. An empty file passes and
    // gives an empty list, which the caller reports differently.
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 32 && code != '\t' && code != '\r' && code != '\n' && code != '\f')
            return std::nullopt;
    }
    QString text = decodeWin1252(bytes);
    // A file saved as UTF-8 (with or without its mark) is read as such.
    const QString utf8 = QString::fromUtf8(bytes);
    // Bytes that are valid UTF-8 win. C3 B7 becomes ÷ instead of two Windows-1252 characters,
    // while a lone F7 is invalid UTF-8 and stays the ÷ of Windows-1252.
    if (!utf8.contains(QChar::ReplacementCharacter) && utf8 != text)
        text = utf8;
    // A byte order mark left in place would become part of the first sum and spoil its sorting and
    // comparison.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Pairs are replaced first, so a CR LF counts as one line end; a CR that is left over is one
    // by itself.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList sums;
    for (QString line : text.split(u'\n')) {
        // Removed before the blank test, so a line with nothing but this mark is dropped too.
        // Other lines keep their spaces, and lines that differ only in spaces both stay.
        line.remove(QChar(0x00AB));
        if (!line.trimmed().isEmpty())
            sums << line;
    }
    std::stable_sort(sums.begin(), sums.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // unique only drops neighbours, so it depends on the sort above using the same comparison. The
    // lines B, a, b sort to a, B, b and leave a, B: the spelling that came first in the file is
    // kept.
    sums.erase(std::unique(sums.begin(), sums.end(),
                           [](const QString& a, const QString& b) {
                               return QString::compare(a, b, Qt::CaseInsensitive) == 0;
                           }),
               sums.end());
    return sums;
}

QString SumListNameOf(const QString& path) {
    // Lower case comes before the extension test, so Tafels.TXT gives tafels; another extension
    // stays in the name.
    QString name = QFileInfo(path).fileName().toLower();
    if (name.endsWith(QStringLiteral(".txt")))
        name.chop(4);
    return name;
}

bool BrWordListsModel::Omwerken(const QString& path) {
    PostPending(*lists_);
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messageDlg(QStringLiteral("Ik kan het bestand %1 niet lezen.").arg(fileName),
                   MessageKind::Error, Button::Ok);
        return false;
    }
    // The whole file is read and checked before a record is appended, so a refused file leaves no
    // half-filled list behind.
    const std::optional<QStringList> sums = SumsOfTextFile(file.readAll());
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
    // The name is cut to the size of its field, and the sums go into the memo as one text with CR
    // LF between them.
    lists_->append();
    (*lists_)[fields::lists::Name].setString(
        SumListNameOf(path).left((*lists_)[fields::lists::Name].size()));
    (*lists_)[fields::lists::Lines].setMemo(sums->join(QStringLiteral("\r\n")));
    lists_->post();
    return true;
}

void BrWordListsModel::StoreLast() {
    PostPending(*lists_);
    // In a map without lists the number stored earlier is kept.
    if (hasLists())
        CFG.LastSumList = (*lists_)[fields::lists::WordListNo].asInteger();
}

void BrWordListsModel::RestoreLast() {
    SearchFromLast(*lists_, fields::lists::WordListNo, CFG.LastSumList);
}

} // namespace vnt::teacher
