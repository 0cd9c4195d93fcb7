/*
 * Shows a caught exception to the user: a DbError goes to reportDbError, any other puts its what()
 * text in an error box.
 */
#include "platform/dbwidgets/DbFailure.h"

#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"

#include <QString>

namespace vnt::db {

void reportRefusal(const std::exception& error) {
    if (const auto* dbError = dynamic_cast<const DbError*>(&error)) {
        reportDbError(*dbError);
        return;
    }
    prompter().message({QString::fromUtf8(error.what()), {}, MessageKind::Error, Button::Ok});
}

} // namespace vnt::db
