/*
 * Loads small stub libraries through PluginLibrary and checks the whole path from screen number to
 * file name, load, makeForm and unload. The stubs are steered and heard through environment
 * variables: the fixture names a log file in VNT_STUB_PLUGIN_LOG, and calls() reads back the lines
 * that the stubs left there. Whether a library is really gone is read from the memory map of the
 * process. For that reason the PluginLibrary objects live in inner scopes, with the checks after
 * the closing brace, when the destructor has run.
 */
#include "pupil/core/PluginLibrary.h"
#include "foundation/XDos.h"
#include "pupil/core/PluginFileName.h"
#include "pupil/core/RunPass.h"
#include "tests/support/InstallationBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace vnt;

// QStringLiteral works at compile time, so the build has to define VNT_STUB_PLUGIN_DIR as a quoted
// string literal.
const QString StubDir = QStringLiteral(VNT_STUB_PLUGIN_DIR);

// Neighbouring screens share a library, so the number in the file name is not always the screen
// number: 9 gives exc_8.so, 15 and 17 give exc_13.so, 20 and 22 give exc_14.so.
TEST(PluginFileName, FollowsTheScreenNumber) {
    const QList<QPair<int, QString>> cases = {
        {4, "exc_4.so"},   {8, "exc_8.so"},   {9, "exc_8.so"},   {12, "exc_12.so"},
        {13, "exc_13.so"}, {15, "exc_13.so"}, {17, "exc_13.so"}, {18, "exc_14.so"},
        {20, "exc_14.so"}, {22, "exc_14.so"}, {23, "exc_23.so"}, {45, "exc_45.so"},
    };
    for (const auto& [screen, file] : cases)
        EXPECT_EQ(PluginFileName(screen), file) << "screen " << screen;
    EXPECT_EQ(PluginFilePath("/opt/school/vntnet3", 15), "/opt/school/vntnet3/exc_13.so");
    // The overload with one argument takes its folder from this process-wide setting. It is
    // emptied again below so that later tests do not inherit it.
    SetMainDir("/opt/school/vntnet3");
    EXPECT_EQ(PluginFilePath(20), "/opt/school/vntnet3/exc_14.so");
    SetMainDir({});
}

// Whether the library is mapped into this process right now.
bool isMapped(const QString& path) {
    // The kernel lists mapped files by their resolved path, so a path through a symbolic link
    // would not be found in the list.
    const QString real = QFileInfo(path).canonicalFilePath();
    // A missing file has an empty canonical path. Without this return, contains() would find the
    // empty string in the map and answer true.
    if (real.isEmpty())
        return false;
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(real);
}

class PluginLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        logPath_ = dir_.filePath("calls.log");
        // Set before a test loads its library, because the stub finds its log through the
        // environment of this same process.
        qputenv("VNT_STUB_PLUGIN_LOG", QFile::encodeName(logPath_));
    }
    void TearDown() override { qunsetenv("VNT_STUB_PLUGIN_LOG"); }

    // Gives one entry per logged line, in the order of the calls. A log that was never made counts
    // as no calls, and the empty piece after the last newline is dropped.
    QStringList calls() const {
        QFile log(logPath_);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
    QString logPath_;
};

TEST_F(PluginLibraryTest, CallsMakeFormWithBothNumbersAndUnloadsAfterwards) {
    const QString path = PluginFilePath(StubDir, 2);
    {
        PluginLibrary plugin(path);
        ASSERT_TRUE(plugin.load()) << plugin.error().message().toStdString();
        EXPECT_TRUE(isMapped(path));
        EXPECT_TRUE(plugin.makeForm(12, -1));
        // The numbers have to reach the library unchanged: the log read below must show 12 with -1
        // and then 12 with 3401.
        EXPECT_TRUE(plugin.makeForm(12, 3401));
    }
    EXPECT_FALSE(isMapped(path));
    EXPECT_EQ(calls(), QStringList({"exc_2 12 -1 row", "exc_2 12 3401 row"}));
}

TEST_F(PluginLibraryTest, LoadFailuresComeBackAsCodeAndFullFileName) {
    struct Case {
        int screen;
        PluginErrorCode code;
    };
    const QList<Case> cases = {
        {8, PluginErrorCode::FileNotFound}, // no file for screens 8 and 9
        {11, PluginErrorCode::NotLoadable}, // not a library
        {7, PluginErrorCode::NotLoadable},  // needs a symbol nothing defines
        {6, PluginErrorCode::NoMakeForm},   // MakeForm not exported with C linkage
    };
    // A failed load must leave an object that can still be asked things: isLoaded() and makeForm()
    // answer false, and error() keeps the reason.
    for (const Case& c : cases) {
        const QString path = PluginFilePath(StubDir, c.screen);
        PluginLibrary plugin(path);
        EXPECT_FALSE(plugin.load()) << path.toStdString();
        EXPECT_FALSE(plugin.isLoaded());
        // Matters most for the library without a usable MakeForm: the file itself is a library, so
        // it must be let go again after the failed lookup.
        EXPECT_FALSE(isMapped(path));
        EXPECT_EQ(plugin.error().code, c.code) << path.toStdString();
        // The message carries the numeric value of the code, so renumbering PluginErrorCode
        // changes what the user reads.
        EXPECT_EQ(plugin.error().message(),
                  QString("DLL fout: %1 %2").arg(static_cast<int>(c.code)).arg(path));
        EXPECT_FALSE(plugin.makeForm(1, -1));
        if (c.code == PluginErrorCode::NoMakeForm) {
            EXPECT_TRUE(plugin.error().detail.contains("MakeForm"))
                << plugin.error().detail.toStdString();
        }
    }
    EXPECT_TRUE(calls().isEmpty());
}

