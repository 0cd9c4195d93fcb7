#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace vnt::plugin {

// Runs the body of MakeForm so that no exception ever crosses into the host. A failure
// (a table that cannot be opened, a broken installation) is written to the log with the
// plug-in's name and the call returns without a results row; the pupil program sees that
// no row was written and tells the child that nothing changed. Returns whether the body
// ended normally.
bool RunPluginCall(const QString& pluginName, const std::function<void()>& body) noexcept;

// A failure as the log says it: a database error's message and detail, else its text.
QString FailureReason(const std::exception& e);

} // namespace vnt::plugin
