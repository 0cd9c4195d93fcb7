#include "platform/db/Session.h"

namespace vnt::db {

// Linked into each module: a plug-in's default session is its own, not the program's.
Session& defaultSession() {
    static Session session;
    return session;
}

} // namespace vnt::db
