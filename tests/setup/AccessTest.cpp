// What the accounts of one computer may do with an installation's data folders.
#include "foundation/Kesu.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "foundation/lists/XStringList.h"
#include "foundation/password/TeacherPassword.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/lock/FileLock.h"
#include "platform/mail/MailSettings.h"
#include "platform/os/SharedFolderFile.h"
#include "setup/lib/FolderSharing.h"
#include "setup/lib/Installation.h"
#include "teacher/presentation/ExchangeFile.h"
#include "teacher/presentation/SetUpModels.h"
#include "tests/support/OtherAccount.h"
#include "tests/support/ScriptedPrompter.h"
#include "tools/cdb/core/CdbOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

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
    // The session gets its folders from the pupil program's own location rule, so the test meets
    // the same paths as that program. This has to come before the open below, which is the first
    // step that touches the database.
    ApplyDbLocation(session, ReadDbLocation(programFolder, DbLocationVariant::Vntpupil()));
    Table gp(session, kProductAlias, QStringLiteral("gp"));
    try {
        // Only the open stands inside the try. A DbError becomes its message, so the callers
        // compare one string for both outcomes.
        gp.open();
    } catch (const DbError& e) {
        return e.message().toStdString();
    }
    return "opened";
}

// Runs body as another account when the tests may, else as this one: the modes the cases
// set refuse this account too unless it is root.
std::string asAnAccountWithoutRights(const std::function<std::string()>& body) {
    // Root passes over the mode bits, so under root the body has to run as someone else for a
    // refusal to show. The cases therefore use modes without a write bit for the owner too, such
    // as 0555 and 0444.
    return test::canActAsOtherAccount() ? test::asOtherAccount(body) : body();
}

// Each test gets a fresh installation, since gtest builds a new fixture per test. The modes one
// test leaves on the data folder do not reach another.
class DataFolderAccess : public testing::Test {
protected:
    void SetUp() override {
        options.root = root.path();
        // The set-up session ends with SetUp, so it is gone before a test changes the modes of the
        // data folder.
        Session session(QStringLiteral("setup"));
        programFolder = setup::CreateInstallation(options, session).programFolder;
        dataFolder = programFolder + QStringLiteral("/data");
    }
    // A case that stops at an ASSERT can leave the folder at 0555. Removing entries takes write
    // permission on the folder and not on the files, so the mode of tables.sqlite needs no reset.
    void TearDown() override {
        // Writable again, so the temporary folder can be removed.
        ::chmod(QFile::encodeName(dataFolder).constData(), 0777);
    }

    QTemporaryDir root;
    setup::InstallOptions options;
    QString programFolder;
    QString dataFolder;
};

// The first case closes only the folder and the second only the file, so each message can come
// from one cause. The third opens both and shows that the refusals came from the modes and not
// from the installation itself.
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
        // Both modes are set in every round, so nothing of the previous case remains. The file's
        // mode can still be changed under a 0555 folder, because chmod asks for ownership and the
        // right to pass through the folder, not to write in it.
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder).constData(), c.folder), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder + "/tables.sqlite").constData(), c.file), 0);
        // A local copy, because a lambda cannot capture a fixture member by value. It would
        // capture the fixture's pointer instead.
        const QString folder = programFolder;
        EXPECT_EQ(asAnAccountWithoutRights([folder] { return openAsPupilProgram(folder); }),
                  c.message.toStdString());
    }
}

// Returns the permission bits together with setuid, setgid and sticky, without the file type: a
// folder with st_mode 042770 gives 02770. lstat describes a link itself and not its target. When
// the path cannot be read the result is 0 and group keeps its old value, so set a starting value
// before the call.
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
    // The group is looked up by number: 100 when the tests may act as others, else this process's
    // own effective group. A number without an entry in the group database gives an empty name.
    const struct group* found = ::getgrgid(test::canActAsOtherAccount() ? 100 : ::getegid());
    return found ? QString::fromLocal8Bit(found->gr_name) : QString();
}

