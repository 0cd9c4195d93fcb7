/*
 * Sets up a complete installation through the setup code and fills its tables row by row over one
 * session. The constructors settle the root folder and, for the server variant, the mode file;
 * create() then opens the session, runs the setup and points the process-wide runtime folder and
 * main folder at the result. Adders and readers open a db::Table of their own on that session for
 * each call, so no cursor carries over from one call to the next. The destructor closes the
 * session before it drops databases and empties the process-wide settings.
 */
#include "tests/support/InstallationBuilder.h"

#include "bench/school/LargeSchool.h"
#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Table.h"
#include "platform/presence/Presence.h"
#include "setup/lib/Installation.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <atomic>

namespace vnt::test {

namespace {
// Reads the record the table stands on, so the caller must have positioned it first. The map sorts
// by field name, so the table's field order is lost.
QVariantMap rowOf(db::Table& table) {
    QVariantMap row;
    for (const QString& name : table.fieldNames())
        row.insert(name, table.fieldByName(name).value());
    return row;
}

// Each builder its own connection names, so two may live side by side.
QString sessionName() {
    // Atomic, so builders made on different threads also get different numbers; the first name is
    // InstallationBuilder1.
    static std::atomic<int> count = 0;
    return QStringLiteral("InstallationBuilder%1").arg(++count);
}
} // namespace

InstallationBuilder::InstallationBuilder() : ownDir_(std::make_unique<QTemporaryDir>()) {
    root_ = ownDir_->path();
    create();
}

// ownDir_ stays null here, so the folder outlives the builder.
InstallationBuilder::InstallationBuilder(const QString& root) : root_(root) {
    create();
}

InstallationBuilder::InstallationBuilder(const QString& root, OnServer) : root_(root) {
    static std::atomic<int> count = 0;
    // The process id keeps test programs that run at the same time apart, and the counter keeps
    // builders within one process apart: process 4711 gives vnt_inst_4711_1 first, then
    // vnt_inst_4711_2.
    const QString stem =
        QStringLiteral("vnt_inst_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
    serverDatabases_ = {stem + QStringLiteral("_c"), stem + QStringLiteral("_p")};
    setup::InstallOptions options;
    options.root = root_;
    // The mode file has to be in place before create() opens the session and runs the setup, or
    // the databases would be made as local folders.
    bench::WriteServerMode(setup::ProgramFolder(options), postgresSettings(), serverDatabases_[0],
                           serverDatabases_[1]);
    create();
}

// The order matters: the presence folder is redirected before any setup code runs, the session
// must exist because the setup works through it, and the main folder can be set only once the
// setup has returned the program folder.
void InstallationBuilder::create() {
    QDir().mkpath(root_ + "/runtime");
    Presence::setRuntimeFolderForTests(root_ + "/runtime");
    session_ = std::make_unique<db::Session>(sessionName());
    setup::InstallOptions options;
    options.root = root_;
    programFolder_ = setup::CreateInstallation(options, *session_).programFolder;
    SetMainDir(programFolder_);
}

std::unique_ptr<InstallationBuilder> MakeInstallation(const QString& root, DbEngine engine) {
    // The empty OnServer value carries no data; it only selects the constructor.
    if (engine == DbEngine::Postgres)
        return std::make_unique<InstallationBuilder>(root, InstallationBuilder::OnServer{});
    return std::make_unique<InstallationBuilder>(root);
}

InstallationBuilder::~InstallationBuilder() {
    // PostgreSQL refuses to drop a database that still has connections, so the session goes first.
    // On local folders the list is empty and the loop does nothing.
    session_.reset();
    for (const QString& name : std::as_const(serverDatabases_))
        dropServerDatabase(name);
    Presence::setRuntimeFolderForTests({});
    SetMainDir({});
}

InstallationBuilder& InstallationBuilder::group(int pupilMapNo, const QString& name, int orderNo) {
    db::Table groups(*session_, kCentralAlias, "pmaps");
    groups.open();
    groups.append();
    groups["PupilMapNo"].setInteger(pupilMapNo);
    groups["OrderNo"].setInteger(orderNo);
    groups["Name"].setString(name);
    groups.post();
    return *this;
}

InstallationBuilder& InstallationBuilder::pupil(int pupilNo, const QString& firstName,
                                                const PupilRow& row) {
    db::Table pupils(*session_, kCentralAlias, "pupils");
    pupils.open();
    pupils.append();
    pupils["PupilNo"].setInteger(pupilNo);
    pupils["PupilMapNo"].setInteger(row.group);
    pupils["FirstName"].setString(firstName);
    pupils["InBetween"].setString(row.inBetween);
    pupils["LastName"].setString(row.lastName);
    pupils.post();
    return *this;
}

// A separate overload, because the member initializers of the nested PupilRow cannot yet be used
// for a default argument inside the class.
InstallationBuilder& InstallationBuilder::pupil(int pupilNo, const QString& firstName) {
    return pupil(pupilNo, firstName, PupilRow());
}

InstallationBuilder& InstallationBuilder::settings(int pupilNo, const QVariantMap& fields) {
    db::Table settings(*session_, kProductAlias, "psettings");
    settings.open();
    settings.append();
    settings["PupilNo"].setInteger(pupilNo);
    // Runs after PupilNo is set, so a PupilNo among the fields would replace the argument. Each
    // key must be a field name of psettings.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        settings[it.key()].setValue(it.value());
    settings.post();
    return *this;
}

InstallationBuilder& InstallationBuilder::map(int exerciseMapNo, const QString& name,
                                              bool userChoice, int maxChoices) {
    db::Table maps(*session_, kProductAlias, "emaps");
    maps.open();
    maps.append();
    maps["ExerciseMapNo"].setInteger(exerciseMapNo);
    // The map number doubles as the order number, so maps sort by number whatever order they are
    // added in.
    maps["OrderNo"].setInteger(exerciseMapNo);
    maps["Name"].setString(name);
    maps["UserChoice"].setBoolean(userChoice);
    maps["MaxChoices"].setInteger(maxChoices);
    maps.post();
    return *this;
}

InstallationBuilder& InstallationBuilder::exercise(int exerciseNo, int mapNo, int orderNo, int page,
                                                   const QString& name, int screen, int wordListNo,
                                                   int tag) {
    db::Table exer(*session_, kProductAlias, "exer");
    exer.open();
    exer.append();
    exer["ExerciseNo"].setInteger(exerciseNo);
    exer["ExerciseMapNo"].setInteger(mapNo);
    exer["OrderNo"].setInteger(orderNo);
    exer["Page"].setInteger(page);
    exer["Name"].setString(name);
    // The screen goes into ExercisePageNo and the page into Page; both are plain integers, so
    // swapped arguments compile without a word.
    exer["ExercisePageNo"].setInteger(screen);
    exer["WordListNo"].setInteger(wordListNo);
    exer["Tag"].setInteger(tag);
    exer.post();
    return *this;
}

InstallationBuilder& InstallationBuilder::sumList(int wordListNo, const QStringList& lines) {
    db::Table lists(*session_, kProductAlias, "lists");
    lists.open();
    lists.append();
    lists["WordListNo"].setInteger(wordListNo);
    lists["Name"].setString(QStringLiteral("lijst %1").arg(wordListNo));
    // The separator stands only between lines: two lines give one CR LF, and an empty list gives
    // an empty memo.
    lists["Lines"].setMemo(lines.join(QStringLiteral("\r\n")));
    lists.post();
    return *this;
}

InstallationBuilder& InstallationBuilder::result(const ResultRow& row) {
    db::Table results(*session_, kProductAlias, "results");
    results.open();
    results.append();
    results["PupilNo"].setInteger(row.pupilNo);
    results["ExerciseNo"].setInteger(row.exerciseNo);
    results["ExerciseMapNo"].setInteger(row.mapNo);
    results["ResultsOK"].setBoolean(row.passed);
    results["Status"].setString(row.status);
    results.post();
    // ResultNo is not set above; the table hands it out, and it is read after the post while the
    // cursor is still on the new row.
    lastResultNo_ = results["ResultNo"].asInteger();
    return *this;
}

InstallationBuilder& InstallationBuilder::teacherPasswordHash(const QString& stored) {
    // The value is written as given; no hashing happens here, so the caller passes the finished
    // hash.
    WriteToIni(root_ + "/cdbzaxo/options.ini", "options", "p", stored);
    return *this;
}

InstallationBuilder& InstallationBuilder::teacherProgram() {
    QFile program(programFolder_ + "/vntadmin");
    program.open(QIODevice::WriteOnly);
    // A script that ends at once with exit code 0, so code that starts the program sees it
    // succeed.
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return *this;
}

void InstallationBuilder::updateSettings(int pupilNo, const QVariantMap& fields) {
    db::Table settings(*session_, kProductAlias, "psettings");
    settings.open();
    // Without a settings record nothing is written and the caller gets no sign of it; settings()
    // must have run for this pupil first.
    if (!settings.locate("PupilNo", {pupilNo}))
        return;
    settings.edit();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        settings[it.key()].setValue(it.value());
    settings.post();
}

QVariantMap InstallationBuilder::settingsOf(int pupilNo) {
    db::Table settings(*session_, kProductAlias, "psettings");
    settings.open();
    if (!settings.locate("PupilNo", {pupilNo}))
        return {};
    return rowOf(settings);
}

QList<QVariantMap> InstallationBuilder::resultsOf(int pupilNo) {
    db::Table results(*session_, kProductAlias, "results");
    // The index supplies the order of the rows but does not limit them to one pupil, so the loop
    // walks the whole table and filters.
    results.setIndexName(indexes::results::ByPupilNo_ResultNo);
    results.open();
    QList<QVariantMap> rows;
    for (results.first(); !results.eof(); results.next())
        if (results["PupilNo"].asInteger() == pupilNo)
            rows << rowOf(results);
    return rows;
}

// Counts the rows of all pupils together.
int InstallationBuilder::resultCount() {
    db::Table results(*session_, kProductAlias, "results");
    results.open();
    return results.recordCount();
}

} // namespace vnt::test
