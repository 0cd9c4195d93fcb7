/*
 * Checks who may hold a named lock or a title, how desktops are kept apart, and which folder
 * Presence uses for all this. The first fixture sets a test folder directly. The second leaves the
 * choice to Presence and steers it through environment variables, a temporary home and a temporary
 * folder open to all. EnvironmentScope makes each change of the environment temporary, so cases
 * can nest and do not leak into one another. Cases that need another owner for a folder run only
 * as root and are otherwise reported as not tried.
 */
#include "platform/presence/Presence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace vnt;

class PresenceTest : public ::testing::Test {
protected:
    void SetUp() override { Presence::setRuntimeFolderForTests(dir.path()); }
    void TearDown() override { Presence::setRuntimeFolderForTests({}); }
    // Made with the fixture before SetUp and removed after TearDown, so each test starts without
    // locks or titles from another.
    QTemporaryDir dir;
};

TEST_F(PresenceTest, NamedLockIsHeldByOneOwnerAtATime) {
    NamedLock first, second;
    EXPECT_TRUE(first.tryAcquire("VNTNETPupilCopy"));
    EXPECT_FALSE(second.tryAcquire("VNTNETPupilCopy"));
    EXPECT_TRUE(second.tryAcquire("VNTAdminCopy"));
    first.release();
    // Taking a further name does not need a release first: second took VNTAdminCopy above and has
    // not let it go.
    EXPECT_TRUE(second.tryAcquire("VNTNETPupilCopy"));
}

TEST_F(PresenceTest, TitleIsPresentWhileAnnouncedAndTakesMessages) {
    EXPECT_FALSE(Presence::isPresent("Vennolt leerling"));
    EXPECT_FALSE(Presence::send("Vennolt leerling", 2));
    {
        PresenceAnnouncement pupil;
        ASSERT_TRUE(pupil.announce("Vennolt leerling"));
        EXPECT_TRUE(Presence::isPresent("Vennolt leerling"));
        EXPECT_FALSE(Presence::isPresent("Vennolt onderhoud"));

        // A refused announcement must leave the first in place: the message sent below still has
        // to reach pupil.
        PresenceAnnouncement copy;
        EXPECT_FALSE(copy.announce("Vennolt leerling"));

        QSignalSpy received(&pupil, &PresenceAnnouncement::messageReceived);
        EXPECT_TRUE(Presence::send("Vennolt leerling", 2));
        // Delivery needs a running event loop, which wait supplies; it gives up after two seconds.
        ASSERT_TRUE(received.wait(2000));
        EXPECT_EQ(received.takeFirst().at(0).toInt(), 2);
    }
    EXPECT_FALSE(Presence::isPresent("Vennolt leerling"));
    // The title is free again for the next program.
    PresenceAnnouncement next;
    EXPECT_TRUE(next.announce("Vennolt leerling"));
}

