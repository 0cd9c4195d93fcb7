/*
 * Appends and removes rows in the results table and works out the name and worked time they show.
 * Both table functions limit the table to one pupil through the same index.
 */
#include "plugins/frame/ResultsRow.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::plugin {

QString ResultsExerciseName(int page, const QString& name) {
    return QString::number(page) + QStringLiteral(". ") + name;
}

QTime WorkedTimeBetween(const QTime& start, const QTime& now) {
    constexpr int day = 24 * 60 * 60 * 1000;
    int ms = start.msecsTo(now);
    // Only a start later than now gives a negative difference: from 23:59:00 to 00:01:00 is
    // -86,280,000 ms, and adding a day's 86,400,000 leaves 120,000 ms, or two minutes.
    if (ms < 0)
        ms += day;
    return QTime(0, 0).addMSecs(ms);
}

int AppendResultsRow(db::Session& session, const ResultsRow& row) {
    // Limited to the pupil, as the plug-ins see the table, so a large table is never read
    // whole for one new row.
    db::Table results(session, kProductAlias, tables::results);
    db::openWith(results, db::OpenOptions()
                              .byIndex(indexes::results::ByPupilNo_ResultNo)
                              .inRange({row.pupilNo}, {row.pupilNo}));
    results.append();
    WriteResultsRow(results, row);
    results.post();
    // Read after the post and before the close, while the table still stands on the new row.
    const int resultNo = results[fields::results::ResultNo].asInteger();
    results.close();
    return resultNo;
}

bool RemoveResultsRow(db::Session& session, int pupilNo, int resultNo) {
    db::Table results(session, kProductAlias, tables::results);
    results.setIndexName(indexes::results::ByPupilNo_ResultNo);
    results.setRange({pupilNo}, {pupilNo});
    results.open();
    // The search stays within the range, so a number belonging to another pupil is not found.
    if (!results.locate(fields::results::ResultNo, {resultNo}))
        return false;
    results.deleteRecord();
    return true;
}

} // namespace vnt::plugin
