#pragma once

#include "platform/presence/Presence.h"

#include <QObject>

namespace vnt::pupil {

// One copy of the pupil program per user. The first copy holds the named lock for its
// whole life and announces itself under the pupil title; a second start asks the running
// copy to show itself and then ends without a word.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);

    // True when this is the only copy: the lock is held and the title announced. False
    // when another copy runs; it has then been asked to show and raise its window.
    bool claim();
    bool isOwner() const { return lock_.isHeld(); }
    // Withdraws the title and lets go of the lock, e.g. before the teacher program starts.
    void release();

signals:
    // Another start asked this copy to show and raise its window.
    void restoreRequested();
    // The e-mail run asked to advance the progress bar.
    void progressRequested();

private:
    void onMessage(int code);

    NamedLock lock_;
    PresenceAnnouncement announcement_;
};

} // namespace vnt::pupil