TEST(SetupSharing, DataFoldersAndFilesServeTheAccountsThatRunTheProgramsWhateverTheUmask) {
    struct Case {
        QString group;
        mode_t folder, file;
    };
    // Without a group the access has to come from the bits for everyone. With a group those bits
    // are empty, and the setgid bit (02000) on the folder makes files created in it later take the
    // folder's group instead of their maker's.
    const Case cases[] = {{QString(), 0777, 0666}, {otherGroup(), 02770, 0660}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        QTemporaryDir root;
        setup::InstallOptions options;
        options.root = root.path();
        options.demo = true;
        options.group = c.group;
        // Under this umask a file asked for with 0666 comes out as 0600. The wide modes expected
        // below can thus only be there if the code sets them explicitly after creating the file.
        const mode_t old = ::umask(077);
        {
            // The block closes the table and the session while the strict umask still holds, so
            // files made up to the very end are covered by the checks as well.
            Session session(QStringLiteral("setup"));
            setup::CreateInstallation(options, session);
            Table gp(session, kProductAlias, QStringLiteral("gp"));
            gp.open(); // a lock file made after setup's own
        }
        ::umask(old);
        const QString program = setup::ProgramFolder(options);
        // Without a group the files keep the effective group of this process. The lookup by name
        // relies on the group existing, which set-up has already required by this point.
        const gid_t gid = c.group.isEmpty() ? ::getegid() : ::getgrnam(qPrintable(c.group))->gr_gid;
        // Every table's lock file is made by set-up, so no account that comes first decides.
        for (const db::TableDef& def : ProductTables())
            EXPECT_TRUE(QFileInfo::exists(program + "/data/" + def.name.toLower() + ".lck"))
                << def.name.toStdString();
        // The second folder is there because options.demo is set; it belongs to the demo school's
        // central tool. All three have to follow the same modes, since the loop holds them to one
        // pair of expected values.
        for (const QString& folder :
             {program + "/data", root.filePath("demovntnet3_cdbzaxo/data"), program + "/lst"}) {
            SCOPED_TRACE(folder.toStdString());
            // Despite its name this holds a group id, filled by modeOf. Starting at 0 keeps a
            // failed lstat from passing on an older value in the first check.
            gid_t owner = 0;
            EXPECT_EQ(modeOf(folder, &owner), c.folder);
            EXPECT_EQ(owner, gid);
            const QDir dir(folder);
            // Only plain files are checked against the file mode. A subfolder would need the
            // folder mode, and QDir::Files leaves it out.
            for (const QString& name : dir.entryList(QDir::Files)) {
                SCOPED_TRACE(name.toStdString());
                EXPECT_EQ(modeOf(dir.filePath(name), &owner), c.file);
                EXPECT_EQ(owner, gid);
            }
        }
        // The modes and groups above can be checked by any account, but acting as a pupil cannot,
        // so only the rest of the round is left out.
        if (!test::canActAsOtherAccount())
            continue;
        // A pupil's account: a member of the group, or any account without one.
        const std::vector<gid_t> member =
            c.group.isEmpty() ? std::vector<gid_t>() : std::vector<gid_t>{gid};
        EXPECT_EQ(test::asOtherAccount([program] { return openAsPupilProgram(program); }, member),
                  "opened");
        // With 02770 an account outside the group cannot even enter the folder. The program still
        // has to report the folder as not writable, in the same words as for a 0555 folder, and
        // not claim that the data is missing.
        if (!c.group.isEmpty()) {
            EXPECT_EQ(test::asOtherAccount([program] { return openAsPupilProgram(program); }),
                      "In de databasemap \"" + program.toStdString() +
                          "/data\" kan niet geschreven worden; de gegevens zelf zijn er nog. "
                          "Vraag de beheerder om schrijfrechten op deze map.");
        }
    }
}

