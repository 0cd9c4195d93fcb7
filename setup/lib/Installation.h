#pragma once

#include "setup/lib/BuiltPlugins.h"

#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
}

namespace vnt::setup {

struct InstallOptions {
    QString root;           // the installation tree's root folder
    bool demo = false;      // demo folders and a few groups and pupils
    bool overwrite = false; // replace tables that exist (their data is lost)
    // The group whose members may use the data; empty: every account (see FolderSharing).
    QString group;
    // The group of the teachers' accounts, which may change options.ini, vnt.ini and
    // export/; empty: the group above (see FolderSharing).
    QString teachers;
    // The account the post office's pupil program runs as, which reads the mail account;
    // empty: only the teachers' own group and the administrator read it.
    QString postOffice;
    // The plug-in files the demo pupils may practise with: those of this build.
    QStringList plugins = BuiltPluginFiles();
};

struct InstallResult {
    QString programFolder; // MainDir of the installation
    QStringList messages;  // what was done, one line each
};

// The program folder of an installation: <root>/vntnet3 or <root>/demovntnet3.
QString ProgramFolder(const InstallOptions& options);

// Creates an installation's databases where the location rule of the programs finds
// them (local folders, or the server named by dbsrvr.ini), with every table, the
// screens, a starter set of exercise maps and sum lists, the counters and, for a demo,
// groups and pupils with their settings. Refuses with DbError(TableExists) when a table
// exists and overwrite is not set; nothing is changed then.
InstallResult CreateInstallation(const InstallOptions& options, db::Session& session);

} // namespace vnt::setup
