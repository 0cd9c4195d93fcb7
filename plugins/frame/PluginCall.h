#pragma once

#include <QString>

namespace vnt {
namespace db {
class Session;
}

namespace plugin {

// What every MakeForm body does first: read the program's settings (the plug-in has its
// own copies of them) and bind the plug-in's own database session by the location rule,
// below the pupil program's folder. centralAlias is the plug-in's name for the pupils
// database.
void BeginPluginCall(db::Session& session, const QString& centralAlias);

// And last, once its windows are gone: what they handed to deleteLater (cell timers among
// them) is deleted while the plug-in's code is still mapped, before the host unloads it.
void EndPluginCall();

} // namespace plugin
} // namespace vnt
