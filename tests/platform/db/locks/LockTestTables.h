#pragma once

#include "platform/db/Session.h"

#include <QString>

namespace vnt::test {

// The tables the lock tests work on: gp (the sentinel), NEXTNO holding 1 and results
// with rows of (Worker, Seq, Number, Filler), the first rows numbered 1 up.
void createLockTestTables(db::Database& database, int resultRows);

// The program that the tests run as other programs.
QString lockWorkerPath();

} // namespace vnt::test
