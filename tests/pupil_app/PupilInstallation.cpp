#include "tests/pupil_app/PupilInstallation.h"

#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/presence/Presence.h"

#include <QDir>
#include <QFile>

namespace vnt::test {

void IsolateUserRegistry() {
    static QTemporaryDir config;
    static const bool isolated = qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    Q_UNUSED(isolated);
}

PupilInstallation::PupilInstallation() {
    IsolateUserRegistry();
    QDir().mkpath(mainDir() + "/data");
    QDir().mkpath(root() + "/cdbzaxo/data");
    QDir().mkpath(root() + "/runtime");
    Presence::setRuntimeFolderForTests(root() + "/runtime");
    SetMainDir(mainDir());

    session_ = std::make_unique<db::Session>(QStringLiteral("PupilTest"));
    ApplyDbLocation(*session_, ReadDbLocation(mainDir(), DbLocationVariant::Vntpupil()));
    for (const db::TableDef& def : ProductTables())
        session_->database(kProductAlias).createTable(def);
    for (const db::TableDef& def : CentralTables())
        session_->database(kCentralAlias).createTable(def);
}

PupilInstallation::~PupilInstallation() {
    session_.reset();
    Presence::setRuntimeFolderForTests({});
    SetMainDir({});
}

void PupilInstallation::addGroup(int pupilMapNo, int orderNo, const QString& name) {
    db::Table groups(*session_, kCentralAlias, "pmaps");
    groups.open();
    groups.append();
    groups["PupilMapNo"].setInteger(pupilMapNo);
    groups["OrderNo"].setInteger(orderNo);
    groups["Name"].setString(name);
    groups.post();
}

void PupilInstallation::addPupil(int pupilNo, int pupilMapNo, const QString& firstName,
                                 const QString& lastName, const QString& inBetween) {
    db::Table pupils(*session_, kCentralAlias, "pupils");
    pupils.open();
    pupils.append();
    pupils["PupilNo"].setInteger(pupilNo);
    pupils["PupilMapNo"].setInteger(pupilMapNo);
    pupils["FirstName"].setString(firstName);
    pupils["InBetween"].setString(inBetween);
    pupils["LastName"].setString(lastName);
    pupils.post();
}

void PupilInstallation::addSettings(int pupilNo, const Rights& rights) {
    db::Table settings(*session_, kProductAlias, "psettings");
    settings.open();
    settings.append();
    settings["PupilNo"].setInteger(pupilNo);
    settings["Status"].setString("Oefenen");
    settings["CanCreateDisk"].setBoolean(rights.CanCreateDisk);
    settings["CanPrintPaper"].setBoolean(rights.CanPrintPaper);
    settings["CanSeeProgress"].setBoolean(rights.CanSeeProgress);
    settings["CanPrintDiplomas"].setBoolean(rights.CanPrintDiplomas);
    settings.post();
}

void PupilInstallation::setTeacherPasswordHash(const QString& stored) {
    WriteToIni(root() + "/cdbzaxo/options.ini", "options", "p", stored);
}

void PupilInstallation::installTeacherProgram() {
    QFile program(mainDir() + "/vntadmin");
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace vnt::test
