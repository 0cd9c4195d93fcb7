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
    const std::unique_ptr<db::Table> images =
        db::openTable(session_, kProductAlias, tables::images,
                      db::OpenOptions()
                          .forReading()
                          .byFields(FieldOrder({fields::images::Name}))
                          .inRange({name}, {name}));
    images->first();
    if (images->eof())
        return std::nullopt;
    return images->fieldByName(fields::images::Figuur).asBlob();
}

} // namespace vnt::money