TEST_F(PluginLibraryTest, AnUnreadableFileIsReportedAsSuch) {
    const QString copy = dir_.filePath("exc_2.so");
    ASSERT_TRUE(QFile::copy(PluginFilePath(StubDir, 2), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::Permissions()));
    // Removing the permission bits does not stop a privileged user such as root, and then the load
    // would not fail for this reason.
    if (QFileInfo(copy).isReadable())
        GTEST_SKIP() << "running with rights that read every file";
    PluginLibrary plugin(copy);
    EXPECT_FALSE(plugin.load());
    EXPECT_EQ(plugin.error().message(), "DLL fout: 13 " + copy);
}

TEST_F(PluginLibraryTest, AnExceptionInMakeFormStaysInsideAndTheLibraryIsUnloaded) {
    const QString path = PluginFilePath(StubDir, 10);
    {
        PluginLibrary plugin(path);
        ASSERT_TRUE(plugin.load());
        // Starts as true so that the false below can only come from makeForm. Had the call thrown,
        // the assignment would be skipped and the check would fail.
        bool called = true;
        EXPECT_NO_THROW(called = plugin.makeForm(7, -1));
        EXPECT_FALSE(called);
        EXPECT_EQ(plugin.callFailure(), "tabel niet gevonden");
    }
    EXPECT_FALSE(isMapped(path));
    // The log line shows that the call did reach the library before the exception ended it.
    EXPECT_EQ(calls(), QStringList({"exc_10 7 -1 norow"}));
}

TEST_F(PluginLibraryTest, ObjectsLeftForDeleteLaterGoBeforeTheUnload) {
    {
        PluginLibrary plugin(PluginFilePath(StubDir, 12));
        ASSERT_TRUE(plugin.load());
        plugin.makeForm(3, -1);
    }
    // Would run the unmapped destructor if the object had outlived its library.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The "deleted" line must be there once: the object was destroyed while its code was still
    // mapped, and the event sent above found nothing left to delete.
    EXPECT_EQ(calls(), QStringList({"exc_12 3 -1 row", "exc_12 3 -1 deleted"}));
}

// A turn that wrote through the server, called from the program's event loop, leaves
// nothing behind that runs after its library is unloaded: the loop goes on.
TEST_F(PluginLibraryTest, ACallThatWroteOnTheServerLeavesNothingToRunAfterTheUnload) {
    if (!test::postgresConfigured()) {
        if (test::postgresRequired())
            FAIL() << "VNT_REQUIRE_PG is set but no PostgreSQL server is configured";
        GTEST_SKIP() << "no PostgreSQL server configured (VNT_TEST_PG_HOST)";
    }
    const auto school = test::MakeInstallation(dir_.filePath("school"), test::DbEngine::Postgres);
    school->group(10, "Groep 5").pupil(1, "Anna", {.group = 10}).settings(1);
    qputenv("VNT_STUB_PROGRAM_DIR", QFile::encodeName(school->programFolder()));
    QEventLoop loop;
    // The timer fires inside loop.exec(), so the library is loaded, called and unloaded while an
    // event loop is running, as in the program.
    QTimer::singleShot(0, &loop, [&] {
        PluginLibrary plugin(PluginFilePath(StubDir, 2));
        // EXPECT and not ASSERT: an ASSERT that fails returns from the lambda before quit(), and
        // loop.exec() would never end.
        EXPECT_TRUE(plugin.load() && plugin.makeForm(1, 3401));
        loop.quit();
    });
    loop.exec();
    qunsetenv("VNT_STUB_PROGRAM_DIR");
    // Gives events still waiting in the queue their turn now that the library is unloaded.
    QCoreApplication::processEvents();
    EXPECT_EQ(school->resultCount(), 1);
}

TEST_F(PluginLibraryTest, ATestClickCallsThePluginFourTimesAtMost) {
    // The Status stays "Toetsen" after every pass, so only the limit ends the click.
    ClickPasses click;
    do {
        click.passStarts(StatusToetsen);
        // Made anew in each pass, so the library is also unloaded between passes. Every pass adds
        // one log line, which is what the count below relies on.
        PluginLibrary plugin(PluginFilePath(StubDir, 2));
        ASSERT_TRUE(plugin.load());
        plugin.makeForm(5, -1);
    } while (click.anotherPass(StatusToetsen, false));
    EXPECT_EQ(calls().size(), 4);
}

} // namespace
