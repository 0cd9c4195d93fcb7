#pragma once

#include "teacher/presentation/OrderedRows.h"

#include <QLatin1StringView>
#include <QString>
#include <functional>
#include <initializer_list>

namespace vnt {
enum class MessageKind;
namespace db {
class Database;
class Table;
} // namespace db
} // namespace vnt

namespace vnt::teacher {

// What the editors of ordered rows (the exercise maps, a map's exercises, the sum-list
// maps and the sum lists) share: the single-user check before a structural change, the
// refusal of a row another user holds, numbering new rows, inserting above the current
// row, moving, deleting after the usage count, and counting the rows that use a number.
class OrderedRowsEditor {
public:
    OrderedRowsEditor(const OrderedRowsEditor&) = delete;
    OrderedRowsEditor& operator=(const OrderedRowsEditor&) = delete;

protected:
    OrderedRowsEditor(db::Database& product, SingleUserCheck singleUser);
    ~OrderedRowsEditor() = default;

    // True when nobody else works; otherwise the refusal is shown and false returned.
    bool nobodyElseWorks(const QString& refusal, MessageKind kind) const;
    // Moves the current row behind the single-user check.
    bool guardedMove(db::Table& rows, bool up,
                     const std::function<void(db::Table&)>& atNeighbour = {}) const;
    // True, after the error message, when another user holds the current row.
    static bool refusedAsLocked(db::Table& rows, const QString& lockedText);

    // A new row gets a number from the counter in each of the fields; an edit of a row
    // another user holds is refused with the text.
    void numberNewRows(db::Table& rows, std::initializer_list<QLatin1StringView> fields);
    static void refuseLockedEdits(db::Table& rows, const QString& lockedText);

    // Appends a heading (1), a subheading (2) or an item (3, named itemName) and moves it
    // up until it stands directly above the row that was current; a refused step ends
    // the insert where the row got to.
    static void insertAbove(db::Table& rows, int itemTag, const QString& itemName,
                            const std::function<bool()>& moveUp);

    // Deleting the current row: a pending edit posted, a held row refused, a new row
    // cancelled, a used row refused with usedText(count), then the question. True when
    // the row is gone.
    struct RowDeletion {
        std::function<int()> usageCount;
        std::function<QString(int)> usedText;
        std::function<QString()> question;
    };
    static bool deleteRow(db::Table& rows, const QString& lockedText, const RowDeletion& deletion);

    // Deleting the current map with its rows: a held map refused, the single-user check, a
    // new map cancelled, a used map refused with usedText(count), then the question on the
    // number of rows. True when the map is gone.
    struct MapDeletion {
        std::function<int()> usageCount;
        std::function<QString(int)> usedText;
        std::function<QString(int)> question;
    };
    bool deleteMap(db::Table& maps, db::Table& rows, const QString& lockedText,
                   const MapDeletion& deletion) const;

    // Pupils whose settings use the number: in field, or in repeatField while they repeat.
    int pupilsUsing(QLatin1StringView field, QLatin1StringView repeatField, int number) const;
    // Exercises of any map whose field holds the number.
    int exercisesUsing(QLatin1StringView field, int number) const;

    db::Database& product_;
    SingleUserCheck singleUser_;
};

} // namespace vnt::teacher
