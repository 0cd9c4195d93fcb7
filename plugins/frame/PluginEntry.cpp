/*
 * Forms the boundary where a plug-in's exceptions end: the body runs under a chain of catches that
 * log the failure and turn it into a false return.
 */
#include "plugins/frame/PluginEntry.h"

#include "platform/db/DbError.h"

#include <QtDebug>
#include <exception>

namespace vnt::plugin {

QString FailureReason(const std::exception& e) {
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&e))
        return dbError->message() + QLatin1Char(' ') + dbError->detail();
    return QString::fromLocal8Bit(e.what());
}

// Being noexcept, an exception that escaped would end the whole process. The DbError catch stands
// before the general one so that its number and detail reach the log.
bool RunPluginCall(const QString& pluginName, const std::function<void()>& body) noexcept {
    try {
        body();
        return true;
    } catch (const db::DbError& e) {
        qWarning().noquote() << pluginName << "stopped: database error" << e.number() << e.message()
                             << e.detail();
    } catch (const std::exception& e) {
        qWarning().noquote() << pluginName << "stopped:" << QString::fromLocal8Bit(e.what());
    } catch (...) {
        qWarning().noquote() << pluginName << "stopped by an unknown error";
    }
    return false;
}

} // namespace vnt::plugin
