#pragma once

#include "platform/db/Export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

VNT_DB_API_BEGIN
namespace vnt::db {

// The field types of the tables. Dates, times and date-times are values of the day, of
// the time of day and both; memo is text of any length, graphic a picture blob.
enum class FieldType {
    Integer,
    SmallInt,
    AutoInc,
    Boolean,
    Float,
    String,
    Memo,
    Blob,
    Graphic,
    Date,
    Time,
    DateTime,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0; // strings: the most characters kept
    bool required = false;
    QVariant defaultValue; // invalid: no default
};

// An index is an order and a key for look-ups, never a uniqueness constraint.
struct IndexDef {
    QString name;
    QStringList fields;
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    const FieldDef* field(const QString& fieldName) const;
    const IndexDef* index(const QString& indexName) const;
};

bool isStringType(FieldType type);
bool isIntegerType(FieldType type);

// Shorthands for writing table definitions as data.
inline FieldDef intField(const QString& name, QVariant def = {}) {
    return {name, FieldType::Integer, 0, false, def};
}
inline FieldDef smallField(const QString& name, QVariant def = {}) {
    return {name, FieldType::SmallInt, 0, false, def};
}
inline FieldDef boolField(const QString& name, QVariant def = {}) {
    return {name, FieldType::Boolean, 0, false, def};
}
inline FieldDef strField(const QString& name, int size, QVariant def = {}) {
    return {name, FieldType::String, size, false, def};
}
inline FieldDef typedField(const QString& name, FieldType type) {
    return {name, type, 0, false, {}};
}

} // namespace vnt::db
VNT_DB_API_END
