#pragma once

#include <QString>
#include <functional>

namespace vnt::db {
class Table;
}

namespace vnt::teacher {

// The editors keep maps, exercises and lists in OrderNo order; numbers come from the
// counter, so they rise but are not consecutive. Moving a row exchanges its OrderNo with
// its neighbour's (the moving row posted first); the cursor ends on the moved row. False
// at the first row (up), the last row (down) or in an empty view. atNeighbour runs on the
// neighbour before the exchange.
bool MoveRow(db::Table& table, bool up, const std::function<void(db::Table&)>& atNeighbour = {});

// The structural changes ask first whether anybody else works: true when nobody does.
using SingleUserCheck = std::function<bool()>;

// The texts the editors share.
extern const QString kOthersWorkText;    // new map, deleting a map
extern const QString kCannotMoveText;    // moves
extern const QString kDeleteHeadingText; // question before deleting a (sub)heading

// Throws the record-lock refusal with this text when another user holds the current row.
void RefuseWhenLocked(db::Table& table, const QString& text);

// Post a pending edit, as every command does first.
void PostPending(db::Table& table);

// The line of a printed overview for one row of a map: Tag 0 its text, Tag 1 bold, Tag 2
// an empty line and then bold and underlined.
void AppendOverviewLine(QStringList& lines, int tag, const QString& text);
// The heading of a printed overview: "{b1}{u1}" + title + " \"name\" " + date + "{u0}{b0}".
QString OverviewHeading(const QString& title, const QString& name, const QString& date);

} // namespace vnt::teacher
