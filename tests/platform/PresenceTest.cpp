/*
 * Checks that a named lock has one owner at a time, and that an announced title can be seen and
 * sent messages until its announcer goes out of scope. The fixture points Presence at a fresh
 * temporary folder before each test and resets it afterwards.
 */
#include "platform/presence/Presence.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    // second took VNTAdminCopy without releasing it: one object may go on to another name.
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

        // The spy must listen before the send; wait then runs the event loop for up to two seconds
        // until the message arrives.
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
