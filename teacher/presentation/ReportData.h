#pragma once

#include "teacher/presentation/AutomationOverview.h"
#include "teacher/presentation/TextReport.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// The groups and pupils both report windows list, read from the central database; the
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

// The overview's settings of a pupil, per module in panel order; false without a record.
bool ReadOverviewSettings(db::Session& session, int pupilNo, QList<PupilModuleSettings>& settings);

// Everything the written report of a group needs (pupilNo 0), or of one pupil of it.
ReportSnapshot ReadReportSnapshot(db::Session& session, const QString& mainDir,
                                  const GroupItem& group, const QDate& today, int pupilNo = 0);

} // namespace vnt::teacher
