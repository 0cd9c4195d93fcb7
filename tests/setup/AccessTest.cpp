// What the accounts of one computer may do with an installation's data folders.
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "setup/lib/FolderSharing.h"
#include "setup/lib/Installation.h"
#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vnt;
using namespace vnt::db;

namespace {

// The error of the pupil program's first open, or "opened".
std::string openAsPupilProgram(const QString& programFolder) {
    Session session(QStringLiteral("pupil"));
    ApplyDbLocation(session, ReadDbLocation(programFolder, DbLocationVariant::Vntpupil()));
    Table gp(session, kProductAlias, QStringLiteral("gp"));
    try {
        gp.open();
    } catch (const DbError& e) {
        return e.message().toStdString();
    }
    return "opened";
}

// Runs body as another account when the tests may, else as this one: the modes the cases
// set refuse this account too unless it is root.
std::string asAnAccountWithoutRights(const std::function<std::string()>& body) {
    return test::canActAsOtherAccount() ? test::asOtherAccount(body) : body();
}

class DataFolderAccess : public testing::Test {
protected:
    void SetUp() override {
        options.root = root.path();
        Session session(QStringLiteral("setup"));
        programFolder = setup::CreateInstallation(options, session).programFolder;
        dataFolder = programFolder + QStringLiteral("/data");
    }
    void TearDown() override {
        // Writable again, so the temporary folder can be removed.
        ::chmod(QFile::encodeName(dataFolder).constData(), 0777);
    }

    QTemporaryDir root;
    setup::InstallOptions options;
    QString programFolder;
    QString dataFolder;
};

TEST_F(DataFolderAccess, AFolderOrFileThatCannotBeWrittenIsReportedAsSuchWithItsPlace) {
    struct Case {
        mode_t folder, file;
        QString message;
    };
    const Case cases[] = {
        {0555, 0666,
         "In de databasemap \"" + dataFolder +
             "\" kan niet geschreven worden; de gegevens zelf zijn er nog. Vraag de beheerder "
             "om schrijfrechten op deze map."},
        {0777, 0444,
         "Het databasebestand \"" + dataFolder +
             "/tables.sqlite\" kan niet beschreven worden; de gegevens zelf zijn er nog. Vraag "
             "de beheerder om schrijfrechten op dit bestand."},
        {0777, 0666, "opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder).constData(), c.folder), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder + "/tables.sqlite").constData(), c.file), 0);
        const QString folder = programFolder;
        EXPECT_EQ(asAnAccountWithoutRights([folder] { return openAsPupilProgram(folder); }),
                  c.message.toStdString());
    }
}

mode_t modeOf(const QString& path, gid_t* group = nullptr) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    if (group)
        *group = st.st_gid;
    return st.st_mode & 07777;
}

// A group other than the one of this account, when it may give files to one.
QString otherGroup() {
    const struct group* found = ::getgrgid(test::canActAsOtherAccount() ? 100 : ::getegid());
    return found ? QString::fromLocal8Bit(found->gr_name) : QString();
}

TEST(SetupSharing, DataFoldersAndFilesServeTheAccountsThatRunTheProgramsWhateverTheUmask) {
    struct Case {
        QString group;
        mode_t folder, file;
    };
    const Case cases[] = {{QString(), 0777, 0666}, {otherGroup(), 02770, 0660}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        QTemporaryDir root;
        setup::InstallOptions options;
        options.root = root.path();
        options.demo = true;
        options.group = c.group;
        const mode_t old = ::umask(077);
        {
            Session session(QStringLiteral("setup"));
            setup::CreateInstallation(options, session);
            Table gp(session, kProductAlias, QStringLiteral("gp"));
            gp.open(); // a lock file made after setup's own
        }
        ::umask(old);
        const QString program = setup::ProgramFolder(options);
        const gid_t gid = c.group.isEmpty() ? ::getegid() : ::getgrnam(qPrintable(c.group))->gr_gid;
        for (const QString& folder :
             {program + "/data", root.filePath("demovntnet3_cdbzaxo/data"), program + "/lst"}) {
            SCOPED_TRACE(folder.toStdString());
            gid_t owner = 0;
            EXPECT_EQ(modeOf(folder, &owner), c.folder);
            EXPECT_EQ(owner, gid);
            const QDir dir(folder);
            for (const QString& name : dir.entryList(QDir::Files)) {
                SCOPED_TRACE(name.toStdString());
                EXPECT_EQ(modeOf(dir.filePath(name), &owner), c.file);
                EXPECT_EQ(owner, gid);
            }
        }
        if (!test::canActAsOtherAccount())
            continue;
        // A pupil's account: a member of the group, or any account without one.
        const std::vector<gid_t> member =
            c.group.isEmpty() ? std::vector<gid_t>() : std::vector<gid_t>{gid};
        EXPECT_EQ(test::asOtherAccount([program] { return openAsPupilProgram(program); }, member),
                  "opened");
        if (!c.group.isEmpty()) {
            EXPECT_EQ(test::asOtherAccount([program] { return openAsPupilProgram(program); }),
                      "In de databasemap \"" + program.toStdString() +
                          "/data\" kan niet geschreven worden; de gegevens zelf zijn er nog. "
                          "Vraag de beheerder om schrijfrechten op deze map.");
        }
    }
}

TEST(SetupSharing, AnUnknownGroupIsRefusedBeforeAnythingIsMade) {
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    options.group = QStringLiteral("geen-groep-van-vennolt");
    Session session(QStringLiteral("setup"));
    try {
        setup::CreateInstallation(options, session);
        FAIL() << "an installation for a group that does not exist";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("De groep \"geen-groep-van-vennolt\" bestaat niet "
                                              "op deze computer. Er is niets veranderd."));
    }
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A database engine guards its file with byte-range locks of its process; opening and
// closing the file elsewhere in that process must not drop them, or another program takes
// the file for unused and clears its journal under an open connection.
TEST(SetupSharing, SharingAFileKeepsTheLocksThisProcessHoldsOnIt) {
    QTemporaryDir folder;
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("tables.sqlite")));
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    ASSERT_EQ(::fcntl(fd, F_SETLK, &lock), 0);

    setup::FolderSharing(QString()).shareFiles(folder.path());
    struct stat st;
    ASSERT_EQ(::stat(file.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    // Only another process sees whether the lock is still there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int other = ::open(file.constData(), O_RDWR);
        struct flock probe = {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = 0;
        probe.l_len = 1;
        const bool held =
            other >= 0 && ::fcntl(other, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock was dropped";
    ::close(fd);
}

} // namespace
