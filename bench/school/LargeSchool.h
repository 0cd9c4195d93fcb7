#pragma once

#include "platform/db/Session.h"

#include <QList>
#include <QString>

namespace vnt::bench {

// What a school of a given size holds. The content is the same on every run for the same
// sizes, so two installations differ only where the sizes do.
struct LargeSchoolOptions {
    QString root;              // the installation's root folder (made when missing)
    int pupils = 1000;         // each with a settings record on the route
    int resultsPerPupil = 750; // results rows of each pupil
    int pupilsPerGroup = 28;
    // Server mode: the databases on this PostgreSQL server under these names (replaced
    // when there); local folders below the root when unset.
    bool server = false;
    db::RemoteSettings serverSettings;
    QString centralName;
    QString productName;
};

struct LargeSchool {
    QString programFolder; // MainDir of the installation
    QList<int> groupNos;   // in their order
    QList<int> pupilNos;   // in the order made; the groups take them in turn
    int routeMapNo = 0;    // the exercise map every pupil is on
    int exerciseNo = 0;    // the planned exercise: the drill to a hundred
};

// Lays out an installation as the setup program does, then fills it: groups of about
// pupilsPerGroup pupils, each pupil admitted on the map of the drill to a hundred with
// personal sums, a status list of that drill in lst/, and resultsPerPupil results rows
// over the map's exercises with work reports of ordinary length.
LargeSchool MakeLargeSchool(const LargeSchoolOptions& options);

// The connection lines of dbsrvr.ini and the names of database.ini for server mode.
void WriteServerMode(const QString& programFolder, const db::RemoteSettings& server,
                     const QString& centralName, const QString& productName);

} // namespace vnt::bench
