#pragma once

#include "platform/db/Export.h"

#include "platform/db/DbError.h"

#include <QString>
#include <cstdint>
#include <memory>

VNT_DB_API_BEGIN
namespace vnt::db {

class Database;

// How a cursor holds its table: shared with other programs, or to itself.
enum class OpenMode { Shared, Exclusive };

// A cursor's hold on its table, taken at open and dropped at close. Row locks are taken
// while a row is edited or deleted.
class TableLock {
public:
    virtual ~TableLock() = default;
    // Throws DbError(RecordLocked) when another user holds the row.
    virtual void lockRow(std::int64_t rowKey) = 0;
    virtual void unlockRow(std::int64_t rowKey) = 0;
    // True when another user holds the row (the test before a record is edited).
    virtual bool isRowLockedByOther(std::int64_t rowKey) const = 0;
};

// Coordinates opens and row edits between sessions, programs and computers. A session
// asks its lock manager at every open; the manager throws DbError(TableInUse) when the
// table cannot be had in that mode.
class LockManager {
public:
    virtual ~LockManager() = default;
    virtual std::unique_ptr<TableLock> openTable(Database& database, const QString& table,
                                                 OpenMode mode) = 0;
    // Raises a counter (Database::drawNumbers) while the table is held to this program and
    // returns the first number drawn; throws DbError(TableInUse) while another holds it.
    // Holds the table exclusively around the raise; a manager may fold the hold into the
    // raise's own statement.
    virtual int drawNumbers(Database& database, const QString& table, const QString& field,
                            int count);
};

// The refusal of an open while another holder has the table (number 11013), and of an
// edit of a row another holder is editing.
DbError tableInUseError(const QString& table);
DbError recordLockedError(const QString& table);

// Grants every open and every row: the behaviour of a single user on one computer.
class UncoordinatedLockManager final : public LockManager {
public:
    std::unique_ptr<TableLock> openTable(Database& database, const QString& table,
                                         OpenMode mode) override;
};

} // namespace vnt::db
VNT_DB_API_END
