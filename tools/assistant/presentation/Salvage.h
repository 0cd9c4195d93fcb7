#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace vnt::assistant {

// What could be read of one table of a damaged database file.
struct SalvagedTable {
    QString name;
    qint64 rows = 0;   // the rows carried into the sound file
    bool whole = true; // every row could be read
};

// What the run did with a product database the engine could not copy or found damaged.
struct SalvageOutcome {
    QString untouchedCopy; // the files as they were, beside the other copies
    bool remade = false;  // a sound file took the damaged one's place
    QList<SalvagedTable> tables;

    bool happened() const { return !untouchedCopy.isEmpty(); }
    bool lostRows() const;
};

// Copies a database file byte for byte as it is, with its write-ahead log when that holds
// anything, into the folder as "beschadigd-<alias>-yyyyMMdd-HHmmss.sqlite" (and "-wal"
// beside it); the copies of the engine leave these alone. Made readable by this account
// only, as the engine's copies are. Returns the copy of the file; throws DbError when
// it could not be made whole (nothing half is left).
QString CopyFilesAsTheyAre(const QString& databaseFile, const QString& folder, const QString& alias,
                           const QDateTime& when);

// Whether the engine finds the file damaged: its quick check fails or names problems.
// Reads through a connection of its own, which it closes.
bool SqliteFileDamaged(const QString& databaseFile);

// Builds a sound file beside a damaged one: every table as it was defined, with every row
// that can still be read (a damaged page is stepped over, the rows after it are read
// again), then the indexes made afresh, the triggers and views; then it takes the damaged
// file's place, with its mode and group, and the damaged file's log goes with it. Every
// connection of this process to the file must be closed first. Throws DbError when not
// even the list of tables can be read; the file then stays as it was.
QList<SalvagedTable> RemakeSqliteFile(const QString& databaseFile);

// In plain Dutch for the school: where the files as they were are kept, what was repaired
// and what could not be saved.
QString SalvageText(const SalvageOutcome& outcome);

} // namespace vnt::assistant
