#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"
#include "setup/lib/SeedContent.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::db;

namespace {

class SetupTest : public testing::Test {
protected:
    void SetUp() override {
        options.root = dir.path();
        options.demo = true;
        Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
        SetMainDir(setup::ProgramFolder(options));
    }
    void TearDown() override { SetMainDir(QString()); }

    QTemporaryDir dir;
    setup::InstallOptions options;
};

TEST_F(SetupTest, ProgramsAndPluginsFindTheDemoTablesByTheLocationRule) {
    struct Module {
        const char* name;
        DbLocationVariant variant;
        QString centralAlias;
    };
    const Module modules[] = {
        {"vntpupil", DbLocationVariant::Vntpupil(), kCentralAlias},
        {"vntadmin", DbLocationVariant::Vntadmin(), kCentralAlias},
        {"exc_4", DbLocationVariant::Plugin(QStringLiteral("CDZAXO")), QStringLiteral("CDZAXO")},
    };
    for (const Module& module : modules) {
        SCOPED_TRACE(module.name);
        Session session(QString::fromLatin1(module.name));
        ApplyDbLocation(session, ReadDbLocation(MainDir(), module.variant));
        Table groups(session, module.centralAlias, QStringLiteral("PMAPS.DAT"));
        groups.setIndexName(QStringLiteral("ByOrderNo"));
        Table pupils(session, module.centralAlias, QStringLiteral("Pupils.DAT"));
        pupils.setIndexFieldNames(QStringLiteral("PupilMapNo;FirstName;PupilNo"));
        pupils.setMasterSource(&groups, QStringLiteral("PupilMapNo"));
        pupils.setReadOnly(true);
        AddFullNameField(pupils);
        Table settings(session, kProductAlias, QStringLiteral("psettings"));
        settings.setIndexName(QStringLiteral("ByPupilNo"));
        settings.setMasterSource(&pupils, QStringLiteral("PupilNo"));
        Table exercises(session, kProductAlias, QStringLiteral("Exer.dat"));
        exercises.setIndexName(QStringLiteral("ind_ExerciseNo"));
        exercises.setReadOnly(true);
        groups.open();
        pupils.open();
        settings.open();
        exercises.open();
        EXPECT_EQ(groups.recordCount(), 2);
        EXPECT_EQ(groups[QStringLiteral("Name")].asString(), QStringLiteral("Groep 3"));
        EXPECT_EQ(pupils.recordCount(), 3);
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Anna Bakker"));
        groups.next();
        pupils.last();
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Noah van Dijk"));
        ASSERT_EQ(settings.recordCount(), 1) << "every demo pupil has a settings record";
        EXPECT_EQ(settings[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
        ASSERT_TRUE(exercises.findKey({settings[QStringLiteral("ExerciseNo")].asInteger()}));
        EXPECT_EQ(exercises[QStringLiteral("Tag")].asInteger(), 0) << "a practisable exercise";
        EXPECT_EQ(exercises[QStringLiteral("ExerciseMapNo")].asInteger(),
                  settings[QStringLiteral("ExerciseMapNo")].asInteger());
    }
}

TEST_F(SetupTest, SeedContentIsConsistent) {
    Session session;
    ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Vntadmin()));
    Table pages(session, kProductAlias, QStringLiteral("EXERPAGE"));
    pages.open();
    QSet<int> screens;
    for (pages.first(); !pages.eof(); pages.next()) {
        screens << pages[QStringLiteral("ExercisePageNo")].asInteger();
        EXPECT_FALSE(pages[QStringLiteral("Name")].asString().isEmpty());
        EXPECT_GT(pages[QStringLiteral("ExerciseType")].asInteger(), 0);
    }
    for (int screen : {1,  3,  4,  5,  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31,
                       32, 33, 38, 39, 40, 41, 44, 45, 50, 51, 52, 53, 54, 55, 56})
        EXPECT_TRUE(screens.contains(screen)) << screen;

    Table lists(session, kProductAlias, QStringLiteral("lists"));
    lists.setIndexName(QStringLiteral("ind_WordListNo"));
    lists.open();
    Table exercises(session, kProductAlias, QStringLiteral("exer"));
    exercises.open();
    QSet<int> numbers;
    for (exercises.first(); !exercises.eof(); exercises.next()) {
        const int screen = exercises[QStringLiteral("ExercisePageNo")].asInteger();
        if (exercises[QStringLiteral("Tag")].asInteger() != 0)
            continue;
        EXPECT_TRUE(screens.contains(screen)) << screen;
        const int list = exercises[QStringLiteral("WordListNo")].asInteger();
        if (list != 0) {
            ASSERT_TRUE(lists.findKey({list}));
            EXPECT_TRUE(lists[QStringLiteral("Lines")].asMemo().contains(QLatin1Char('[')));
        }
        numbers << exercises[QStringLiteral("ExerciseNo")].asInteger();
    }
    for (lists.first(); !lists.eof(); lists.next())
        EXPECT_FALSE(numbers.contains(lists[QStringLiteral("WordListNo")].asInteger()))
            << "numbers are unique over the tables of the database";
    // The counter goes on after the seed content.
    Table counter(session, kProductAlias, QStringLiteral("NEXTNO"));
    counter.open();
    EXPECT_GT(counter[QStringLiteral("No")].asInteger(),
              *std::max_element(numbers.begin(), numbers.end()));
}

TEST_F(SetupTest, ExistingTablesAreKeptUnlessOverwriteIsGiven) {
    Session session;
    try {
        setup::CreateInstallation(options, session);
        FAIL() << "an installation was overwritten";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TableExists);
        EXPECT_TRUE(e.message().contains(QStringLiteral("--overwrite")));
    }
    options.overwrite = true;
    setup::CreateInstallation(options, session);
    Table pupils(session, kCentralAlias, QStringLiteral("pupils"));
    pupils.open();
    EXPECT_EQ(pupils.recordCount(), 6) << "replaced, not added to";
}

TEST(VntSetupProgram, CreatesAndThenRefusesWithAClearMessage) {
    QTemporaryDir dir;
    const QString program = QStringLiteral(VNT_BINARY_DIR "/program/vntsetup");
    QProcess run;
    run.start(program, {dir.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("vntnet3/data/tables.sqlite"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("cdbzaxo/data/tables.sqlite"))));
    run.start(program, {dir.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(
        QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("bestaat al")));
}

} // namespace
