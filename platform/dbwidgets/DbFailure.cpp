#include "platform/dbwidgets/DbFailure.h"

#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"

#include <QString>

namespace vnt::db {

void reportRefusal(const std::exception& error) {
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    const QString text = dbError ? dbError->message() : QString::fromUtf8(error.what());
    prompter().message({text, {}, MessageKind::Error, Button::Ok});
}

} // namespace vnt::db
