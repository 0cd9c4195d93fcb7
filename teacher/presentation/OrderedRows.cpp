/*
 * Holds the row operations and texts that editors of OrderNo-sorted tables have in common. They
 * work on the caller's table and its current row and keep no state of their own. Edits and posts
 * made here run the handlers the caller hung on the table, so a refusal there comes out as an
 * exception.
 */
#include "teacher/presentation/OrderedRows.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"

#include <QStringList>

namespace vnt::teacher {

const QString kOthersWorkText = QStringLiteral(
    "Er zijn op het ogenblik meerdere mensen met Vennolt 3 aan het werk. U kunt dan niets "
    "wijzigen.");
const QString kCannotMoveText = QStringLiteral(
    "U kunt deze lijst niet verplaatsen omdat er leerlingen (of anderen) aan het werk zijn.");
const QString kDeleteHeadingText = QStringLiteral("Wilt u deze kop verwijderen?");

// Moving the row with order 20 down past 30 first stores 30 in it, so both rows briefly hold 30,
// and then stores 20 in the neighbour. Bookmarks are used because each post can change where a row
// stands in the view.
bool MoveRow(db::Table& table, bool up, const std::function<void(db::Table&)>& atNeighbour) {
    PostPending(table);
    if (!table.isActive() || table.isEmpty())
        return false;
    const int position = table.recNo();
    if ((up && position <= 1) || (!up && position >= table.recordCount()))
        return false;
    const QString order = fields::exer::OrderNo;
    db::ControlsDisabled frozen(table);
    const db::Bookmark moving = table.bookmark();
    const int movingOrder = table[order].asInteger();
    up ? table.prior() : table.next();
    const db::Bookmark neighbour = table.bookmark();
    const int neighbourOrder = table[order].asInteger();
    if (atNeighbour)
        atNeighbour(table);
    table.gotoBookmark(moving);
    table.edit();
    table[order].setInteger(neighbourOrder);
    table.post();
    table.gotoBookmark(neighbour);
    table.edit();
    table[order].setInteger(movingOrder);
    table.post();
    table.gotoBookmark(moving);
    return true;
}

void RefuseWhenLocked(db::Table& table, const QString& text) {
    if (table.isActive() && !table.isEmpty() && table.state() == db::Table::State::Browse &&
        table.isRecordLocked())
        throw db::DbError(db::DbError::Code::RecordLocked, text);
}

// When the post is refused the exception passes through, and the calling command stops before it
// has changed anything else.
void PostPending(db::Table& table) {
    if (table.isActive() && table.isEditing())
        table.post();
}

// Any Tag other than 1 or 2 gives the plain text; Tag 2 adds two entries to lines, not one.
void AppendOverviewLine(QStringList& lines, int tag, const QString& text) {
    if (tag == 1) {
        lines << QStringLiteral("{b1}") + text + QStringLiteral("{b0}");
    } else if (tag == 2) {
        lines << QString() << QStringLiteral("{b1}{u1}") + text + QStringLiteral("{b0}{u0}");
    } else {
        lines << text;
    }
}

QString OverviewHeading(const QString& title, const QString& name, const QString& date) {
    return QStringLiteral("{b1}{u1}") + title + QStringLiteral(" \"") + name +
           QStringLiteral("\" ") + date + QStringLiteral("{u0}{b0}");
}

} // namespace vnt::teacher
