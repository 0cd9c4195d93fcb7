#pragma once

#include "foundation/db/Rows.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace vnt {

namespace db {
class Session;
}

namespace plugin {

// The one results row every exercise session leaves in the product database.
using vnt::ResultsRow;

// The exercise as the results name it: its level, a point, a blank and its name.
QString ResultsExerciseName(int page, const QString& name);
// The time worked: now minus the start, both times of day; over midnight it wraps.
QTime WorkedTimeBetween(const QTime& start, const QTime& now);

// Appends the row to the results table of the session's product database ("Vennolt"),
// posts it at once and closes the table again, also when something fails; a failure
// reaches the caller as DbError. Returns the new row's ResultNo.
int AppendResultsRow(db::Session& session, const ResultsRow& row);
// Takes back a row appended by AppendResultsRow, when the rest of its turn could not be
// kept. False when the row is not there (any more).
bool RemoveResultsRow(db::Session& session, int pupilNo, int resultNo);

} // namespace plugin
} // namespace vnt
