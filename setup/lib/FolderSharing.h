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
// options.ini and every account writes export/, as it does the data. The teacher program's
// settings in the program folder's vnt.ini are the teachers' in the same way.
//
// The mail account (mail.ini beside options.ini) holds the school's mail password, so it is
// readable only by the accounts that send: the teachers' own group, when one apart from the
// group of the data is named, and the account the post office's pupil program runs as,
// named at set-up, which owns the file. Nobody else reads it: not the members of the group
// of the data, who are the pupils, and no other account.
class FolderSharing {
public:
    // An empty name: every account; an empty teachers' group: the group; an empty post
    // office: the administrator owns the mail account. Throws DbError when a group or the
    // account does not exist.
    explicit FolderSharing(const QString& group, const QString& teachers = QString(),
                           const QString& postOffice = QString());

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

    // The mail account: owned by the post office's account (else left to the administrator),
    // read and written by the teachers' own group (0660) when there is one apart from the
    // group of the data, else by its owner alone (0600, the administrator's group). Made
    // empty when missing.
    void shareMailFile(const QString& file) const;
    // Whether the teachers have a group of their own, apart from the group of the data.
    bool teachersApart() const { return forTeachers() && teachers_ != group_; }

    // Makes a table's lock file when it is missing and gives it the folder's sharing, so no
    // account that happens to open a table first decides who may use it.
    void shareLockFile(const QString& file) const;
    // The folder of the database assistant's copies, which hold every pupil's results: made
    // when missing, written by the accounts that may run the assistant (the teachers'
    // group: 2770) and read by no other; without a group every account runs it (0777), and
    // each copy is its maker's alone.
    void shareBackupFolder(const QString& folder) const;

    // Lets every account pass through (not list) the folders from root down to folder's
    // parent, so the members reach the folders they may write.
    void openPath(const QString& root, const QString& folder) const;

private:
    // Gives the path the owner and group (none: -1) and the mode.
    void change(const QString& path, gid_t group, const std::function<mode_t(mode_t)>& mode,
                uid_t owner = uid_t(-1)) const;

    QString name_;
    gid_t group_ = gid_t(-1);
    QString teachersName_;
    gid_t teachers_ = gid_t(-1);
    QString postOfficeName_;
    uid_t postOffice_ = uid_t(-1);
};

} // namespace vnt::setup
