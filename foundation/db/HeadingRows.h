#pragma once

#include <QList>

namespace vnt {

namespace db {
class Table;
}

// Routes and list maps hold headings among their rows: rows with a Tag above 0 are
// headings, not choices. The pickers of the teacher program and the pupil's run both
// start at the first choice from a heading on.

// From row index on, the first row that is a choice; -1 when only headings follow.
int FirstChoiceFrom(const QList<int>& tags, int index);

// On a heading, moves forward to the first following choice (Tag 0) of the view. False
// when only headings follow: then nothing valid is chosen and the cursor stays.
bool StepPastHeading(db::Table& table);

// Makes row index of the cursor's view current, moving only when it is not current yet, so
// bound grids see one move at most.
void MoveToRow(db::Table& table, int row);

} // namespace vnt
