/*
 * A named lock decides which copy may announce the title; a later copy sends the restore message
 * to that title, and the announcing copy turns it into restoreRequested().
 */
#include "tools/cdb/core/CdbSingleCopy.h"

#include "tools/cdb/core/CdbProgram.h"

namespace vnt::cdb {

CdbSingleCopy::CdbSingleCopy(QObject* parent) : QObject(parent) {
    connect(&announcement_, &PresenceAnnouncement::messageReceived, this, [this](int code) {
        if (code == kCdbRestoreMessage)
            emit restoreRequested();
    });
}

bool CdbSingleCopy::claim() {
    if (!lock_.tryAcquire(kCdbCopyLockName)) {
        Presence::send(kCdbTitle, kCdbRestoreMessage);
        return false;
    }
    announcement_.announce(kCdbTitle);
    return true;
}

} // namespace vnt::cdb
