#pragma once

#include "bench/school/LargeSchool.h"

#include <QString>

// The command line the benchmarks that make their own school share.
namespace vnt::bench {

// --rows-per-pupil=N from the program's arguments, else the default.
int RowsPerPupilArgument(int fallback = 750);
// --runs=N (at least 1) from the program's arguments, else the default.
int RunsArgument(int fallback);

// --server=HOST[:PORT] or --user=USER into the server's settings; false for any other
// argument.
bool ReadServerArgument(const QString& argument, db::RemoteSettings& server);

// MakeLargeSchool, after a line that says what it fills: filling takes a while.
LargeSchool MakeLargeSchoolSaying(const LargeSchoolOptions& options);

} // namespace vnt::bench
