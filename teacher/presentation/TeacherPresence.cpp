#include "teacher/presentation/TeacherPresence.h"

#include "teacher/presentation/TeacherNames.h"

namespace vnt::teacher {

TeacherPresence::TeacherPresence(QObject* parent) : QObject(parent) {
    // Other codes are ignored.
    connect(&announcement_, &PresenceAnnouncement::messageReceived, this, [this](int code) {
        if (code == kRestoreMessage)
            emit restoreRequested();
    });
}

bool TeacherPresence::claim() {
    if (!lock_.tryAcquire(kTeacherCopyLockName)) {
        // A copy between its lock and its window has nobody to raise yet; this start
        // simply ends.
        Presence::send(kTeacherTitle, kRestoreMessage);
        return false;
    }
    announcement_.announce(kTeacherTitle);
    return true;
}

void TeacherPresence::release() {
    announcement_.withdraw();
    lock_.release();
}

} // namespace vnt::teacher
