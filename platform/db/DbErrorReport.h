#pragma once

#include "platform/db/DbError.h"

namespace vnt::db {

// Tells the user a database error in an error box through the prompter: the Dutch message,
// and under it what the engine said, when it said anything. Every program uses this at
// its boundaries (start-up, a click, a window event), so all of them say it the same way.
void reportDbError(const DbError& error);

// Runs an action at such a boundary: a database error is told to the user and gives
// false; the program goes on.
template <typename F> bool reportingDbErrors(F&& action) {
    try {
        action();
        return true;
    } catch (const DbError& error) {
        reportDbError(error);
        return false;
    }
}

} // namespace vnt::db
