#pragma once

#include "platform/presence/Presence.h"

#include <QObject>

namespace vnt::teacher {

// One copy of the teacher program per user. The first copy holds the lock "VNTNetCopy"
// for its whole life and announces itself as "Vennolt 3 leraar"; a second start asks the
// running copy to show and raise its window and ends without a window of its own.
class TeacherPresence : public QObject {
    Q_OBJECT
public:
    explicit TeacherPresence(QObject* parent = nullptr);

    // True when this is the only copy. False when another copy runs; it has then been
    // asked to show itself.
    bool claim();
    bool isOwner() const { return lock_.isHeld(); }
    // Withdraws the title and lets go of the lock, before another program is started.
    void release();

signals:
    void restoreRequested();

private:
    NamedLock lock_;
    PresenceAnnouncement announcement_;
};

} // namespace vnt::teacher
