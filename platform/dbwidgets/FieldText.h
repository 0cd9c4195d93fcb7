#pragma once

#include "platform/db/Schema.h"

#include <QString>
#include <QVariant>

namespace vnt::db {

// How a field's value reads in a grid, a bound edit or an export, in the Dutch forms
// the teachers know: dates as 5-3-2024, decimals with a comma, Booleans True/False.
// NULL reads as an empty text.
QString fieldDisplayText(FieldType type, const QVariant& value);

// The value a typed text stands for; an empty text is NULL. Throws DbError with a Dutch
// message when the text is not a value of the field's type.
QVariant fieldValueFromText(FieldType type, const QString& text, const QString& fieldName);

} // namespace vnt::db
