/*
 * Works out where each database of a program lies and binds the session to it. A variant lists the
 * databases as path tails and ini keys; ReadDbLocation turns each into a local folder or a remote
 * name, and ApplyDbLocation passes the outcome to the session. BindDatabases runs both for the
 * default session. Reading changes nothing in the session, so a failure there leaves the binding
 * as it was.
 */
#include "foundation/db/DbLocation.h"

#include "foundation/Kesu.h"
#include "foundation/XDos.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFileInfo>

namespace vnt {

namespace {

// Starts with a slash because it is glued straight behind MainDir or a sibling's folder.
const QString kDatabaseIni = QStringLiteral("/database.ini");
const QString kCentralRemoteDefault = QStringLiteral("Zaxo Centrale Leerlingen Database");
const QString kProductRemoteDefault = QStringLiteral("Zaxo Vennolt");
// An installation that chooses remote mode carries the address; without it nothing is
// guessed: the first open reports the missing "Server Address".
const QString kServerAddressDefault;

// Only the alias differs between callers. The remote name is read from the ini in MainDir itself,
// although the local data lies in a folder beside it.
DbBinding centralWithDemoTest(const QString& alias) {
    return {alias,
            QStringLiteral("/../cdbzaxo/data"),
            true,
            QStringLiteral("/../demovntnet3_cdbzaxo/data"),
            kDatabaseIni,
            QStringLiteral("cdbzaxo"),
            kCentralRemoteDefault};
}

// Without a demo folder a demo installation uses the same tail, so its data is found below its own
// MainDir.
DbBinding product() {
    return {kProductAlias,
            QStringLiteral("/data"),
            false,
            {},
            kDatabaseIni,
            QStringLiteral("pupils"),
            kProductRemoteDefault};
}

// A product beside this one; its demo copy sits in "demo" + its folder.
DbBinding sibling(const QString& alias, const QString& folder, const QString& remoteDefault) {
    // Folder "morvane3" gives "/../morvane3/data", "/../demomorvane3/data" for a demo and
    // "/../morvane3/database.ini" for the remote name.
    return {alias,
            QStringLiteral("/../") + folder + QStringLiteral("/data"),
            false,
            QStringLiteral("/../demo") + folder + QStringLiteral("/data"),
            QStringLiteral("/../") + folder + kDatabaseIni,
            QStringLiteral("pupils"),
            remoteDefault};
}

// Blanks around the number are accepted. Other text throws instead of falling back to a default
// port, and the message shows it as it was written.
int strictPort(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (!ok)
        throw db::DbError(
            db::DbError::Code::Other,
            QStringLiteral("\"%1\" is geen geldige poort voor de databaseserver.").arg(text));
    return port;
}

} // namespace

DbLocationVariant DbLocationVariant::Vntpupil() {
    return {{centralWithDemoTest(kCentralAlias), product()}};
}

DbLocationVariant DbLocationVariant::Vntadmin() {
    return Vntpupil();
}

DbLocationVariant DbLocationVariant::Vntassistent() {
    return Vntpupil();
}

// A different alias still leads to the same folder or remote name; only the name to look it up by
// changes.
DbLocationVariant DbLocationVariant::Plugin(const QString& centralAlias) {
    return {{centralWithDemoTest(centralAlias), product()}};
}

DbLocationVariant DbLocationVariant::Exc33() {
    DbBinding central{kCentralAlias,        QStringLiteral("/../cdbzaxo/data"), false, {}, {}, {},
                      kCentralRemoteDefault};
    DbBinding prod = product();
    // With the ini path empty for both databases, remote mode takes the default names and reads no
    // database.ini.
    prod.remoteIni.clear();
    return {{central, prod}};
}

// No demo folder is given, so a demo MainDir also leads to "/../cdbzaxo/data".
DbLocationVariant DbLocationVariant::Cdbzaxo() {
    return {{{kCentralAlias,
              QStringLiteral("/../cdbzaxo/data"),
              true,
              {},
              kDatabaseIni,
              QStringLiteral("cdbzaxo"),
              kCentralRemoteDefault}}};
}

// This program owns none of the data, so even the main product is bound as a sibling, and the
// central remote name comes from the ini in the cdbzaxo folder.
DbLocationVariant DbLocationVariant::Orvek() {
    return {{{kCentralAlias, QStringLiteral("/../cdbzaxo/data"), true,
              QStringLiteral("/../demovntnet3_cdbzaxo/data"),
              QStringLiteral("/../cdbzaxo") + kDatabaseIni, QStringLiteral("cdbzaxo"),
              kCentralRemoteDefault},
             sibling(kProductAlias, QStringLiteral("vntnet3"), kProductRemoteDefault),
             sibling(QStringLiteral("Scintor"), QStringLiteral("scintornet3"),
                     QStringLiteral("Zaxo Scintor")),
             sibling(QStringLiteral("Dralvenik"), QStringLiteral("kywnet3"),
                     QStringLiteral("Zaxo Dralvenik")),
             sibling(QStringLiteral("Morvane"), QStringLiteral("morvane3"),
                     QStringLiteral("Zaxo Morvane"))}};
}

// The pointer leads into the databases list and holds only while that list exists unchanged;
// nullptr means the variant does not bind the alias.
const BoundDatabase* DbLocation::find(const QString& alias) const {
    for (const BoundDatabase& db : databases)
        if (db.alias.compare(alias, Qt::CaseInsensitive) == 0)
            return &db;
    return nullptr;
}

DbLocation ReadDbLocation(const QString& mainDir, const DbLocationVariant& variant) {
    const QString serverIni = mainDir + QStringLiteral("/../dbsrvr/dbsrvr.ini");
    const QString parameters = QStringLiteral("Server Parameters");
    DbLocation location;
    // Exact and case-sensitive: "Remote" means local folders.
    location.remote = ReadFromIni(serverIni, QStringLiteral("setup"), QStringLiteral("database"),
                                  QStringLiteral("local")) == QLatin1String("remote");
    // The whole path is tested, so "demo" in a parent folder counts as well.
    const bool demo = mainDir.toLower().contains(QLatin1String("demo"));
    for (const DbBinding& binding : variant.databases) {
        // Only one of folder and remoteName is filled below; the other stays empty.
        BoundDatabase bound{binding.alias, {}, {}};
        if (location.remote) {
            bound.remoteName =
                binding.remoteIni.isEmpty()
                    ? binding.remoteDefault
                    : ReadFromIni(mainDir + binding.remoteIni, QStringLiteral("remotedatabase"),
                                  binding.remoteKey, binding.remoteDefault);
        } else {
            const QString tail =
                demo && !binding.demoFolder.isEmpty() ? binding.demoFolder : binding.localFolder;
            bound.folder = mainDir + tail;
            // "/x/demovntnet3" with the central demo tail becomes "/x/demovntnet3_cdbzaxo/data".
            // The dots are resolved in the text, so the folder need not exist.
            if (binding.expandFolder)
                bound.folder = QDir::cleanPath(QFileInfo(bound.folder).absoluteFilePath());
        }
        location.databases << bound;
    }
    // Read in remote mode only, so a wrong port in the ini does not stop a local installation.
    if (location.remote) {
        location.server.host = ReadFromIni(serverIni, parameters, QStringLiteral("Server Address"),
                                           kServerAddressDefault);
        location.server.port = strictPort(ReadFromIni(
            serverIni, parameters, QStringLiteral("Server Port"), QStringLiteral("12005")));
        location.server.user = ReadFromIni(serverIni, parameters, QStringLiteral("Server User"),
                                           QStringLiteral("Admin"));
        location.server.password = ReadFromIni(
            serverIni, parameters, QStringLiteral("Server Password"), QStringLiteral("QrStudy"));
    }
    return location;
}

void ApplyDbLocation(db::Session& session, const DbLocation& location) {
    if (location.remote)
        session.setRemote(location.server);
    else
        session.setLocal();
    // Both values are set in either mode, the unused one to an empty text, so nothing of an
    // earlier binding stays behind.
    for (const BoundDatabase& bound : location.databases) {
        db::Database& database = session.database(bound.alias);
        database.setFolder(bound.folder);
        database.setRemoteName(bound.remoteName);
    }
}

void BindDatabases(const DbLocationVariant& variant) {
    ApplyDbLocation(db::defaultSession(), ReadDbLocation(MainDir(), variant));
}

} // namespace vnt
