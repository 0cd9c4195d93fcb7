/*
 * Looks up fields and indexes by scanning a table definition's lists for the first name equal but
 * for case.
 */
#include "platform/db/Schema.h"

namespace vnt::db {

// The result points into the list itself, so it must not outlive the definition or a change to its
// fields.
const FieldDef* TableDef::field(const QString& fieldName) const {
    for (const FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const IndexDef* TableDef::index(const QString& indexName) const {
    for (const IndexDef& i : indexes)
        if (i.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

bool isStringType(FieldType type) {
    return type == FieldType::String || type == FieldType::Memo;
}

// Boolean does not count as an integer here.
bool isIntegerType(FieldType type) {
    return type == FieldType::Integer || type == FieldType::SmallInt || type == FieldType::AutoInc;
}

} // namespace vnt::db
