#pragma once

#include <exception>

namespace vnt::db {

// Shows why a change through a bound control was refused (a record event, a lock, a
// value of the wrong type) in an error box, as the forms show the engine's errors.
void reportRefusal(const std::exception& error);

// Runs a change of the cursor for a control; a refusal is reported and gives false.
template <typename F> bool tryChange(F&& change) {
    try {
        change();
        return true;
    } catch (const std::exception& error) {
        reportRefusal(error);
        return false;
    }
}

} // namespace vnt::db
