/*
 * Puts the checks and messages around changes to ordered rows that concrete editors build on. A
 * change passes its refusals first, such as a row held by another user, other people at work or a
 * number still in use, then the question if there is one, and only then touches the table. The
 * editor supplies its tables, texts and counts as arguments and callbacks. Numbers for new rows
 * come from the product's counter through a handler set on the table.
 */
#include "teacher/presentation/OrderedRowsEditor.h"

#include "foundation/RouteStatus.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

namespace {

// The lock is asked only for a stored row in Browse; a row being edited or inserted here does not
// count as held.
bool isHeld(db::Table& rows) {
    return rows.state() == db::Table::State::Browse && rows.isActive() && !rows.isEmpty() &&
           rows.isRecordLocked();
}

// Opens a reading cursor of its own on the whole table, so the count covers all maps and leaves
// the editor's tables where they stand.
int countRows(db::Database& product, QLatin1StringView table,
              const std::function<bool(db::Table&)>& counts) {
    db::Table rows(product, table);
    db::openWith(rows, db::OpenOptions().forReading());
    int count = 0;
    for (rows.first(); !rows.eof(); rows.next())
        if (counts(rows))
            ++count;
    return count;
}

} // namespace

OrderedRowsEditor::OrderedRowsEditor(db::Database& product, SingleUserCheck singleUser)
    : product_(product), singleUser_(std::move(singleUser)) {
}

bool OrderedRowsEditor::nobodyElseWorks(const QString& refusal, MessageKind kind) const {
    if (singleUser_())
        return true;
    messageDlg(refusal, kind, Button::Ok);
    return false;
}

// When somebody else works, the && stops before MoveRow, so the table is untouched and even a
// pending edit stays unposted.
bool OrderedRowsEditor::guardedMove(db::Table& rows, bool up,
                                    const std::function<void(db::Table&)>& atNeighbour) const {
    return nobodyElseWorks(kCannotMoveText, MessageKind::Warning) && MoveRow(rows, up, atNeighbour);
}

bool OrderedRowsEditor::refusedAsLocked(db::Table& rows, const QString& lockedText) {
    if (!isHeld(rows))
        return false;
    messageDlg(lockedText, MessageKind::Error, Button::Ok);
    return true;
}

void OrderedRowsEditor::numberNewRows(db::Table& rows,
                                      std::initializer_list<QLatin1StringView> fields) {
    // Copied because the handler runs long after this call, when the initializer list is gone. The
    // views still point at the caller's text, and the handler uses this editor, so both must
    // outlive its use.
    const QList<QLatin1StringView> numbered(fields);
    rows.onNewRecord = [this, numbered](db::Table& table) {
        for (QLatin1StringView field : numbered)
            table[field].setInteger(GetNextNo(product_));
    };
}

void OrderedRowsEditor::refuseLockedEdits(db::Table& rows, const QString& lockedText) {
    rows.beforeEdit = [lockedText](db::Table& table) { RefuseWhenLocked(table, lockedText); };
}

// The step up is a callback so that each editor's own move, with its checks and follow-up work, is
// applied at every step. Rising numbers put the appended row last; it climbs until its OrderNo is
// no longer above that of the row that was current.
void OrderedRowsEditor::insertAbove(db::Table& rows, int itemTag, const QString& itemName,
                                    const std::function<bool()>& moveUp) {
    PostPending(rows);
    const bool hadRows = rows.isActive() && !rows.isEmpty();
    const QLatin1StringView order = fields::exer::OrderNo;
    const int above = hadRows ? rows[order].asInteger() : 0;
    rows.append();
    if (itemTag == 1) {
        rows[fields::exer::Name].setString(QStringLiteral("Nieuwe kop"));
        rows[fields::exer::Tag].setInteger(2);
    } else if (itemTag == 2) {
        rows[fields::exer::Name].setString(QStringLiteral("Nieuwe subkop"));
        rows[fields::exer::Tag].setInteger(1);
    } else {
        rows[fields::exer::Name].setString(itemName);
    }
    rows.post();
    if (!hadRows)
        return;
    while (rows.recNo() > 1 && rows[order].asInteger() > above)
        if (!moveUp())
            break;
}

// The callbacks run late and in this order: usageCount only for a stored row, usedText only for a
// count above 0, question only for a count of 0. A new row is cancelled without any of them.
bool OrderedRowsEditor::deleteRow(db::Table& rows, const QString& lockedText,
                                  const RowDeletion& deletion) {
    if (rows.state() == db::Table::State::Edit)
        rows.post();
    if (refusedAsLocked(rows, lockedText))
        return false;
    if (rows.state() == db::Table::State::Insert) {
        rows.cancel();
        return true;
    }
    if (!rows.isActive() || rows.isEmpty())
        return false;
    const int count = deletion.usageCount();
    if (count > 0) {
        messageDlg(deletion.usedText(count), MessageKind::Warning, Button::Ok);
        return false;
    }
    if (messageDlg(deletion.question(), MessageKind::Confirmation, Button::Yes | Button::No) !=
        Button::Yes)
        return false;
    rows.deleteRecord();
    return true;
}

// The rows table must show only the rows of the current map, because everything in its view is
// deleted. The single-user check comes before the Insert state is looked at, so even dropping a
// new map needs it.
bool OrderedRowsEditor::deleteMap(db::Table& maps, db::Table& rows, const QString& lockedText,
                                  const MapDeletion& deletion) const {
    if (refusedAsLocked(maps, lockedText))
        return false;
    if (!nobodyElseWorks(kOthersWorkText, MessageKind::Warning))
        return false;
    if (maps.state() == db::Table::State::Insert) {
        maps.cancel();
        return true;
    }
    if (!maps.isActive() || maps.isEmpty())
        return false;
    const int count = deletion.usageCount();
    if (count > 0) {
        messageDlg(deletion.usedText(count), MessageKind::Warning, Button::Ok);
        return false;
    }
    PostPending(maps);
    if (messageDlg(deletion.question(rows.recordCount()), MessageKind::Confirmation,
                   Button::Yes | Button::No) != Button::Yes)
        return false;
    {
        // Rows go before their map, while the map is still there to select them. Each deletion
        // shortens the view, so the loop asks for emptiness and does not step.
        db::ControlsDisabled frozen(rows);
        rows.first();
        while (!rows.isEmpty())
            rows.deleteRecord();
    }
    maps.deleteRecord();
    return true;
}

// A row that matches in both fields counts once. A match in repeatField alone counts only with the
// repeat status, so a number left there from earlier does not block a deletion.
int OrderedRowsEditor::pupilsUsing(QLatin1StringView field, QLatin1StringView repeatField,
                                   int number) const {
    return countRows(product_, tables::psettings, [&](db::Table& settings) {
        return settings[field].asInteger() == number ||
               (settings[fields::psettings::Status].asString() == StatusHerhalen &&
                settings[repeatField].asInteger() == number);
    });
}

int OrderedRowsEditor::exercisesUsing(QLatin1StringView field, int number) const {
    return countRows(product_, tables::exer,
                     [&](db::Table& exercises) { return exercises[field].asInteger() == number; });
}

} // namespace vnt::teacher
