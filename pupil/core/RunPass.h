#pragma once

#include "pupil/core/RouteRecords.h"

#include <QString>
#include <optional>

namespace vnt {

// What a plug-in call left behind for the pupil's route.
enum class PluginRunOutcome {
    Apply,           // the call wrote a new results row: apply the level rules to it
    NothingHappened, // no new row: tell the child, change nothing, end the click
};

// The info-cell text for a call that wrote no results row.
extern const QString NothingHappenedText;

// Compares the pupil's newest ResultNo before the call (none when the pupil had no rows)
// with the newest row after it, so the rules never judge an older turn again.
PluginRunOutcome decidePluginRunOutcome(std::optional<int> newestResultNoBefore,
                                        const std::optional<ResultRow>& newestAfter);

// At most this many test passes run in one click.
inline constexpr int MaxTestPassesPerClick = 4;

// The pass counting of one click on "Oefenen.": practice and repeat run one pass, a test
// runs pass after pass while the Status stays "Toetsen", up to four.
class ClickPasses {
public:
    // A pass is about to load its plug-in; counted when the Status is "Toetsen".
    void passStarts(const QString& status);
    // The stop flag: no further pass.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }
    int testPasses() const { return testPasses_; }
    // After a pass, with the Status as the pass left it and whether the map is finished
    // now (the settings record's Tag): a finished map ends the click, even in a test.
    bool anotherPass(const QString& status, bool mapFinished) const;

private:
    int testPasses_ = 0;
    bool stopped_ = false;
};

} // namespace vnt
