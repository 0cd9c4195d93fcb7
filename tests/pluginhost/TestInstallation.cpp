/*
 * Fills and reads the tables of a fresh installation for tests. The constructor has the setup code
 * create it with the session kept here; the other methods each open their own tables on that
 * session and let them go at the end of the call, so no cursor is shared between calls. The pupils
 * table is reached by the central alias, the other tables by the product alias.
 */
#include "tests/pluginhost/TestInstallation.h"

#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"

namespace vnt::test {

namespace {
// Copies the record the table stands on, so the values outlive the table. The caller must have put
// the cursor on a record first.
QVariantMap rowOf(db::Table& table) {
    QVariantMap row;
    for (const QString& name : table.fieldNames())
        row.insert(name, table.fieldByName(name).value());
    return row;
}
} // namespace

TestInstallation::TestInstallation(const QString& root) : root_(root) {
    setup::InstallOptions options;
    options.root = root;
    programFolder_ = setup::CreateInstallation(options, session_).programFolder;
}

void TestInstallation::addPupil(int pupilNo, const QString& firstName,
                                const QVariantMap& settings) {
    db::Table pupils(session_, kCentralAlias, QStringLiteral("pupils"));
    pupils.open();
    pupils.append();
    pupils[QStringLiteral("PupilNo")].setInteger(pupilNo);
    pupils[QStringLiteral("FirstName")].setString(firstName);
    pupils[QStringLiteral("LastName")].setString(QStringLiteral("Test"));
    pupils.post();
    db::Table psettings(session_, kProductAlias, QStringLiteral("psettings"));
    psettings.open();
    psettings.append();
    psettings[QStringLiteral("PupilNo")].setInteger(pupilNo);
    // The given fields are written after the pupil's number and before the post, so fields not
    // named keep what append gave them.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        psettings[it.key()].setValue(it.value());
    psettings.post();
}

void TestInstallation::addSumList(int wordListNo, const QStringList& lines) {
    db::Table lists(session_, kProductAlias, QStringLiteral("lists"));
    lists.open();
    lists.append();
    lists[QStringLiteral("WordListNo")].setInteger(wordListNo);
    lists[QStringLiteral("Name")].setString(QStringLiteral("lijst %1").arg(wordListNo));
    // The lines become one memo with a line break between them and none after the last, so an
    // empty list gives an empty memo.
    lists[QStringLiteral("Lines")].setMemo(lines.join(QStringLiteral("\r\n")));
    lists.post();
}

void TestInstallation::addExercise(int exerciseNo, int mapNo, int orderNo, int page,
                                   const QString& name, int screen, int wordListNo, int tag) {
    db::Table exer(session_, kProductAlias, QStringLiteral("exer"));
    exer.open();
    exer.append();
    exer[QStringLiteral("ExerciseNo")].setInteger(exerciseNo);
    exer[QStringLiteral("ExerciseMapNo")].setInteger(mapNo);
    exer[QStringLiteral("OrderNo")].setInteger(orderNo);
    exer[QStringLiteral("Page")].setInteger(page);
    exer[QStringLiteral("Name")].setString(name);
    // The screen goes into ExercisePageNo, not into Page, which takes the page argument.
    exer[QStringLiteral("ExercisePageNo")].setInteger(screen);
    exer[QStringLiteral("WordListNo")].setInteger(wordListNo);
    exer[QStringLiteral("Tag")].setInteger(tag);
    exer.post();
}

void TestInstallation::updateSettings(int pupilNo, const QVariantMap& fields) {
    db::Table psettings(session_, kProductAlias, QStringLiteral("psettings"));
    psettings.open();
    // A pupil without a settings record is left without one: nothing is written and the call
    // returns.
    if (!psettings.locate(QStringLiteral("PupilNo"), {pupilNo}))
        return;
    psettings.edit();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        psettings[it.key()].setValue(it.value());
    psettings.post();
}

QVariantMap TestInstallation::settings(int pupilNo) {
    db::Table psettings(session_, kProductAlias, QStringLiteral("psettings"));
    psettings.open();
    if (!psettings.locate(QStringLiteral("PupilNo"), {pupilNo}))
        return {};
    return rowOf(psettings);
}

QList<QVariantMap> TestInstallation::results(int pupilNo) {
    db::Table results(session_, kProductAlias, QStringLiteral("results"));
    results.setIndexName(QStringLiteral("ByPupilNo_ResultNo"));
    results.open();
    QList<QVariantMap> rows;
    // Walks the whole table and picks out the pupil's rows; the index puts the rows of one pupil
    // in the order of ResultNo.
    for (results.first(); !results.eof(); results.next())
        if (results[QStringLiteral("PupilNo")].asInteger() == pupilNo)
            rows << rowOf(results);
    return rows;
}

int TestInstallation::resultCount() {
    db::Table results(session_, kProductAlias, QStringLiteral("results"));
    results.open();
    // Counts the rows of all pupils together.
    return results.recordCount();
}

} // namespace vnt::test
