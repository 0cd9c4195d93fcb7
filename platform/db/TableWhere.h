#pragma once

#include "platform/db/Export.h"

#include "platform/db/Table.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

VNT_DB_API_BEGIN
namespace vnt::db {

// The conditions of the view, as bound SQL and as a client-side test.
struct Table::Where {
    QString sql;
    QVariantList values;
    QList<std::function<bool(const Row&)>> tests;

    void add(const QString& condition) {
        sql += sql.isEmpty() ? condition : QStringLiteral(" AND ") + condition;
    }
};

} // namespace vnt::db
VNT_DB_API_END
