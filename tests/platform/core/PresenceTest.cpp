#include "platform/presence/Presence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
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
    QTemporaryDir dir;
};

TEST_F(PresenceTest, NamedLockIsHeldByOneOwnerAtATime) {
    NamedLock first, second;
    EXPECT_TRUE(first.tryAcquire("VNTNETPupilCopy"));
    EXPECT_FALSE(second.tryAcquire("VNTNETPupilCopy"));
    EXPECT_TRUE(second.tryAcquire("VNTAdminCopy"));
    first.release();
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

        PresenceAnnouncement copy;
        EXPECT_FALSE(copy.announce("Vennolt leerling"));

        QSignalSpy received(&pupil, &PresenceAnnouncement::messageReceived);
        EXPECT_TRUE(Presence::send("Vennolt leerling", 2));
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
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value));
        }
    }
    ~EnvironmentScope() {
        for (const auto& s : saved_) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

// True when the folder is a real folder of this user that only this user may enter.
bool isPrivateFolderOfOurs(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

} // namespace

TEST(PresenceRuntimeFolder, AFallbackFolderThatFailsTheOwnerAndModeTestIsNotUsed) {
    QTemporaryDir tmp;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(tmp.isValid() && elsewhere.isValid());
    const EnvironmentScope env{
        {"TMPDIR", tmp.path()}, {"VNT_RUNTIME_DIR", {}}, {"XDG_RUNTIME_DIR", {}}};
    const QString named = tmp.path() + QString("/vennolt-runtime-%1").arg(::geteuid());
    const QByteArray namedPath = QFile::encodeName(named);

    struct Case {
        const char* what;
        std::function<bool()> plant; // false: this case cannot be set up here
        bool used;
    };
    const Case cases[] = {
        {"a link to a folder of ours", [&] { return QFile::link(elsewhere.path(), named); }, false},
        {"a folder of another user",
         [&] {
             return ::geteuid() == 0 && ::mkdir(namedPath.constData(), 0777) == 0 &&
                    ::chmod(namedPath.constData(), 0777) == 0 &&
                    ::chown(namedPath.constData(), 65534, 65534) == 0;
         },
         false},
        {"a folder of ours open to all", // ours: narrowed and used
         [&] {
             return ::mkdir(namedPath.constData(), 0777) == 0 &&
                    ::chmod(namedPath.constData(), 0777) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        QFile::remove(named);
        ::rmdir(namedPath.constData());
        if (!c.plant()) {
            std::cout << "not tried here: " << c.what << "\n";
            continue;
        }
        const QString folder = Presence::runtimeFolder();
        ASSERT_FALSE(folder.isEmpty()) << c.what;
        const QString base = QFileInfo(folder).path();
        EXPECT_EQ(base == named, c.used) << c.what << ": " << folder.toStdString();
        EXPECT_TRUE(isPrivateFolderOfOurs(base)) << c.what;
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << c.what;
        NamedLock lock;
        EXPECT_TRUE(lock.tryAcquire("VNTNETPupilCopy")) << c.what;
    }
    QFile::remove(named);
    ::rmdir(namedPath.constData());
}

TEST(PresenceRuntimeFolder, ProgramsWithoutASessionFolderGetTheirOwn) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    {
        const EnvironmentScope env{
            {"TMPDIR", tmp.path()}, {"VNT_RUNTIME_DIR", {}}, {"XDG_RUNTIME_DIR", {}}};
        Presence::setUpRuntimeFolder();
        const QString set = qEnvironmentVariable("XDG_RUNTIME_DIR");
        EXPECT_EQ(set, tmp.path() + QString("/vennolt-runtime-%1").arg(::geteuid()));
        EXPECT_TRUE(isPrivateFolderOfOurs(set));
        // Qt takes it as it is, without a warning of its own.
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), set);
        EXPECT_EQ(Presence::runtimeFolder(), set + "/vennolt");
    }
    // A session's own folder is left alone.
    const EnvironmentScope env{{"XDG_RUNTIME_DIR", tmp.path()}};
    Presence::setUpRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), tmp.path());
}
