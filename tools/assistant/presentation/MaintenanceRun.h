#pragma once

#include "tools/assistant/presentation/Salvage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
}

namespace vnt::assistant {

class ProgressSink;

struct RunOptions {
    bool trimResults = true;
    int keep = 40;         // results kept per pupil; at most 50, at least 1 when trimming
    QString backupFolder;  // where the copy of the product database goes
    QDateTime startedAt;   // names the copy
    int lockWaitMs = 5000; // how long a statement waits for another program's lock
};

// One run of the assistant over the product database (and the central pupils, read to
// know whom to trim), in the order that keeps every row that is not meant to go:
//   a copy of the product database, then every table but gp checked, re-indexed and
//   optimised, then every pupil's personal sums emptied and, when trimming, each pupil
//   of the central database trimmed to its newest results, then the tables once more.
// A local database file the engine cannot copy, or whose check finds it damaged, is
// first copied as it is beside the other copies, then remade: every row still readable
// carried into a sound file with its indexes made afresh (see Salvage.h); salvage() says
// what was saved. A server database the engine cannot copy stops the run.
// A DbError stops the run where it is: what was done stays done, the status keeps its
// last text, and the caller tells the error.
class MaintenanceRun {
public:
    MaintenanceRun(db::Session& session, const RunOptions& options, ProgressSink& sink);

    void run();

    // The steps, also on their own.
    QString backUp();
    void repairAndOptimise();
    void clearAndTrim();

    // The product tables the run repairs and optimises: every table the engine lists but gp.
    QStringList tablesToOptimise();

    // What was done with a damaged database file; nothing happened when it was sound.
    const SalvageOutcome& salvage() const { return salvage_; }

private:
    QString productFile();
    // Copies the damaged file as it is (once) and remakes it.
    void remakeDamagedFile();

    db::Session& session_;
    RunOptions options_;
    ProgressSink& sink_;
    bool damaged_ = false; // the engine could not copy the file: it is damaged
    SalvageOutcome salvage_;
};

} // namespace vnt::assistant
