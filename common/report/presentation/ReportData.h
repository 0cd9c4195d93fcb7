#pragma once

#include "common/report/presentation/TextReport.h"

#include <QDate>
#include <QList>
#include <QSet>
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
// The numbers of a group's pupils, in one statement.
QList<int> GroupPupilNos(db::Session& session, int pupilMapNo);
// Those of the pupils that have a settings record in the product database, read in one
// statement.
QSet<int> PupilsWithSettings(db::Session& session, const QList<int>& pupilNos);
// Whether pupils have a settings record, for a filter on a list of pupils. The list's rows
// come from the central database, whose connection is busy while the list is read, so the
// group is read beforehand (readGroup: its pupils, then their settings in one statement);
// a pupil of another group is asked of the product database alone.
class SettingsRecordProbe {
public:
    explicit SettingsRecordProbe(db::Session& session) : session_(session) {}
    void readGroup(int pupilMapNo);
    bool has(int pupilMapNo, int pupilNo);
    // The group read last; -1 before.
    int group() const { return group_; }

private:
    db::Session& session_;
    int group_ = -1;
    QSet<int> withSettings_;
};

// FirstName InBetween LastName, or FirstName LastName without an in-between.
QString FullNameOf(const QString& first, const QString& inBetween, const QString& last);

// Everything the written report of a group needs (pupilNo 0), or of one pupil of it.
ReportSnapshot ReadReportSnapshot(db::Session& session, const QString& mainDir,
                                  const GroupItem& group, const QDate& today, int pupilNo = 0);

} // namespace vnt::report
