#pragma once

#include "platform/print/PrintTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// The printed group list: each pupil of a group with the name of its exercise and map.
class GroupListRows final : public print::TPrintRows {
public:
    GroupListRows(db::Session& session, int pupilMapNo);
    QStringList labels() const override;
    int rowCount() const override { return rows_.size(); }
    QString text(int row, int column) const override { return rows_[row].value(column); }

private:
    QList<QStringList> rows_;
};

} // namespace vnt::teacher
