#pragma once

#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/automation/core/DrillDatabase.h"
#include "plugins/automation/core/StatusList.h"

#include <QString>
#include <memory>

namespace vnt::bench {

// The drills' own name for the pupils database.
extern const QString kDrillCentralAlias;

// A practice turn of twenty sums with its work report, its status list kept.
automation::DrillOutcome PracticeTurn(int turn);

// The plug-in's call up to the end of the turn: its own session, the pupil found, the
// settings record, exercise and status list loaded, as a drill that starts.
struct DrillCall {
    DrillCall(int pupilNo, int exerciseNo);
    ~DrillCall();
    db::Database& product();

    db::Session session;
    std::unique_ptr<automation::DrillDatabase> data;
    automation::DrillSettings settings;
    automation::TStatusList statusList;
    TPList personalSums{PersonalSumsSchema};
};

} // namespace vnt::bench
