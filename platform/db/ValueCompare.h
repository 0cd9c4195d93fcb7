#pragma once

#include "platform/db/Export.h"

#include "platform/db/Schema.h"

#include <QString>
#include <QVariant>

// How the table cursor compares field values: in the order of a view, and as SQL does in
// a condition.
VNT_DB_API_BEGIN
namespace vnt::db {

// An invalid or null value: the field is NULL.
bool isNullValue(const QVariant& v);

// The order of the view: NULL before every value.
int compareOrdered(FieldType type, const QVariant& a, const QVariant& b);

// A comparison ("=", "<>", "<", ">", "<=", ">=") as SQL evaluates it, so that the client
// and the server agree on which records belong to a view.
bool comparesTrue(FieldType type, const QVariant& field, const QString& op, const QVariant& value,
                  bool ignoreCase);

} // namespace vnt::db
VNT_DB_API_END
