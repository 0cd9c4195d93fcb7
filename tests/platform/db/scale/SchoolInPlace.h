#pragma once

#include "bench/school/LargeSchool.h"
#include "tests/platform/db/DbTestEnv.h"

namespace vnt::test {

// The school maker's options for a school in a test's place: folders below its root, or on
// PostgreSQL the test's product database and a central database made beside it.
inline bench::LargeSchoolOptions SchoolInPlace(ThrowAwayDatabases& place, db::Session& session,
                                               db::Database& product) {
    bench::LargeSchoolOptions options;
    options.root = place.root() + "/school";
    if (place.engine() == DbEngine::Postgres) {
        options.server = true;
        options.serverSettings = postgresSettings();
        options.productName = product.remoteName();
        options.centralName = place.make(session, "CDBZAXO").remoteName();
    }
    return options;
}

} // namespace vnt::test
