#pragma once

#include "platform/db/Session.h"

#include <QList>
#include <QString>

namespace vnt {

// The aliases of the two databases every program works on.
inline const QString kCentralAlias = QStringLiteral("CDBZAXO");
inline const QString kProductAlias = QStringLiteral("Vennolt");

// How one deliverable binds one of its databases. Paths are tails after MainDir.
struct DbBinding {
    QString alias;
    QString localFolder;       // e.g. "/data" or "/../cdbzaxo/data"
    bool expandFolder = false; // resolve "..": the full path
    QString demoFolder;        // used instead when the lower-cased MainDir holds "demo"
    QString remoteIni;         // database.ini to read the remote name from; empty: not read
    QString remoteKey;         // [remotedatabase] key: "cdbzaxo" or "pupils"
    QString remoteDefault;     // the remote name when the file or key is missing
};

// The variant of the location rule of one deliverable.
struct DbLocationVariant {
    QList<DbBinding> databases;

    static DbLocationVariant Vntpupil();
    static DbLocationVariant Vntadmin();
    static DbLocationVariant Vntassistent();
    // Every exercise plug-in but Exc_33; a few name the central alias "CDZAXO".
    static DbLocationVariant Plugin(const QString& centralAlias = kCentralAlias);
    static DbLocationVariant Exc33();
    static DbLocationVariant Cdbzaxo();
    // The care overview: central, product and the three sibling products.
    static DbLocationVariant Orvek();
};

struct BoundDatabase {
    QString alias;
    QString folder;     // local mode only
    QString remoteName; // remote mode only
};

// The outcome of the rule: where every database of the variant is.
struct DbLocation {
    bool remote = false;
    db::RemoteSettings server;
    QList<BoundDatabase> databases;
    const BoundDatabase* find(const QString& alias) const;
};

// Reads dbsrvr.ini and database.ini below mainDir and decides the places. A port that
// is not a number raises DbError.
DbLocation ReadDbLocation(const QString& mainDir, const DbLocationVariant& variant);
// Binds the session and its databases; tables open them at their first use.
void ApplyDbLocation(db::Session& session, const DbLocation& location);
// The rule as every main form and plug-in form runs it first: MainDir, the default
// session of this module.
void BindDatabases(const DbLocationVariant& variant);

} // namespace vnt
