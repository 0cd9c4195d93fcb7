#pragma once

#include "platform/db/Export.h"

#include "platform/db/FilterExpression.h"

#include <QList>
#include <QString>
#include <QStringList>

VNT_DB_API_BEGIN
namespace vnt::db {

class Database;

// Upkeep of a database as a maintenance program needs it. Table names are looked up in
// the database's own table list (without regard to case, with or without ".dat") and
// quoted by the dialect; conditions are bound, never pasted into the statement.

// The tables of the database by their stored names, sorted.
QStringList listTables(Database& database);

// How deep a check goes. Full compares every index with its table as well (slow on a large
// table); Pages checks the table's pages and rows only, enough when the indexes are made
// afresh next.
enum class CheckDepth { Full, Pages };

// The problems the engine finds in a table; empty when the table is sound. Throws
// DbError(TableMissing) for a table the database does not have.
QStringList checkTable(Database& database, const QString& table,
                       CheckDepth depth = CheckDepth::Full);

// Makes the indexes of a table afresh from its rows (REINDEX).
void repairTable(Database& database, const QString& table);

// Compacts the whole database and refreshes the planner's statistics: VACUUM on SQLite,
// VACUUM ANALYZE on PostgreSQL. No table may be in an edit while it runs.
void optimiseDatabase(Database& database);

// Refreshes one table's statistics; on PostgreSQL it also gives the space of deleted rows
// back (VACUUM ANALYZE of that table), on SQLite that takes compactFile(). Runs outside any
// transaction.
void optimiseTable(Database& database, const QString& table);

// Gives the space of deleted rows back to the disk: one VACUUM of the SQLite file. On
// PostgreSQL optimiseTable did this table by table, so nothing is left to do.
void compactFile(Database& database);

// How long a statement of this connection waits for a lock another program holds before
// it fails with DbError(TableInUse): SQLite's busy time-out, PostgreSQL's lock_timeout.
// A maintenance run that meets a reader never hangs, and never waits long.
void boundLockWaits(Database& database, int milliseconds);

// Deletes every row that meets all conditions and returns how many went. The condition
// is the filter grammar of the forms ("PupilNo = 12 and Name = 'O''Brien'"); an empty
// condition is refused, so that a slip never empties a table.
int deleteRows(Database& database, const QString& table, const QString& condition);
int deleteRows(Database& database, const QString& table, const QList<FilterCondition>& conditions);

// Deletes the first count rows that meet the conditions in the order of the given fields
// (the row key breaks ties, so rows of equal order go in the order they were added);
// returns how many went.
int deleteFirstRows(Database& database, const QString& table, const QString& condition,
                    const QStringList& orderFields, int count);

// Keeps only the last `keep` rows that meet the condition in the order of the given fields
// (the row key breaks ties): counting and deleting run in one transaction, so either every
// row that should go is gone or, after an error, every row is still there. Returns how
// many went.
int keepLastRows(Database& database, const QString& table, const QString& condition,
                 const QStringList& orderFields, int keep);

} // namespace vnt::db
VNT_DB_API_END
