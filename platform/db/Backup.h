#pragma once

#include "platform/db/Export.h"

#include <QDateTime>
#include <QString>

VNT_DB_API_BEGIN
namespace vnt::db {

class Database;

// Copies a whole database into a new dated file in a folder before a program changes much
// in it: "<alias>-yyyyMMdd-HHmmss.sqlite" made by SQLite's VACUUM INTO (a consistent copy
// that readers do not stop), or "<alias>-yyyyMMdd-HHmmss.dump", a pg_dump archive of the
// server database (pg_restore reads it back). The server password goes to pg_dump through
// its environment, never on its command line. Afterwards only the newest `keep` copies of
// this database stay in the folder. Returns the new file; throws DbError with the reason
// when no complete copy could be made (nothing half-written is left).
QString backupDatabase(Database& database, const QString& folder, const QDateTime& when,
                       int keep = 3);

} // namespace vnt::db
VNT_DB_API_END
