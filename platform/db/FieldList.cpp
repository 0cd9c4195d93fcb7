#include "platform/db/FieldList.h"

namespace vnt::db {

QStringList splitFieldList(const QString& list) {
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return names;
}

} // namespace vnt::db
