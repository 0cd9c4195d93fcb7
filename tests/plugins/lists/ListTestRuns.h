#pragma once

// What the tests of the list games share: a store that records what the end of a run
// writes, what a recording view keeps of the frame, and the settings of a run.
#include "plugins/lists/core/ListSession.h"

#include <QMap>
#include <optional>

namespace vnt::test {

inline const QChar kEnter(13);

class RecordingStore final : public lists::ListStore {
public:
    std::optional<lists::ListOutcome> written;
    QString failure;
    int writes = 0;
    QString write(const lists::ListOutcome& outcome) override {
        ++writes;
        if (failure.isEmpty())
            written = outcome;
        return failure;
    }
};

// What both views record of the frame.
struct FrameRecord {
    QStringList balloons;
    QMap<int, TColor> score;
    bool closed = false;
    int hardestShown = 0;
};

inline lists::ListSettings settingsFor(QStringList items, int itemCount, int skip = 2,
                                       int denkTijd = 10) {
    lists::ListSettings s;
    s.screen = 4;
    s.items = std::move(items);
    s.itemCount = itemCount;
    s.percCorrect = 60;
    s.skipWordCount = skip;
    s.denkTijd = denkTijd;
    s.showTimer = true;
    s.firstName = "Anna";
    s.header = "{h}Ontbrekend deel - 2-3-2026";
    return s;
}

} // namespace vnt::test
