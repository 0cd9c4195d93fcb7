#pragma once

#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
} // namespace vnt::db

// What went wrong when the post office mailed the group reports: the child who closed the
// pupil program never sees it, the teacher program tells it at its next start. The lines
// are kept in the central action log, which every computer of the school shares.
namespace vnt::report {

// The action log's program name of these lines, apart from the pupils' own entries.
inline constexpr const char* kPostOfficeLogName = "Vennolt mail";

// Keeps one line of a failed round (cut to the log's field size).
void RecordPostOfficeFailure(db::Session& session, const QString& line);

// The kept lines, oldest first, each preceded by its time; they are removed as they are read,
// so each is told once.
QStringList TakePostOfficeFailures(db::Session& session);

// The teacher's message for the lines; empty when there are none.
QString PostOfficeFailuresText(const QStringList& lines);

} // namespace vnt::report
