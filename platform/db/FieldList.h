#pragma once

#include <QString>
#include <QStringList>

namespace vnt::db {

// The names of a "Field1;Field2" list, trimmed, without empty parts.
QStringList splitFieldList(const QString& list);

} // namespace vnt::db
