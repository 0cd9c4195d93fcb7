/*
 * Fetches a picture's bytes from the images table by its name, one record for each call and
 * without a cache.
 */
#include "plugins/money/core/MoneyFigures.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::money {

DbFigures::DbFigures(db::Session& session) : session_(session) {
}

DbFigures::~DbFigures() = default;

std::optional<QByteArray> DbFigures::figure(const QString& name) {
    const std::unique_ptr<db::Table> image =
        db::readRecord(session_, kProductAlias, tables::images, fields::images::Name, {name});
    // A missing row gives nullopt, which differs from a row whose picture field is empty.
    if (!image)
        return std::nullopt;
    return image->fieldByName(fields::images::Figuur).asBlob();
}

} // namespace vnt::money
