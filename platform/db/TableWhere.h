#pragma once

#include "platform/db/Table.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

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
