#pragma once

#include <QString>
#include <functional>
#include <sys/types.h>

namespace vnt::setup {

// Who may use an installation's data: the programs of every account that runs them write
// in the data folders (tables, lock files, the engine's journal) and in the program
// folder's lst/. With a group, its members: folders get the group and keep it for new
// files (setgid), folders 2770, files 0660. Without, every account of the computer: folders
// 0777, files 0666. Set explicitly, so the umask of the account that runs setup does not
// decide.
//
// The teacher side writes two more places: the teacher password and switches in the central
// tool's options.ini, and the exported maps in the program folder's export/. They belong to
// the teachers' group (by default the group of the data): its members write them, every
// account reads options.ini (the pupil program checks the password as the pupil), and no
// other account may change either. Without any group the administrator alone changes
// options.ini and every account writes export/, as it does the data.
class FolderSharing {
public:
    // An empty name: every account; an empty teachers' group: the group. Throws DbError when
    // a group does not exist.
    explicit FolderSharing(const QString& group, const QString& teachers = QString());

    bool forGroup() const { return group_ != gid_t(-1); }
    bool forTeachers() const { return teachers_ != gid_t(-1); }
    mode_t folderMode() const { return forGroup() ? 02770 : 0777; }
    mode_t fileMode() const { return forGroup() ? 0660 : 0666; }

    // Gives the folder its group and mode; throws DbError when that is refused.
    void shareFolder(const QString& folder) const;
    // Gives each regular file of the folder (not links, not subfolders) its group and mode.
    void shareFiles(const QString& folder) const;

    // The teachers' file: their group, 0664 (0660 when the teachers' group is the group of
    // the data, whose members all read it); 0644 without a group. Made empty when missing.
    void shareTeacherFile(const QString& file) const;
    // The teachers' folder: their group, 2775; 0777 without a group.
    void shareTeacherFolder(const QString& folder) const;
    // The folder that holds the teachers' file: given their group and kept for the files
    // made in it (setgid), so a file that replaces theirs stays theirs; nobody gains the
    // right to make files there. Nothing without a teachers' group.
    void keepTeacherGroup(const QString& folder) const;

    // The folder of the database assistant's copies, which hold every pupil's results: made
    // when missing, written by the accounts that may run the assistant (the teachers'
    // group: 2770) and read by no other; without a group every account runs it (0777), and
    // each copy is its maker's alone.
    void shareBackupFolder(const QString& folder) const;

    // Lets every account pass through (not list) the folders from root down to folder's
    // parent, so the members reach the folders they may write.
    void openPath(const QString& root, const QString& folder) const;

private:
    // Gives the path the group (none: -1) and the mode.
    void change(const QString& path, gid_t group, const std::function<mode_t(mode_t)>& mode) const;

    QString name_;
    gid_t group_ = gid_t(-1);
    QString teachersName_;
    gid_t teachers_ = gid_t(-1);
};

} // namespace vnt::setup
