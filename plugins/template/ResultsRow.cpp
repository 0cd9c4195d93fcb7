/*
 * Makes the name and worked time of a results row and writes or removes such a row in the results
 * table. AppendResultsRow copies a filled ResultsRow field by field into a new record and returns
 * its number, which RemoveResultsRow takes to delete that record again. Both limit the table to
 * one pupil first.
 */
#include "plugins/template/ResultsRow.h"

#include "foundation/db/DbLocation.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::plugin {

QString ResultsExerciseName(int page, const QString& name) {
    return QString::number(page) + QStringLiteral(". ") + name;
}

QTime WorkedTimeBetween(const QTime& start, const QTime& now) {
    constexpr int day = 24 * 60 * 60 * 1000;
    // Times of day carry no date, so a turn past midnight comes out negative: from 23:50 to 0:10
    // is -85200000 ms, and a day added makes 1200000 ms, 20 minutes.
    int ms = start.msecsTo(now);
    if (ms < 0)
        ms += day;
    return QTime(0, 0).addMSecs(ms);
}

int AppendResultsRow(db::Session& session, const ResultsRow& row) {
    // Limited to the pupil, as the plug-ins see the table, so a large table is never read
    // whole for one new row.
    db::Table results(session, kProductAlias, QStringLiteral("results"));
    db::openWith(results, db::OpenOptions()
                              .byIndex(QStringLiteral("ByPupilNo_ResultNo"))
                              .inRange({row.pupilNo}, {row.pupilNo}));
    results.append();
    results[QStringLiteral("ExerciseNo")].setInteger(row.exerciseNo);
    results[QStringLiteral("PupilNo")].setInteger(row.pupilNo);
    results[QStringLiteral("ExerciseName")].setString(row.exerciseName);
    results[QStringLiteral("ExerciseMapNo")].setInteger(row.exerciseMapNo);
    results[QStringLiteral("WorkedTime")].setTime(row.workedTime);
    results[QStringLiteral("ItemCount")].setInteger(row.itemCount);
    results[QStringLiteral("CorrectCount")].setInteger(row.correctCount);
    results[QStringLiteral("Afgebroken")].setInteger(row.afgebroken);
    results[QStringLiteral("Date")].setDate(row.date);
    results[QStringLiteral("Status")].setString(row.status);
    results[QStringLiteral("DenkTijd")].setString(row.denkTijd);
    results[QStringLiteral("Herkansingen")].setInteger(row.herkansingen);
    results[QStringLiteral("BT")].setInteger(row.bt);
    results[QStringLiteral("ExercisePageNo")].setInteger(row.exercisePageNo);
    results[QStringLiteral("ResultsOK")].setBoolean(row.resultsOK);
    results[QStringLiteral("WillekeurigeVolgorde")].setString(row.willekeurigeVolgorde);
    results[QStringLiteral("PercCorrect")].setInteger(row.percCorrect);
    // An empty report leaves the field of the new record unset.
    if (!row.report.isEmpty())
        results[QStringLiteral("Report")].setMemo(row.report);
    results.post();
    // Nothing above sets ResultNo, so it is read back from the record, after post and before
    // close.
    const int resultNo = results[QStringLiteral("ResultNo")].asInteger();
    results.close();
    return resultNo;
}

bool RemoveResultsRow(db::Session& session, int pupilNo, int resultNo) {
    db::Table results(session, kProductAlias, QStringLiteral("results"));
    results.setIndexName(QStringLiteral("ByPupilNo_ResultNo"));
    results.setRange({pupilNo}, {pupilNo});
    results.open();
    // The search stays within the range, so the number of another pupil's result is not found and
    // gives false.
    if (!results.locate(QStringLiteral("ResultNo"), {resultNo}))
        return false;
    results.deleteRecord();
    return true;
}

} // namespace vnt::plugin