namespace {

// Environment variables set (or, for an empty value, removed) while the object lives.
class EnvironmentScope {
public:
    EnvironmentScope(std::initializer_list<std::pair<const char*, QString>> values) {
        for (const auto& [name, value] : values) {
            // Saved before the change. The flag is needed because a variable set to nothing and
            // one not set both read as an empty value, yet must be restored differently.
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value));
        }
    }
    // Restores in the order of saving, which brings back the former values as long as a name is
    // listed once per scope.
    ~EnvironmentScope() {
        for (const auto& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    // A copy would restore the same variables a second time, possibly after a later scope had
    // changed them.
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive the scope; the callers pass string
        // literals.
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

// True when the folder is a real folder of this user that only this user may enter.
bool isPrivateFolderOfOurs(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a link to a good folder fails the directory test. The mode
    // must be 0700 exactly: 0750 fails, and so does 01700.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

} // namespace

// Two desktops of one account (two displays, or a terminal server): each has its own copy
// of a program and its own titles; on one desktop a second copy still meets the first.
TEST_F(PresenceTest, EachDesktopOfOneAccountHasItsOwnCopiesAndTitles) {
    const struct {
        const char* what;
        std::pair<const char*, QString> first;
        std::pair<const char*, QString> second;
        // True when the second desktop should find nothing of the first. Displays :91 and :92 are
        // apart, but :91.0 and :91.1 are two screens of one display, so there the second copy must
        // be refused.
        bool apart;
    } cases[] = {
        {"two X displays", {"DISPLAY", ":91"}, {"DISPLAY", ":92"}, true},
        {"one display, another screen", {"DISPLAY", ":91.0"}, {"DISPLAY", ":91.1"}, false},
        {"two Wayland sessions",
         {"WAYLAND_DISPLAY", "wayland-1"},
         {"WAYLAND_DISPLAY", "wayland-2"},
         true},
        {"one desktop", {"DISPLAY", ":91"}, {"DISPLAY", ":91"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the machine running the test has set, so the variable of the case alone
        // tells the desktops apart.
        EnvironmentScope clean{{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_ID", {}}};
        NamedLock firstCopy;
        PresenceAnnouncement firstTitle;
        {
            // Ends before the second desktop begins, while firstCopy and firstTitle, declared
            // outside it, stay held.
            EnvironmentScope desktop{c.first};
            ASSERT_TRUE(firstCopy.tryAcquire("VNTNETPupilCopy"));
            ASSERT_TRUE(firstTitle.announce("Vennolt leerling"));
        }
        // Lives until the end of the case, so the query and both attempts below see the second
        // desktop.
        EnvironmentScope desktop{c.second};
        EXPECT_EQ(Presence::isPresent("Vennolt leerling"), !c.apart);
        NamedLock secondCopy;
        EXPECT_EQ(secondCopy.tryAcquire("VNTNETPupilCopy"), c.apart);
        PresenceAnnouncement secondTitle;
        EXPECT_EQ(secondTitle.announce("Vennolt leerling"), c.apart);
    }
}

namespace {

// A user without a session's runtime folder: a home of its own and a temporary folder
// every account may write in, as on a school computer.
class FallbackRuntimeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && tmp.isValid());
        ::chmod(QFile::encodeName(tmp.path()).constData(), 01777);
        // With XDG_RUNTIME_DIR removed, a private folder here could still serve, and the fallback
        // in the home would not be reached.
        if (isPrivateFolderOfOurs(QString("/run/user/%1").arg(::geteuid())))
            GTEST_SKIP() << "the system keeps a runtime folder for this user";
    }
    // The machine name gives each computer its own folder when several share one home.
    QString base() const { return home.path() + "/.vennolt-run-" + QSysInfo::machineHostName(); }

    QTemporaryDir home;
    QTemporaryDir tmp;
    // Must come after home and tmp, whose paths it reads while being built. Being destroyed first,
    // it restores the environment before those folders are removed.
    EnvironmentScope env{{"HOME", home.path()},
                         {"TMPDIR", tmp.path()},
                         {"VNT_RUNTIME_DIR", {}},
                         {"XDG_RUNTIME_DIR", {}}};
};

// Returns false without trying unless run as root, since giving a folder away needs that. The
// cases that plant a folder through it then count as not set up.
bool chownToNobody(const QString& path) {
    return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

} // namespace

TEST_F(FallbackRuntimeFolder, LiesInTheUsersHomeWhateverOthersMadeInTheTemporaryFolder) {
    // Another account made the names a program might have used in the temporary folder.
    for (const QString& name :
         {QString("vennolt-runtime-%1").arg(::geteuid()), QString("vennolt-%1").arg(::geteuid())}) {
        ASSERT_TRUE(QDir(tmp.path()).mkdir(name));
        ::chmod(QFile::encodeName(tmp.path() + "/" + name).constData(), 0777);
        // The result is not needed: without root the folders stay ours, and the test still
        // requires them to be left alone.
        chownToNobody(tmp.path() + "/" + name);
    }
    // Taken after the planting, so the comparison at the end shows only what the starts themselves
    // added.
    const QStringList before = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Two starts of this user's programs meet in the same folder and see each other.
    const QString folder = Presence::runtimeFolder();
    EXPECT_EQ(folder, base() + "/vennolt");
    EXPECT_TRUE(isPrivateFolderOfOurs(base()));
    EXPECT_TRUE(isPrivateFolderOfOurs(folder));
    // The second call finds the folders already made and must accept them, not choose another
    // place.
    EXPECT_EQ(Presence::runtimeFolder(), folder);
    NamedLock first, second;
    EXPECT_TRUE(first.tryAcquire("VNTNETPupilCopy"));
    EXPECT_FALSE(second.tryAcquire("VNTNETPupilCopy"));
    PresenceAnnouncement teacher;
    ASSERT_TRUE(teacher.announce("Vennolt leraar"));
    EXPECT_TRUE(Presence::isPresent("Vennolt leraar"));

    // Qt is given the same folder, without a warning of its own.
    Presence::setUpRuntimeFolder();
    // The variable gets the base, not the folder below it, because Presence adds "/vennolt"
    // itself. The lookup after this therefore gives the same path as before, and locks taken
    // earlier stay visible.
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), base());
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), base());
    EXPECT_EQ(Presence::runtimeFolder(), folder);
    // The starts left nothing behind in the temporary folder.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(FallbackRuntimeFolder, AFolderThatFailsTheOwnerAndModeTestIsNeverUsed) {
    const QDir elsewhere(home.path() + "/elsewhere");
    ASSERT_TRUE(elsewhere.mkpath("."));
    // The lambdas below capture this by reference; it lives as long as they do.
    const QByteArray basePath = QFile::encodeName(base());
    struct Case {
        const char* what;
        std::function<bool()> plant; // false: this case cannot be set up here
        bool used;
    };
    // Three cases must be refused outright: a link is no real folder, a foreign owner could change
    // what lies inside, and in a home open to all others could swap the folder itself. The last is
    // ours, so its mode can be put right.
    const Case cases[] = {
        {"a link to a folder of ours", [&] { return QFile::link(elsewhere.path(), base()); },
         false},
        {"a folder of another user",
         [&] { return ::mkdir(basePath.constData(), 0700) == 0 && chownToNobody(base()); }, false},
        {"a home others may write in",
         [&] { return ::chmod(QFile::encodeName(home.path()).constData(), 0777) == 0; }, false},
        {"a folder of ours open to all", // ours: narrowed and used
         [&] {
             // mkdir's mode is cut by the umask, so a chmod follows to make it truly 0777.
             return ::mkdir(basePath.constData(), 0777) == 0 &&
                    ::chmod(basePath.constData(), 0777) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        ::chmod(QFile::encodeName(home.path()).constData(), 0700);
        // Clears what the previous case planted, also one that failed halfway. The link has to go
        // first, or the recursive removal could reach through it into elsewhere.
        QFile::remove(base());
        QDir(base()).removeRecursively();
        if (!c.plant()) {
            std::cout << "not tried here: " << c.what << "\n";
            continue;
        }
        const QString folder = Presence::runtimeFolder();
        NamedLock lock;
        PresenceAnnouncement pupil;
        if (c.used) {
            EXPECT_EQ(folder, base() + "/vennolt") << c.what;
            // Use alone is not enough: the 0777 folder must have been narrowed to 0700.
            EXPECT_TRUE(isPrivateFolderOfOurs(base())) << c.what;
            EXPECT_TRUE(lock.tryAcquire("VNTNETPupilCopy")) << c.what;
            EXPECT_TRUE(pupil.announce("Vennolt leerling")) << c.what;
        } else {
            // No place of its own: nothing is claimed or announced, so a second copy is
            // never taken for the only one.
            EXPECT_EQ(folder, QString()) << c.what;
            EXPECT_FALSE(lock.tryAcquire("VNTNETPupilCopy")) << c.what;
            EXPECT_FALSE(pupil.announce("Vennolt leerling")) << c.what;
            EXPECT_FALSE(Presence::isPresent("Vennolt leerling")) << c.what;
        }
        // Anything in here would mean that the planted link had been followed.
        EXPECT_TRUE(elsewhere.isEmpty()) << c.what;
        // A refused base must not lead to the temporary folder as a second choice.
        EXPECT_TRUE(QDir(tmp.path()).isEmpty()) << c.what;
    }
    ::chmod(QFile::encodeName(home.path()).constData(), 0700);
    QFile::remove(base());
}

TEST_F(FallbackRuntimeFolder, ASessionFolderIsUsedOnlyWhenItIsTheUsersOwn) {
    QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    const QByteArray sessionPath = QFile::encodeName(session.path());
    struct Case {
        const char* what;
        std::function<bool()> plant;
        bool used;
    };
    // The second case fails on its mode alone. The third sets 0700 again before changing the
    // owner, so there only the owner is wrong.
    const Case cases[] = {
        {"a folder of ours", [&] { return ::chmod(sessionPath.constData(), 0700) == 0; }, true},
        {"a folder others may write in",
         [&] { return ::chmod(sessionPath.constData(), 01777) == 0; }, false},
        {"a folder of another user",
         [&] {
             return ::chmod(sessionPath.constData(), 0700) == 0 && chownToNobody(session.path());
         },
         false},
    };
    for (const Case& c : cases) {
        if (!c.plant()) {
            std::cout << "not tried here: " << c.what << "\n";
            continue;
        }
        // Renewed for each case, so it also undoes the value that setUpRuntimeFolder writes into
        // the variable below.
        const EnvironmentScope xdg{{"XDG_RUNTIME_DIR", session.path()}};
        // An unfit session folder does not stop the program as an unfit base does: the lookup
        // moves on to the base in the home.
        EXPECT_EQ(Presence::runtimeFolder(), (c.used ? session.path() : base()) + "/vennolt")
            << c.what;
        Presence::setUpRuntimeFolder();
        // An unfit value is replaced, so Qt and Presence end up using the same place.
        EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), c.used ? session.path() : base())
            << c.what;
    }
    ::chown(sessionPath.constData(), ::geteuid(), ::getegid());
}
