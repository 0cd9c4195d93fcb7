#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace vnt {
class MailLibrary;
namespace db {
class Session;
} // namespace db
} // namespace vnt

// The post office: when the pupil program closes on the computer marked as such, each
// group whose report is due gets its text report by e-mail.
namespace vnt::pupil {

// vnt.ini [UseAsPostOffice], the key of this computer: not 0 is true; missing is false.
bool IsPostOffice(const QString& vntIniPath, const QString& computerName);

// Sunday 1 to Saturday 7.
int WeekdayNumber(const QDate& date);
// Whole days since the last report; 3650 when there was none.
int DaysSinceLastReport(const QDateTime& lastSent, const QDateTime& now);

struct GroupMailPlan {
    int frequency = 0;
    int period = 0; // 1 days, 2 weeks, 3 months; 4 Sunday to 10 Saturday
    int days = 0;   // DaysSinceLastReport
    bool hasPupils = false;
};
// Whether the group's report is due today (the address is checked apart).
bool IsGroupReportDue(const GroupMailPlan& plan, const QDate& today);

QString ReportMailSubject(const QString& groupName);
// The mail's HTML: the report's RTF converted, framed and its table markers made tags.
QString ReportMailHtml(const QByteArray& rtf);

struct PostOfficeOutcome {
    int groups = 0;     // groups walked
    int sent = 0;       // reports the server took
    QStringList errors; // one line per group that was due but not sent
};

// Walks every group; a due group gets its report, and its LastSentVNT becomes now only
// when the server took it, so a group not sent is tried again at the next close. progress
// is called after each group. The library must be bound.
PostOfficeOutcome RunPostOffice(db::Session& session, const QString& mainDir, const QDateTime& now,
                                const MailLibrary& library, const QString& mailIniPath,
                                const std::function<void()>& progress = {});

// The run with the mail library of the program folder and the mail settings of the central
// tool's folder: one line for each failure, none when all went well.
QStringList MailDueReports(db::Session& session, const QString& mainDir, const QDateTime& now,
                           const std::function<void()>& progress = {});

// The pupil program's argument that makes it the post office's round and nothing else.
inline constexpr const char* kPostOfficeArgument = "--post-office";

// What the pupil program does when it closes: nothing unless vnt.ini marks this computer as
// the post office; else it starts the program of the folder again as the post office's round,
// which outlives the window, so the child's window goes at once however slow the mail server
// is. False (and a line in the log) when the round could not be started.
bool HandOverPostOfficeRound(const QString& mainDir, const QString& computerName);

// The round itself, in its own process: one round at a time per user; each failure goes to
// the log and to the central action log, which the teacher program tells at its next start.
// The number of failures.
int RunPostOfficeRound(db::Session& session, const QString& mainDir, const QString& computerName,
                       const QDateTime& now);

} // namespace vnt::pupil
