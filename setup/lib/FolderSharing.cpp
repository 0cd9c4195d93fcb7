#include "setup/lib/FolderSharing.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vnt::setup {

using db::DbError;

namespace {
gid_t groupNamed(const QString& group) {
    const QByteArray native = group.toLocal8Bit();
    const struct group* found = ::getgrnam(native.constData());
    if (!found)
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De groep \"%1\" bestaat niet op deze computer. Er is niets "
                                     "veranderd.")
                          .arg(group));
    return found->gr_gid;
}

uid_t accountNamed(const QString& account) {
    const QByteArray native = account.toLocal8Bit();
    const struct passwd* found = ::getpwnam(native.constData());
    if (!found)
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De gebruiker \"%1\" bestaat niet op deze computer. Er is "
                                     "niets veranderd.")
                          .arg(account));
    return found->pw_uid;
}

// Makes a file when it is missing, without following a link: its folder may be open to
// others.
void makeFile(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}
} // namespace

FolderSharing::FolderSharing(const QString& group, const QString& teachers,
                             const QString& postOffice)
    : name_(group), teachersName_(teachers.isEmpty() ? group : teachers),
      postOfficeName_(postOffice) {
    if (!group.isEmpty())
        group_ = groupNamed(group);
    if (!teachersName_.isEmpty())
        teachers_ = groupNamed(teachersName_);
    if (!postOffice.isEmpty())
        postOffice_ = accountNamed(postOffice);
}

void FolderSharing::change(const QString& path, gid_t group,
                           const std::function<mode_t(mode_t)>& mode, uid_t owner) const {
    // Through a handle opened without following links: others may write these folders, and
    // setup often runs as the administrator, who must not be led to change another file.
    // The handle is a path handle (O_PATH): closing an ordinary descriptor of a database file
    // would drop every lock this process holds on it, and an open connection (the setup's
    // own, or a test's) would then lose its protection against other programs.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    const bool plain = fd >= 0 && ::fstat(fd, &st) == 0 &&
                       (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink == 1));
    const auto fail = [&](const QString& message) {
        const QString detail = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        throw DbError(DbError::Code::Other, message, detail);
    };
    if (!plain)
        fail(QStringLiteral("\"%1\" is geen gewone map of gewoon bestand.").arg(path));
    if (owner != uid_t(-1) && ::fchownat(fd, "", owner, gid_t(-1), AT_EMPTY_PATH) != 0)
        fail(QStringLiteral("\"%1\" kan niet aan de gebruiker \"%2\" gegeven worden.")
                 .arg(path, postOfficeName_));
    if (group != gid_t(-1) && ::fchownat(fd, "", uid_t(-1), group, AT_EMPTY_PATH) != 0)
        fail(QStringLiteral("\"%1\" kan niet aan de groep \"%2\" gegeven worden.")
                 .arg(path, group == group_ ? name_ : teachersName_));
    // After the group: a change of group clears the setgid bit. A path handle takes no
    // fchmod; its /proc name reaches exactly the file that was opened.
    const QByteArray handleName = QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
    if (::chmod(handleName.constData(), mode(st.st_mode & 07777)) != 0)
        fail(QStringLiteral("De rechten van \"%1\" kunnen niet gezet worden.").arg(path));
    ::close(fd);
}

void FolderSharing::shareFolder(const QString& folder) const {
    change(folder, group_, [this](mode_t) { return folderMode(); });
}

void FolderSharing::shareFiles(const QString& folder) const {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        change(dir.filePath(name), group_, [this](mode_t) { return fileMode(); });
}

void FolderSharing::openPath(const QString& root, const QString& folder) const {
    const QString top = QDir::cleanPath(QDir(root).absolutePath());
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    while (path.startsWith(top + QLatin1Char('/'))) {
        path = QFileInfo(path).path();
        change(path, gid_t(-1), [](mode_t current) { return current | 0111; });
    }
}

void FolderSharing::shareTeacherFile(const QString& file) const {
    makeFile(file);
    const mode_t mode = !forTeachers() ? 0644 : teachers_ == group_ ? 0660 : 0664;
    change(file, teachers_, [mode](mode_t) { return mode; });
}

void FolderSharing::shareMailFile(const QString& file) const {
    makeFile(file);
    const bool apart = teachersApart();
    change(
        file, apart ? teachers_ : ::getegid(), [apart](mode_t) { return apart ? 0660 : 0600; },
        postOffice_);
}

void FolderSharing::shareLockFile(const QString& file) const {
    makeFile(file);
    change(file, group_, [this](mode_t) { return fileMode(); });
}

void FolderSharing::shareTeacherFolder(const QString& folder) const {
    if (!QDir().mkpath(folder))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(folder));
    change(folder, teachers_, [this](mode_t) { return forTeachers() ? 02775 : 0777; });
}

void FolderSharing::shareBackupFolder(const QString& folder) const {
    if (!QDir().mkpath(folder))
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(folder));
    change(folder, teachers_, [this](mode_t) { return forTeachers() ? 02770 : 0777; });
}

void FolderSharing::keepTeacherGroup(const QString& folder) const {
    if (!forTeachers())
        return;
    change(folder, teachers_,
           [](mode_t current) { return (current & ~mode_t(022)) | 02000 | 0111; });
}

} // namespace vnt::setup
