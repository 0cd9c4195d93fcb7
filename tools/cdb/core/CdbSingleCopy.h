#pragma once

#include "platform/presence/Presence.h"

#include <QObject>

namespace vnt::cdb {

// One copy of the central tool per user: the first copy holds the named lock and is
// present under the tool's title; a second start asks it to show itself and ends.
class CdbSingleCopy : public QObject {
    Q_OBJECT
public:
    explicit CdbSingleCopy(QObject* parent = nullptr);

    // True for the only copy. False when another copy runs; it has been asked to show.
    bool claim();

signals:
    void restoreRequested();

private:
    NamedLock lock_;
    PresenceAnnouncement announcement_;
};

} // namespace vnt::cdb