// The two refusals run one after the other on the same root, so the second also shows that the
// first left nothing behind that changes the outcome.
TEST(SetupSharing, AnUnknownGroupIsRefusedBeforeAnythingIsMade) {
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    options.group = QStringLiteral("geen-groep-van-vennolt");
    Session session(QStringLiteral("setup"));
    try {
        setup::CreateInstallation(options, session);
        // FAIL returns from the test at once, so an installation made by mistake is reported here
        // and the checks on the empty root are not reached.
        FAIL() << "an installation for a group that does not exist";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("De groep \"geen-groep-van-vennolt\" bestaat niet "
                                              "op deze computer. Er is niets veranderd."));
    }
    // The root itself exists already, made by QTemporaryDir, so the proof that nothing was made is
    // that it has no entries besides "." and "..".
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // With the group cleared, the unknown account is the only thing left to refuse, so the message
    // below cannot come from the group check.
    options.group.clear();
    options.postOffice = QStringLiteral("geen-gebruiker-van-vennolt");
    try {
        setup::CreateInstallation(options, session);
        FAIL() << "an installation for a post office account that does not exist";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("De gebruiker \"geen-gebruiker-van-vennolt\" "
                                              "bestaat niet op deze computer. Er is niets "
                                              "veranderd."));
    }
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A database engine guards its file with byte-range locks of its process; opening and
// closing the file elsewhere in that process must not drop them, or another program takes
// the file for unused and clears its journal under an open connection.
TEST(SetupSharing, SharingAFileKeepsTheLocksThisProcessHoldsOnIt) {
    QTemporaryDir folder;
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("tables.sqlite")));
    // The file starts at 0600, so finding 0666 further on proves that shareFiles really changed
    // this file and did not skip it because of the lock.
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // A write lock on the first byte only. Such a lock belongs to the process and not to the
    // descriptor: closing any descriptor of the same file in this process drops it, even though fd
    // stays open.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    ASSERT_EQ(::fcntl(fd, F_SETLK, &lock), 0);

    // An empty group means sharing with every account, hence the 0666 expected below. fd stays
    // open during this call, as a database connection would.
    setup::FolderSharing(QString()).shareFiles(folder.path());
    struct stat st;
    ASSERT_EQ(::stat(file.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    // Only another process sees whether the lock is still there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child does not inherit the parent's locks, so to the kernel it is a stranger to the
    // file. It leaves through _exit, because a normal exit would run the cleanup of the copied
    // test process.
    if (child == 0) {
        const int other = ::open(file.constData(), O_RDWR);
        struct flock probe = {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = 0;
        probe.l_len = 1;
        // F_GETLK takes no lock. It overwrites probe with the lock that stands in the way, or sets
        // l_type to F_UNLCK when the byte is free. A failed open or a failed query counts as not
        // held, so an error cannot pass for success.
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

namespace {

// A group for the teachers, other than the group of the data and of this account.
QString teachersGroup() {
    // The first name that exists on this computer wins, unless its number is 100, the group
    // otherGroup picks when the tests may act as others. The data's group and the teachers' group
    // then differ.
    for (const char* name : {"staff", "adm", "audio", "video", "plugdev"})
        if (const struct group* found = ::getgrnam(name); found && found->gr_gid != 100)
            return QString::fromLocal8Bit(found->gr_name);
    // An empty name tells the callers to skip what needs a second group, rather than to fail on a
    // computer that has none of these.
    return {};
}

// The name must belong to an existing group, because getgrnam returns null for an unknown one. The
// number is copied out at once, as the returned record may be overwritten by the next lookup.
gid_t gidOf(const QString& group) {
    return ::getgrnam(qPrintable(group))->gr_gid;
}

} // namespace

TEST(SetupSharing, TheTeachersWriteThePasswordAndTheExportsEveryAccountOnlyReadsThem) {
    struct Case {
        const char* what;
        QString group, teachers;
        mode_t options, exports;
        QString owner;  // the group both get; empty: the administrator's own
        mode_t backups; // the assistant's copies: written by the teachers, read by no other
    };
    const QString users = otherGroup();
    const Case cases[] = {
        {"every account", {}, {}, 0644, 0777, {}, 0777},
        {"a group", users, {}, 0660, 02775, users, 02770},
        {"a group and its teachers", users, teachersGroup(), 0664, 02775, teachersGroup(), 02770},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case has a group but gets an empty owner when teachersGroup finds nothing. The
        // first case has neither and so still runs.
        if (c.owner.isEmpty() && !c.group.isEmpty())
            continue; // no teachers' group on this computer
        QTemporaryDir root;
        setup::InstallOptions options;
        options.root = root.path();
        options.group = c.group;
        options.teachers = c.teachers;
        // The same strict umask as in the sharing test above, so that the expected modes cannot
        // come from a lenient default.
        const mode_t old = ::umask(077);
        {
            Session session(QStringLiteral("setup"));
            setup::CreateInstallation(options, session);
        }
        ::umask(old);
        const QString program = setup::ProgramFolder(options);
        const QString tool = root.filePath("cdbzaxo");
        const gid_t gid = c.owner.isEmpty() ? ::getegid() : gidOf(c.owner);
        gid_t owner = 0;
        EXPECT_EQ(modeOf(tool + "/options.ini", &owner), c.options);
        EXPECT_EQ(owner, gid);
        EXPECT_EQ(modeOf(program + "/vnt.ini", &owner), c.options);
        EXPECT_EQ(owner, gid);
        EXPECT_EQ(modeOf(program + "/export", &owner), c.exports);
        EXPECT_EQ(owner, gid);
        EXPECT_EQ(modeOf(program + "/backup", &owner), c.backups);
        EXPECT_EQ(owner, gid);
        // Nobody but the administrator makes files beside options.ini and vnt.ini.
        EXPECT_EQ(modeOf(tool) & 022, 0u);
        // The mask 022 picks the write bits of the group and of others: 0755 gives 0, while 0775
        // gives 020 and fails. Anyone who can write in a folder can replace files in it, whatever
        // the modes of those files.
        EXPECT_EQ(modeOf(program) & 022, 0u);
        // The mail account: the teachers' own group, else the administrator alone.
        const bool apart = !c.teachers.isEmpty();
        EXPECT_EQ(modeOf(tool + "/mail.ini", &owner), apart ? 0660u : 0600u);
        EXPECT_EQ(owner, apart ? gid : ::getegid());
    }
}

// As the accounts of a school: a teacher saves the password and exports a map, a pupil checks
// the password but changes neither the file nor the exports.
TEST(SetupSharing, ATeacherAccountSavesThePasswordAndExportsAPupilAccountCannot) {
    if (!test::canActAsOtherAccount() || teachersGroup().isEmpty())
        GTEST_SKIP() << "needs root and a second group to act as a teacher and a pupil";
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    options.group = otherGroup();
    options.teachers = teachersGroup();
    {
        Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
    const QString program = setup::ProgramFolder(options);
    const QString optionsFile = root.filePath("cdbzaxo/options.ini");
    const gid_t pupils = gidOf(options.group);
    const gid_t teachers = gidOf(options.teachers);

    const std::string teacher = test::asOtherAccount(
        [&]() -> std::string {
            // The save comes first and ends the body when it fails, so the returned text names the
            // first step that went wrong.
            if (!cdb::TeacherSettings().write(optionsFile, QStringLiteral("rekenen"), true))
                return "password not saved";
            test::ScriptedPrompter prompter;
            // The answers are queued before the export starts, in the order in which its questions
            // come. Yes starts the export and Ok closes the notice afterwards.
            prompter.answerMessage(Button::Yes); // export this map?
            prompter.answerMessage(Button::Ok);  // placed in the folder
            Session session(QStringLiteral("teacher"));
            ApplyDbLocation(session, ReadDbLocation(program, DbLocationVariant::Vntadmin()));
            Database& product = session.database(kProductAlias);
            Table maps(product, QStringLiteral("emaps"));
            maps.setReadOnly(true);
            // Once open, the table stands on a record, and that map is the one exported. Which map
            // it is does not matter here.
            maps.open();
            if (!teacher::ExportExerciseMap(
                    product, maps[QStringLiteral("ExerciseMapNo")].asInteger(), program))
                return "not exported: " + prompter.messageTexts().join(" / ").toStdString();
            return "saved and exported";
        },
        {pupils, teachers}, test::kSecondOtherUid);
    EXPECT_EQ(teacher, "saved and exported");
    const QStringList exported = QDir(program + "/export").entryList(QDir::Files);
    // An ASSERT and not an EXPECT, because the next line takes the first name and an empty list
    // has none.
    ASSERT_EQ(exported.size(), 1);
    const QString exportFile = program + "/export/" + exported.first();

    // The text starts as "read", and each forbidden act that succeeds adds its own phrase. A bare
    // "read" thus means that all of them were refused, and a failure shows which were not. The
    // pupil is in the data's group but not in the teachers', so the bits for others decide on
    // options.ini and on the export folder.
    const std::string pupil = test::asOtherAccount(
        [&]() -> std::string {
            const cdb::TeacherSettings read = cdb::TeacherSettings::read(optionsFile);
            const QString stored =
                ReadFromIni(optionsFile, QStringLiteral("options"), QStringLiteral("p"), {});
            if (!read.hasPassword() || !VerifyTeacherPassword(QStringLiteral("rekenen"), stored))
                return "password not read";
            std::string out = "read";
            if (cdb::TeacherSettings().write(optionsFile, {}, false))
                out += ", password changed";
            // Creating a file here depends on the folder and not on options.ini. A new file could
            // be renamed over options.ini, so its read-only mode alone would not be enough.
            QFile replacing(root.filePath("cdbzaxo/options.ini.new"));
            if (replacing.open(QIODevice::WriteOnly))
                out += ", a file made beside it";
            QFile other(program + "/export/eigen.vntz");
            if (other.open(QIODevice::WriteOnly))
                out += ", an export written";
            // Removing is decided by the export folder's mode: with 02775 a pupil has r-x and no
            // write. The append below is decided by the file's own mode, so the two attempts cover
            // different rules.
            if (QFile::remove(exportFile))
                out += ", an export removed";
            QFile changed(exportFile);
            if (changed.open(QIODevice::Append))
                out += ", an export changed";
            return out;
        },
        {pupils});
    EXPECT_EQ(pupil, "read");
    // Reads the file again from this process, so the result does not rest on what the pupil's body
    // reported.
    EXPECT_TRUE(VerifyTeacherPassword(
        QStringLiteral("rekenen"),
        ReadFromIni(optionsFile, QStringLiteral("options"), QStringLiteral("p"), {})));

    // The administrator's own save keeps the file the teachers'.
    ASSERT_TRUE(cdb::TeacherSettings().write(optionsFile, QStringLiteral("tafels"), false));
    // A file saved by the administrator could end up with the administrator's group and a narrower
    // mode. Both are checked, and then the teacher saves once more to show that the bits also work
    // in practice.
    gid_t owner = 0;
    EXPECT_EQ(modeOf(optionsFile, &owner), 0664u);
    EXPECT_EQ(owner, teachers);
    EXPECT_EQ(test::asOtherAccount(
                  [&]() -> std::string {
                      return cdb::TeacherSettings().write(optionsFile, QStringLiteral("klok"), true)
                                 ? "saved"
                                 : "refused";
                  },
                  {pupils, teachers}, test::kSecondOtherUid),
              "saved");
}

namespace {

// The accounts of a school on an installation made by set-up: a teacher, a pupil, and the
// pupil account of the post office computer, each with the groups the installation's mode
// gives it.
struct SchoolMode {
    const char* what;
    QString group, teachers;
};

constexpr uid_t kTeacherUid = test::kSecondOtherUid;
constexpr uid_t kPupilUid = 65532;
constexpr uid_t kPostOfficeUid = test::kOtherUid; // "nobody", named at set-up

// A folder of one account's own with a private file in it.
QString privateFileOf(const QTemporaryDir& root, const char* name, uid_t owner) {
    // The folder gets 0700 and the file 0600 after the owner is set, so apart from root only that
    // owner can reach the text. The text contains the name, which lets the tests tell afterwards
    // whether the file is still the original.
    const QString folder = root.filePath(QString::fromLatin1(name));
    QDir().mkpath(folder);
    const QString file = folder + "/prive.txt";
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write("geheim van " + QByteArray(name));
    out.close();
    for (const QString& path : {folder, file})
        (void)::chown(QFile::encodeName(path).constData(), owner, test::kOtherGid);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    ::chmod(QFile::encodeName(file).constData(), 0600);
    return file;
}

// A failed open gives a text of its own, so it cannot be mistaken for an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The registry of the account the body runs as, in a folder of its own.
void ownRegistry() {
    // mkdtemp replaces the X's in this buffer with the name it made, so the buffer must be
    // writable; data() gives a copy that is. The path is set for both formats, as the program may
    // use either. It has to happen before the first QSettings object, since existing ones keep
    // their path.
    QByteArray folder = QByteArrayLiteral("/tmp/vnt-registry-XXXXXX");
    if (::mkdtemp(folder.data()))
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, QString::fromLocal8Bit(folder));
}

// Everything the teacher program's settings dialogs save, as the account runs them.
std::string saveSettings(const QString& program, const QString& mailIni) {
    ownRegistry();
    const QString vntIni = program + "/vnt.ini";
    std::string out;
    // The three saves do not depend on each other: a refusal is noted and the next one is still
    // tried. The result is one line that shows which files the account may write.
    out += teacher::SaveReportSettings(vntIni, {true, true, true, 3}) ? "options saved"
                                                                      : "options refused";
    const QString picture = program + "/diploma.bmp";
    // An empty answer means success; otherwise it is the message for the user, which goes into the
    // result as it is.
    const QString diploma = teacher::ApplyDiplomaPicture(vntIni, picture);
    out +=
        diploma.isEmpty() ? ", picture saved" : ", picture refused (" + diploma.toStdString() + ")";
    teacher::MailFormState state;
    state.account.host = QStringLiteral("smtp.school.test");
    state.account.userName = QStringLiteral("juf@school.test");
    state.account.password = QStringLiteral("school-wachtwoord");
    state.useAsPostOffice = true;
    QString why;
    // An exception would cut the body short and lose the results gathered so far, so it is written
    // down as a refusal of the mail settings only.
    try {
        out += teacher::SaveMailForm(mailIni, vntIni, QStringLiteral("lokaal-3"), state, &why)
                   ? ", mail saved"
                   : ", mail refused (" + why.toStdString() + ")";
    } catch (const std::exception& e) {
        out += std::string(", mail refused (") + e.what() + ")";
    }
    return out;
}

std::string readMail(const QString& mailIni) {
    QString why;
    // Success is judged by why and not by the account, so the host is only reported when reading
    // gave no complaint.
    const MailAccount account = readMailSettings(mailIni, &why);
    return why.isEmpty() ? "mail read: " + account.host.toStdString()
                         : "mail unreadable (" + why.toStdString() + ")";
}

// Puts a link to target under name; "planted" or "refused".
std::string plant(const QString& name, const QString& target) {
    // QFile::link does not replace an existing name, so the old entry has to go first. If it may
    // not be removed it is still in the way, and the link then reports "refused".
    QFile::remove(name);
    return QFile::link(target, name) ? "planted" : "refused";
}

} // namespace

// Each mode of set-up, acted out by a teacher, a pupil and the post office's pupil account:
// who saves the teacher program's settings, who reads the mail account, and what a pupil's
// planted links and lock file do to the others.
TEST(SetupSharing, ASchoolsAccountsOnEachModeOfSetUp) {
    if (!test::canActAsOtherAccount() || teachersGroup().isEmpty())
        GTEST_SKIP() << "needs root and a second group to act as a teacher and a pupil";
    const QString users = otherGroup();
    const SchoolMode modes[] = {
        {"vntsetup", {}, {}},
        {"vntsetup --group", users, {}},
        {"vntsetup --group --teachers", users, teachersGroup()},
    };
    for (const SchoolMode& mode : modes) {
        SCOPED_TRACE(mode.what);
        QTemporaryDir root;
        // QTemporaryDir makes its folder for the owner alone (0700). With 0755 the other accounts
        // can pass through it, so what they may do is decided by the installation's own modes.
        ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        setup::InstallOptions options;
        options.root = root.path();
        options.group = mode.group;
        options.teachers = mode.teachers;
        options.postOffice = QStringLiteral("nobody");
        {
            Session session(QStringLiteral("setup"));
            setup::CreateInstallation(options, session);
        }
        const QString program = setup::ProgramFolder(options);
        const QString mailIni = root.filePath("cdbzaxo/mail.ini");
        // Opening for writing creates the empty file, and the temporary QFile closes it again. The
        // picture saved by saveSettings then has a file to point to.
        QFile(program + "/diploma.bmp").open(QIODevice::WriteOnly);
        // The administrator sets the mail account up first.
        MailAccount account;
        // Another host than the one saveSettings writes. Whoever reads the account later thus
        // shows whether the administrator's settings are still there or the teacher's have
        // replaced them.
        account.host = QStringLiteral("smtp.beheer.test");
        account.password = QStringLiteral("school-wachtwoord");
        ASSERT_TRUE(writeMailSettings(mailIni, account));

        // With a group, teachers are members of it too, since they also work with the data. Only
        // the teachers' group sets them apart, and without any group both lists stay empty.
        std::vector<gid_t> pupilGroups, teacherGroups;
        if (!mode.group.isEmpty()) {
            pupilGroups.push_back(gidOf(mode.group));
            teacherGroups.push_back(gidOf(mode.group));
        }
        if (!mode.teachers.isEmpty())
            teacherGroups.push_back(gidOf(mode.teachers));
        const bool group = !mode.group.isEmpty();
        const bool teachersApart = !mode.teachers.isEmpty();

        // The teacher program's settings and the mail account.
        const std::string teacher = test::asOtherAccount(
            [&] {
                const std::string saved = saveSettings(program, mailIni);
                return saved + "; " + readMail(mailIni);
            },
            teacherGroups, kTeacherUid);
        const std::string pupil = test::asOtherAccount(
            [&] {
                const std::string saved = saveSettings(program, mailIni);
                return saved + "; " + readMail(mailIni);
            },
            pupilGroups, kPupilUid);
        // This account has the pupils' groups and differs only in its user id. It runs after the
        // teacher and the pupil, so it reads what their saves have left.
        const std::string postOffice =
            test::asOtherAccount([&] { return readMail(mailIni); }, pupilGroups, kPostOfficeUid);
        const std::string vntIniRefused = "options refused, picture refused (Ik kan " +
                                          program.toStdString() + "/vnt.ini niet bewaren.)";
        const std::string mailRefused =
            ", mail refused (deze gebruiker mag de e-mailinstellingen \"" + mailIni.toStdString() +
            "\" niet lezen); mail unreadable (deze gebruiker mag de e-mailinstellingen \"" +
            mailIni.toStdString() + "\" niet lezen)";
        const std::string saved = "options saved, picture saved";
        // In the first mode vnt.ini is 0644 and refuses the teacher, in the second 0660 lets the
        // group in, and in the third 0664 lets the teachers in. The mail account opens to the
        // teacher in the third mode only.
        EXPECT_EQ(teacher, teachersApart ? saved + ", mail saved; mail read: smtp.school.test"
                                         : (group ? saved : vntIniRefused) + mailRefused);
        // A pupil can save to vnt.ini only in the middle mode, where teachers and pupils share one
        // group. The mail account stays closed to the pupil in all three.
        EXPECT_EQ(pupil, (group && !teachersApart ? saved : vntIniRefused) + mailRefused);
        // The post office's account can read the mail settings in each mode, though an ordinary
        // pupil with the same groups cannot. The host tells whose save it sees: the teacher's in
        // the third mode, else the administrator's.
        EXPECT_EQ(postOffice,
                  teachersApart ? "mail read: smtp.school.test" : "mail read: smtp.beheer.test");
        std::cout << "[" << mode.what << "]\n  teacher: " << teacher << "\n  pupil: " << pupil
                  << "\n  post office: " << postOffice << "\n";

        // A pupil plants a link to the teacher's own file where the teacher exports a map.
        const QString teacherFile = privateFileOf(root, "leerkracht", kTeacherUid);
        int mapNo = 0;
        QString exportFile;
        {
            Session reading(QStringLiteral("admin"));
            ApplyDbLocation(reading, ReadDbLocation(program, DbLocationVariant::Vntadmin()));
            Table maps(reading, kProductAlias, QStringLiteral("emaps"));
            maps.setReadOnly(true);
            maps.open();
            mapNo = maps[QStringLiteral("ExerciseMapNo")].asInteger();
            // The path comes from the same function and map name as the export uses, so the link
            // lands exactly where the teacher's file will go.
            exportFile =
                teacher::ExchangeFilePath(program, maps[QStringLiteral("Name")].asString());
        }
        const std::string planted = test::asOtherAccount(
            [&] { return plant(exportFile, teacherFile); }, pupilGroups, kPupilUid);
        // The export folder is open to all in the first mode and to the shared group in the
        // second. In the third it belongs to the teachers' group, so a pupil cannot create
        // anything there.
        EXPECT_EQ(planted, teachersApart ? "refused" : "planted");
        const std::string exported = test::asOtherAccount(
            [&]() -> std::string {
                test::ScriptedPrompter prompter;
                for (Button answer : {Button::Yes, Button::Yes, Button::Ok})
                    prompter.answerMessage(answer);
                Session session(QStringLiteral("teacher"));
                ApplyDbLocation(session, ReadDbLocation(program, DbLocationVariant::Vntadmin()));
                return teacher::ExportExerciseMap(session.database(kProductAlias), mapNo, program)
                           ? "exported"
                           : "not exported";
            },
            teacherGroups, kTeacherUid);
        EXPECT_EQ(exported, "exported");
        // The teacher may write to this private file, so an export that followed the link would
        // have succeeded and changed the text. Unchanged text and a plain file under the export's
        // name show that the link was replaced and not followed.
        EXPECT_EQ(bytesOf(teacherFile), "geheim van leerkracht");
        EXPECT_FALSE(QFileInfo(exportFile).isSymLink());
        std::cout << "  export/: pupil's link " << planted << ", teacher " << exported
                  << ", teacher's own file " << bytesOf(teacherFile).toStdString() << "\n";

        // A pupil plants links in lst/ to the private file of the post office's pupil: under
        // that pupil's status list and under the name it was once staged under.
        const QString victimFile = privateFileOf(root, "postkantoor", kPostOfficeUid);
        const QString list = program + "/lst/sltot1007.lst";
        // Pupils can write in lst/ in every mode, as their own status lists go there, so both
        // links are expected to succeed each time.
        const std::string lstPlanted = test::asOtherAccount(
            [&] { return plant(list, victimFile) + ", " + plant(list + ".new", victimFile); },
            pupilGroups, kPupilUid);
        EXPECT_EQ(lstPlanted, "planted, planted");
        // The body runs as the owner of the private file, so no mode bit stops it from reading or
        // overwriting that file. Only the way the list is loaded and saved can protect the text.
        const std::string drill = test::asOtherAccount(
            [&]() -> std::string {
                TXStringList status(QStringLiteral("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|"
                                                   "CAangeboden|"));
                std::string out = status.LoadFromFile(list) ? "read the link" : "nothing read";
                status.SetText(QStringLiteral("3 + 4 = [7]|1|7||1|\r\n"));
                StagedFile staged;
                // Staging writes the new text apart from the list, and commit puts it in place.
                // The && keeps commit from running after a failed staging.
                out += status.StageToFile(list, staged) && staged.commit() ? ", list saved"
                                                                           : ", list not saved";
                return out;
            },
            pupilGroups, kPostOfficeUid);
        EXPECT_EQ(drill, "nothing read, list saved");
        EXPECT_EQ(bytesOf(victimFile), "geheim van postkantoor");
        // The new list is there as a file with the exact text, while the private file kept its
        // own. A save through either link would have shown up in one of these two checks.
        EXPECT_EQ(bytesOf(list), "3 + 4 = [7]|1|7||1|\r\n");
        // The replaced list has to stay readable for other pupils' accounts, so the new file needs
        // the shared mode again and not a private one.
        const std::string peek = test::asOtherAccount([&] { return bytesOf(list).toStdString(); },
                                                      pupilGroups, kPupilUid);
        EXPECT_EQ(peek, "3 + 4 = [7]|1|7||1|\r\n");
        std::cout << "  lst/: pupil's links " << lstPlanted << ", post office's drill " << drill
                  << ", its private file " << bytesOf(victimFile).toStdString() << "\n";

        // A pupil puts a lock file of its own, open to it alone, in the place of a table's.
        const QString lock = program + "/data/psettings.lck";
        const std::string shutOut = test::asOtherAccount(
            [&]() -> std::string {
                const QString own = program + "/data/eigen.lck";
                // O_EXCL makes sure the pupil creates the file and so owns it, and 0600 shuts out
                // the group and everyone else, including the teacher.
                const int fd =
                    ::open(QFile::encodeName(own).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                if (fd < 0)
                    return "no file made";
                ::close(fd);
                // rename needs write permission on the data folder only, which pupils have in each
                // mode, so it succeeds although the old lock file belongs to another account.
                return ::rename(QFile::encodeName(own).constData(),
                                QFile::encodeName(lock).constData()) == 0
                           ? "lock file replaced"
                           : "not replaced";
            },
            pupilGroups, kPupilUid);
        EXPECT_EQ(shutOut, "lock file replaced");
        const std::string opened = test::asOtherAccount(
            [&]() -> std::string {
                FileLock table;
                // The teacher may not open the pupil's 0600 file by its mode, but may write in the
                // data folder. The open can therefore only succeed if FileLock deals with the file
                // in its place.
                if (!table.open(lock))
                    return "refused: " + table.errorString().toStdString();
                // Opening alone is not enough; a shared lock on the table is what the program
                // needs to use it.
                return table.tryLockTable(FileLock::Mode::Shared) ? "opened" : "not locked";
            },
            teacherGroups, kTeacherUid);
        EXPECT_EQ(opened, "opened");
        // The lock file must have the installation's shared mode again, 0660 with a group and 0666
        // without. With a narrower mode the next account would be shut out in its turn.
        EXPECT_EQ(modeOf(lock), group ? 0660u : 0666u);
        // std::oct stays in force on the stream, so std::dec follows the mode to keep later
        // numbers decimal.
        std::cout << "  data/: pupil's " << shutOut << ", teacher's program " << opened
                  << " the table, lock file now " << std::oct << modeOf(lock) << std::dec << "\n";
    }
}
