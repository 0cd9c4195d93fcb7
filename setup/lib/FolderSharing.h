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
class FolderSharing {
public:
    // An empty name: every account. Throws DbError when the group does not exist.
    explicit FolderSharing(const QString& group);

    bool forGroup() const { return group_ != gid_t(-1); }
    mode_t folderMode() const { return forGroup() ? 02770 : 0777; }
    mode_t fileMode() const { return forGroup() ? 0660 : 0666; }

    // Gives the folder its group and mode; throws DbError when that is refused.
    void shareFolder(const QString& folder) const;
    // Gives each regular file of the folder (not links, not subfolders) its group and mode.
    void shareFiles(const QString& folder) const;

    // Lets every account pass through (not list) the folders from root down to folder's
    // parent, so the members reach the folders they may write.
    void openPath(const QString& root, const QString& folder) const;

private:
    void change(const QString& path, bool giveGroup,
                const std::function<mode_t(mode_t)>& mode) const;

    QString name_;
    gid_t group_ = gid_t(-1);
};

} // namespace vnt::setup
