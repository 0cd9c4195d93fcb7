#include "pupil/presentation/SingleInstance.h"

#include "pupil/presentation/PupilProgram.h"

namespace vnt::pupil {

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {
    connect(&announcement_, &PresenceAnnouncement::messageReceived, this,
            &SingleInstance::onMessage);
}

bool SingleInstance::claim() {
    if (!lock_.tryAcquire(kPupilCopyLockName)) {
        // The running copy may be between its lock and its announcement, or have no
        // window yet; then there is nobody to raise and this start simply ends.
        Presence::send(kPupilTitle, kRestoreMessage);
        return false;
    }
    // A stale announcement of a copy that crashed is replaced; a live one cannot exist
    // while we hold the lock.
    announcement_.announce(kPupilTitle);
    return true;
}

void SingleInstance::release() {
    announcement_.withdraw();
    lock_.release();
}

void SingleInstance::onMessage(int code) {
    if (code == kRestoreMessage)
        emit restoreRequested();
    else if (code == kAdvanceProgressMessage)
        emit progressRequested();
}

} // namespace vnt::pupil
