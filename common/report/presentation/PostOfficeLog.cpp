/*
 * Passes mail failures from one program to another through the central log table. One function
 * appends a record under a fixed program name and pupil number 0; another collects those records
 * and deletes them, and the last makes one message of the collected lines.
 */
#include "common/report/presentation/PostOfficeLog.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::report {

namespace {
// The failures belong to no pupil.
constexpr int kNoPupil = 0;
} // namespace

void RecordPostOfficeFailure(db::Session& session, const QString& line) {
    namespace f = fields::log;
    auto log = db::openTable(session, kCentralAlias, tables::log, db::OpenOptions());
    log->append();
    // Milliseconds are dropped: 14:05:09.732 is kept as 14:05:09.
    const QTime now = currentClock().now().time();
    (*log)[f::AppName].setString(QLatin1String(kPostOfficeLogName));
    (*log)[f::PupilNo].setInteger(kNoPupil);
    (*log)[f::Datum].setTime(QTime(now.hour(), now.minute(), now.second()));
    (*log)[f::Action].setString(line);
    log->post();
}

QStringList TakePostOfficeFailures(db::Session& session) {
    namespace f = fields::log;
    auto log = db::openTable(
        session, kCentralAlias, tables::log,
        db::OpenOptions().byIndex(indexes::log::ind_PupilNo).inRange({kNoPupil}, {kNoPupil}));
    QStringList lines;
    log->first();
    // The range on pupil number 0 may also hold entries of other programs; these are stepped over
    // and stay in the log.
    while (!log->eof()) {
        if ((*log)[f::AppName].asString().compare(QLatin1String(kPostOfficeLogName),
                                                  Qt::CaseInsensitive) != 0) {
            log->next();
            continue;
        }
        lines << (*log)[f::Datum].asTime().toString(QStringLiteral("HH:mm")) +
                     QStringLiteral("  ") + (*log)[f::Action].asString();
        // No next() follows here: the loop counts on the cursor standing on the following record
        // after a delete, and an extra step would pass over a line.
        log->deleteRecord();
    }
    return lines;
}

QString PostOfficeFailuresText(const QStringList& lines) {
    if (lines.isEmpty())
        return {};
    return QStringLiteral("De postcomputer kon niet alle rapportages per e-mail versturen:\n\n") +
           lines.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nDeze rapportages worden opnieuw verstuurd als Vennolt leerling "
                          "op de postcomputer weer wordt afgesloten.");
}

} // namespace vnt::report
