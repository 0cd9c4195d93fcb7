/*
 * Mails each group of pupils its progress report when one is due, on the computer that vnt.ini
 * names as post office. One entry point starts the program again, detached, with the post office
 * argument; the other does a round itself under a lock file, loads the mail library and walks the
 * groups. The date a group was last sent drives the schedule and is written only after a
 * successful send, so a group whose mail fails stays due. Failures travel upwards as lines of text
 * and are logged and recorded at the end of the round.
 */
#include "pupil/presentation/ReportMail.h"

#include "common/report/presentation/PostOfficeLog.h"
#include "common/report/presentation/ReportData.h"
#include "common/report/presentation/TextReport.h"
#include "foundation/Kesu.h"
#include "foundation/MakeRtf.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "platform/ini/MemIniFile.h"
#include "platform/mail/MailMessage.h"
#include "platform/os/MailLibrary.h"
#include "platform/presence/Presence.h"

#include <QDebug>
#include <QLockFile>
#include <QProcess>
#include <exception>

namespace vnt::pupil {

namespace {

// Stands in for the age of a report that was never sent, large enough to pass ordinary intervals:
// 12 periods of 30 days need only 360.
constexpr int kNeverSentDays = 3650;

// A plain copy of the columns the round needs, so the table is not held open while reports are
// built and mailed.
struct GroupRow {
    int pupilMapNo = 0;
    QString name;
    QString address;
    int frequency = 0;
    int period = 0;
    QDateTime lastSent;
};

QList<GroupRow> readMailGroups(db::Session& session) {
    namespace f = fields::pmaps;
    // The groups go out in the teacher's order, as every list of groups shows them.
    auto maps = db::openTable(session, kCentralAlias, tables::pmaps,
                              db::OpenOptions().forReading().byFields(f::OrderNo));
    QList<GroupRow> rows;
    for (maps->first(); !maps->eof(); maps->next()) {
        const db::Table& t = *maps;
        GroupRow row{t[f::PupilMapNo].asInteger(),
                     t[f::Name].asString(),
                     t[f::EMailAddress].asString().trimmed(),
                     t[f::Frequency].asInteger(),
                     t[f::Period].asInteger(),
                     QDateTime()};
        // An empty date leaves lastSent invalid, which DaysSinceLastReport later reads as never
        // sent.
        if (!t[f::LastSentVNT].isNull())
            row.lastSent = QDateTime(t[f::LastSentVNT].asDate(), QTime(0, 0));
        rows.append(row);
    }
    return rows;
}

// Marks the group sent, from the row as it is now under its lock.
void markSent(db::Session& session, int pupilMapNo, const QDateTime& now) {
    namespace f = fields::pmaps;
    auto maps = db::openTable(
        session, kCentralAlias, tables::pmaps,
        db::OpenOptions().byFields(f::PupilMapNo).inRange({pupilMapNo}, {pupilMapNo}));
    maps->first();
    // The group may have been deleted since the list was read; then there is nothing to mark.
    if (maps->eof())
        return;
    maps->edit();
    (*maps)[f::LastSentVNT].setDate(now.date());
    maps->post();
}

// The reason first: the teacher reads these lines in the action log, whose field may cut the
// end of a long group name but should keep what went wrong.
QString failureLine(const QString& reason, const QString& groupName) {
    return reason + QStringLiteral(" (") + groupName + QLatin1Char(')');
}

QString reasonOf(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

} // namespace

bool IsPostOffice(const QString& vntIniPath, const QString& computerName) {
    // The computer name is the key within the section, and a computer that is not listed reads as
    // 0, so it is no post office.
    return MemIniFile(vntIniPath).readInteger(QStringLiteral("UseAsPostOffice"), computerName, 0) !=
           0;
}

int WeekdayNumber(const QDate& date) {
    // Qt counts Monday as 1 to Sunday as 7; this gives Sunday 1, Monday 2 and Saturday 7, the
    // numbering the weekday periods build on.
    return date.dayOfWeek() % 7 + 1;
}

int DaysSinceLastReport(const QDateTime& lastSent, const QDateTime& now) {
    return lastSent.isValid() ? DayDiff(false, lastSent, now) : kNeverSentDays;
}

bool IsGroupReportDue(const GroupMailPlan& plan, const QDate& today) {
    if (plan.frequency <= 0)
        return false;
    // Periods 1, 2 and 3 count the frequency in days, weeks and months of 30 days: frequency 2
    // with period 2 is due from day 14. Other values name a weekday, offset by 3: Monday is 2, so
    // period 5 is due on Mondays. There the frequency only has to be above zero, and days > 0
    // stops a second report on the day one was sent.
    switch (plan.period) {
    case 1:
        return plan.days >= plan.frequency && plan.hasPupils;
    case 2:
        return plan.days >= plan.frequency * 7 && plan.hasPupils;
    case 3:
        return plan.days >= plan.frequency * 30 && plan.hasPupils;
    default:
        // The weekday's own report is sent without asking for pupils; one that is more
        // than a week overdue goes out whatever the day, when there is something to tell.
        return (plan.period == WeekdayNumber(today) + 3 && plan.days > 0) ||
               (plan.days > 7 && plan.hasPupils);
    }
}

QString ReportMailSubject(const QString& groupName) {
    return QStringLiteral("Rapportage Vennolt - groep ") + groupName;
}

QString ReportMailHtml(const QByteArray& rtf) {
    QStringList lines;
    RtfToHtml(QString::fromLatin1(rtf), lines);
    // The opening lines are inserted at 0 and 1 once the conversion has filled the list, so they
    // end up ahead of the whole body.
    lines.insert(0, QStringLiteral("<html>"));
    lines.insert(1, QStringLiteral("<font face=\"Arial\" size=\"2\">"));
    lines.append(QStringLiteral("</html>"));
    QString html = lines.join(QStringLiteral("\r\n"));
    const std::pair<const char*, const char*> markers[] = {
        {"[$02]", "<table>"},
        {"[$03]", "</table>"},
        {"[$0E]", "<td><font face=\"Arial\" size=\"2\">"},
        {"[$0F]", "</td>"},
        {"[$05]", "<tr>"},
        {"[$06]", "</tr>"},
    };
    // The table markers become tags only after the RTF conversion, when the text is already HTML.
    for (const auto& [marker, tag] : markers)
        html.replace(QLatin1String(marker), QLatin1String(tag));
    return html;
}

PostOfficeOutcome RunPostOffice(db::Session& session, const QString& mainDir, const QDateTime& now,
                                const MailLibrary& library, const QString& mailIniPath,
                                const std::function<void()>& progress) {
    PostOfficeOutcome outcome;
    const QList<GroupRow> groups = readMailGroups(session);
    for (const GroupRow& group : groups) {
        ++outcome.groups;
        // A group without a frequency or an address is passed over without an error, but still
        // counts in groups and still reports progress.
        if (group.frequency > 0 && !group.address.isEmpty()) {
            // Each group has its own try, so an exception while reading or mailing one becomes an
            // error line and the next group still gets its turn.
            try {
                GroupMailPlan plan{group.frequency, group.period,
                                   DaysSinceLastReport(group.lastSent, now), false};
                plan.hasPupils = !report::ReadGroupPupils(session, group.pupilMapNo).isEmpty();
                if (IsGroupReportDue(plan, now.date())) {
                    // The address is checked only once a report is due. The group is not marked
                    // sent, so the error comes back each round until the address is corrected.
                    if (!isPlainMailAddress(group.address)) {
                        outcome.errors
                            << failureLine(QStringLiteral("ongeldig e-mailadres"), group.name);
                    } else {
                        const report::ReportSnapshot snapshot = report::ReadReportSnapshot(
                            session, mainDir, {group.pupilMapNo, group.name}, now.date());
                        TMakeRTF rtf;
                        report::WriteTextReport(snapshot, rtf);
                        QString reason;
                        // Zero means the mail was accepted. Only then is the date moved on; any
                        // other result keeps the old date and puts the library's reason in the
                        // error line.
                        if (library.send(ReportMailSubject(group.name), ReportMailHtml(rtf.Rtf()),
                                         group.address, group.address, 0, mailIniPath,
                                         &reason) == 0) {
                            markSent(session, group.pupilMapNo, now);
                            ++outcome.sent;
                        } else {
                            outcome.errors
                                << failureLine(reason, group.name);
                        }
                    }
                }
            } catch (const std::exception& e) {
                outcome.errors << failureLine(reasonOf(e), group.name);
            }
        }
        if (progress)
            progress();
    }
    return outcome;
}

QStringList MailDueReports(db::Session& session, const QString& mainDir, const QDateTime& now,
                           const std::function<void()>& progress) {
    const QString path = mainDir + QLatin1Char('/') + QLatin1String(kMailLibraryFileName);
    MailLibrary library;
    int code = 0;
    QString detail;
    // Without the library no group is tried. The caller gets one line with the file name and code,
    // while the longer detail goes only to the program's log.
    if (!library.load(path, &code, &detail)) {
        qWarning().noquote() << "post office: mail library" << path << detail;
        return {
            QStringLiteral("DLL fout: %1 (%2)").arg(QLatin1String(kMailLibraryFileName)).arg(code)};
    }
    // Errors within a group are caught inside the round; this catches what falls outside it, such
    // as a failure to read the list of groups.
    try {
        return RunPostOffice(session, mainDir, now, library,
                             CentralToolFile(mainDir, QStringLiteral("mail.ini")), progress)
            .errors;
    } catch (const std::exception& e) {
        return {reasonOf(e)};
    }
}

bool HandOverPostOfficeRound(const QString& mainDir, const QString& computerName) {
    if (!IsPostOffice(mainDir + QStringLiteral("/vnt.ini"), computerName))
        return true;
    const QString program = mainDir + QStringLiteral("/vntpupil");
    // True says only that the program was started, or that this computer is no post office. The
    // detached round goes on by itself and its result does not come back here.
    if (QProcess::startDetached(program, {QLatin1String(kPostOfficeArgument)}, mainDir))
        return true;
    qWarning().noquote() << "post office: the round could not be started:" << program;
    return false;
}

int RunPostOfficeRound(db::Session& session, const QString& mainDir, const QString& computerName,
                       const QDateTime& now) {
    if (!IsPostOffice(mainDir + QStringLiteral("/vnt.ini"), computerName))
        return 0;
    // A round still busy from an earlier close sends what this one would: one is enough.
    QLockFile round(Presence::runtimeFolder() + QStringLiteral("/postoffice.lock"));
    // Zero keeps a lock from expiring by age. With Qt's default of 30 seconds, a second round
    // could take over the lock of one that is still mailing.
    round.setStaleLockTime(0);
    // A timeout of 0 gives up at once instead of waiting. The lock is released when round goes out
    // of scope, so it also covers the recording of failures below.
    if (!round.tryLock(0))
        return 0;
    const QStringList failures = MailDueReports(session, mainDir, now);
    for (const QString& failure : failures) {
        qWarning().noquote() << "post office:" << failure;
        // A failure that cannot be recorded is logged, and the remaining ones are still handled.
        try {
            report::RecordPostOfficeFailure(session, failure);
        } catch (const std::exception& e) {
            qWarning().noquote() << "post office: the failure could not be kept:" << reasonOf(e);
        }
    }
    // Zero also covers a computer that is no post office and a round that is already running.
    return int(failures.size());
}

} // namespace vnt::pupil
