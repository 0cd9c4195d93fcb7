#pragma once

#include "platform/db/Export.h"

#include <QtGlobal>

VNT_DB_API_BEGIN

namespace vnt::db {

class Database;

// Writes that count together or not at all, on the one connection of a database: every
// post of its cursors between the begin and commit() is kept by the commit, and none when
// the transaction is left without it (an error, or the program ends). On SQLite the begin
// takes the write lock at once, waiting the busy time-out for it, so that the work cannot
// fail half-way on another program's write. Row locks of the cursors are no part of it.
class WriteTransaction {
public:
    // Throws DbError when the transaction cannot be begun.
    explicit WriteTransaction(Database& database);
    // Rolls back unless committed.
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Keeps the writes; throws DbError when the commit fails (then nothing was kept) or the
    // connection it was begun on is gone.
    void commit();

private:
    Database& database_;
    quint64 connection_;
    bool open_ = false;
};

} // namespace vnt::db

VNT_DB_API_END
