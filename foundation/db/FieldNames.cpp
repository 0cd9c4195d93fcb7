/*
 * Expands the name lists of the header into lists that can be walked at run time. Each function
 * defines a small macro, runs it over a list and undefines it, so a name added to a list appears
 * here by itself.
 */
#include "foundation/db/FieldNames.h"

namespace vnt {

QStringList NamedTables() {
    QStringList names;
#define VNT_ADD_TABLE(name) names << QStringLiteral(#name);
    VNT_TABLE_NAMES(VNT_ADD_TABLE)
#undef VNT_ADD_TABLE
    return names;
}

QList<NamedField> NamedFields() {
    QList<NamedField> named;
#define VNT_ADD_TABLE_FIELDS(table, list)                                                          \
    {                                                                                              \
        const QString tableName = QStringLiteral(#table);                                          \
        list(VNT_ADD_NAMED)                                                                        \
    }
// May follow the macro that uses it, since expansion happens only at VNT_FIELD_LISTS below.
#define VNT_ADD_NAMED(name) named.append({tableName, QStringLiteral(#name)});
    VNT_FIELD_LISTS(VNT_ADD_TABLE_FIELDS)
#undef VNT_ADD_NAMED
#undef VNT_ADD_TABLE_FIELDS
    return named;
}

QList<NamedField> NamedIndexes() {
    QList<NamedField> named;
// The constant's name is dropped; only the stored name can be compared with a schema.
#define VNT_ADD_INDEX(table, name, stored)                                                         \
    named.append({QStringLiteral(#table), QStringLiteral(stored)});
    VNT_INDEX_NAMES(VNT_ADD_INDEX)
#undef VNT_ADD_INDEX
    return named;
}

QString FieldOrder(std::initializer_list<QLatin1StringView> fields) {
    QStringList names;
    for (QLatin1StringView field : fields)
        names << QString(field);
    // One field gives no separator, no fields an empty text.
    return names.join(QLatin1Char(';'));
}

} // namespace vnt
