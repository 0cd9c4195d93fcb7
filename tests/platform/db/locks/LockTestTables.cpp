/*
 * Creates gp and nextno from the product's own schema and results from a definition made here, and
 * gives the worker's path, which VNT_LOCK_WORKER fixes at compile time.
 */
#include "tests/platform/db/locks/LockTestTables.h"

#include "foundation/db/VntSchema.h"

namespace vnt::test {

using namespace db;

void createLockTestTables(Database& database, int resultRows) {
    database.createTable(*FindVntTable(QStringLiteral("gp")));
    database.createTable(*FindVntTable(QStringLiteral("nextno")));
    // The counter starts at 1, so 160 draws hand out 1 to 160 and leave 161.
    database.exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));
    database.createTable(
        TableDef{QStringLiteral("results"),
                 {intField(QStringLiteral("Worker")), intField(QStringLiteral("Seq")),
                  intField(QStringLiteral("Number")), strField(QStringLiteral("Filler"), 200)},
                 {}});
    // Filler stays unset and Worker is 0, which tells these rows from the workers' own.
    for (int i = 1; i <= resultRows; ++i)
        database.exec(QStringLiteral("INSERT INTO results (\"Worker\", \"Seq\", \"Number\") "
                                     "VALUES (0, ?, ?)"),
                      {i, i});
}

QString lockWorkerPath() {
    return QStringLiteral(VNT_LOCK_WORKER);
}

} // namespace vnt::test
