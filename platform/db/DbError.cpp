#include "platform/db/DbError.h"

namespace vnt::db {

namespace {
std::string fullText(const QString& message, const QString& detail) {
    if (detail.isEmpty())
        return message.toStdString();
    return (message + QStringLiteral(" (") + detail + QStringLiteral(")")).toStdString();
}
} // namespace

DbError::DbError(Code code, const QString& message, const QString& detail)
    : std::runtime_error(fullText(message, detail)), code_(code), message_(message),
      detail_(detail) {
}

} // namespace vnt::db
