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
#define VNT_ADD_FIELD(table, name) named.append({QStringLiteral(#table), QStringLiteral(#name)});
#define VNT_PSETTINGS(name) VNT_ADD_FIELD(psettings, name)
#define VNT_EXER(name) VNT_ADD_FIELD(exer, name)
#define VNT_RESULTS(name) VNT_ADD_FIELD(results, name)
#define VNT_PUPILS(name) VNT_ADD_FIELD(pupils, name)
#define VNT_LISTS(name) VNT_ADD_FIELD(lists, name)
    VNT_PSETTINGS_FIELDS(VNT_PSETTINGS)
    VNT_EXER_FIELDS(VNT_EXER)
    VNT_RESULTS_FIELDS(VNT_RESULTS)
    VNT_PUPILS_FIELDS(VNT_PUPILS)
    VNT_LISTS_FIELDS(VNT_LISTS)
#undef VNT_LISTS
#undef VNT_PUPILS
#undef VNT_RESULTS
#undef VNT_EXER
#undef VNT_PSETTINGS
#undef VNT_ADD_FIELD
    return named;
}

} // namespace vnt
