/*
 * Brackets a plug-in call: settings and database location first, pending deletions last.
 */
#include "plugins/frame/PluginCall.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"

#include <QCoreApplication>
#include <QEvent>

namespace vnt::plugin {

void BeginPluginCall(db::Session& session, const QString& centralAlias) {
    InitMisc();
    ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Plugin(centralAlias)));
}

void EndPluginCall() {
    // A null receiver covers every object, so the deletions need not wait for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vnt::plugin
