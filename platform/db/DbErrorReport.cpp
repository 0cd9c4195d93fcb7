/*
 * Joins an error's message and engine detail on separate lines and shows them through the
 * prompter.
 */
#include "platform/db/DbErrorReport.h"

#include "platform/core/Prompter.h"

namespace vnt::db {

void reportDbError(const DbError& error) {
    QString text = error.message();
    if (!error.detail().isEmpty())
        text += QLatin1Char('\n') + error.detail();
    prompter().message({text, {}, MessageKind::Error, Button::Ok});
}

} // namespace vnt::db
