#pragma once

#include "common/report/presentation/TextReport.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::report {

// The groups and pupils the report windows list, read from the central database; the
// pupils of a group are those with a settings record in the product database.
struct GroupItem {
    int pupilMapNo = 0;
    QString name;
};
struct PupilItem {
    int pupilNo = 0;
    QString firstName;
    QString fullName;
};

QList<GroupItem> ReadGroups(db::Session& session);
QList<PupilItem> ReadGroupPupils(db::Session& session, int pupilMapNo);
// FirstName InBetween LastName, or FirstName LastName without an in-between.
QString FullNameOf(const QString& first, const QString& inBetween, const QString& last);

// Everything the written report of a group needs (pupilNo 0), or of one pupil of it.
ReportSnapshot ReadReportSnapshot(db::Session& session, const QString& mainDir,
                                  const GroupItem& group, const QDate& today, int pupilNo = 0);

} // namespace vnt::report
