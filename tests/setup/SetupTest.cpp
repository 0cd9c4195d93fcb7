#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/money/core/MoneyList.h"
#include "pupil/core/PluginFileName.h"
#include "setup/lib/Installation.h"
#include "setup/lib/SeedContent.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vnt;
using namespace vnt::db;

namespace {

class SetupTest : public testing::Test {
protected:
    void SetUp() override {
        options.root = dir.path();
        options.demo = true;
        options.plugins = {QStringLiteral("exc_45.so")};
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
        EXPECT_EQ(groups.recordCount(), 1) << "one kind of exercise is built";
        EXPECT_EQ(groups[QStringLiteral("Name")].asString(), QStringLiteral("Automatiseren"));
        EXPECT_EQ(pupils.recordCount(), 3);
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Anna Bakker"));
        pupils.last();
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Sophie Jansen"));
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
        // In one of the screen picker's groups (the hundreds 100 to 899).
        EXPECT_GE(pages[QStringLiteral("ExerciseType")].asInteger(), 100);
        EXPECT_LE(pages[QStringLiteral("ExerciseType")].asInteger(), 899);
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
            const QString lines = lists[QStringLiteral("Lines")].asMemo();
            if (screen == 33) // the web page screen: the address of a page it may show
                EXPECT_TRUE(QFileInfo(QDir(MainDir()), lines.trimmed()).isFile())
                    << lines.toStdString();
            else if (const auto money = money::ModeOfPage(screen)) // amounts, no answers
                EXPECT_FALSE(money::ReadMoneyList(*money, lines.split(QStringLiteral("\r\n")))
                                 .items.isEmpty())
                    << screen;
            else
                EXPECT_TRUE(lines.contains(QLatin1Char('[')));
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
    EXPECT_EQ(pupils.recordCount(), 3) << "replaced, not added to";
}

TEST(DemoSchool, OneGroupPerKindOfBuiltExercise) {
    struct Case {
        QStringList plugins;
        QStringList groups;
        QList<int> firstRouteScreens; // the route of the first group
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"exc_45.so"}, {"Automatiseren"}, {45, 45, 45}},
        {{"exc_13.so", "exc_45.so", "exc_3.so", "exc_56.so", "exc_5.so"},
         {"Automatiseren", "Sommen oefenen", "Rekenspelletjes", "Klokkijken"},
         {5, 45, 45, 45}},
        {{"exc_13.so"}, {"Klokkijken"}, {13, 14, 15, 16, 17}},
        {{"exc_14.so", "exc_99.so"}, {"Rekenen met geld"}, {18, 19, 20, 21, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugins.join(' ').toStdString());
        const QList<setup::DemoGroup> groups = setup::demoGroups(c.plugins);
        QStringList names;
        for (const setup::DemoGroup& group : groups) {
            names << group.name;
            EXPECT_FALSE(group.route.userChoice);
            EXPECT_TRUE(group.choice.userChoice);
            EXPECT_GT(group.choice.maxChoices, 0);
            ASSERT_EQ(group.pupils.size(), 3);
            EXPECT_EQ(std::count_if(group.pupils.begin(), group.pupils.end(),
                                    [](const setup::DemoPupil& p) { return p.freeChoice; }),
                      1);
            for (const setup::StarterExercise& exercise : group.route.exercises)
                EXPECT_TRUE(c.plugins.contains(PluginFileName(exercise.screen))) << exercise.screen;
        }
        EXPECT_EQ(names, c.groups);
        if (!groups.isEmpty()) {
            QList<int> screens;
            for (const setup::StarterExercise& exercise : groups.first().route.exercises)
                screens << exercise.screen;
            EXPECT_EQ(screens, c.firstRouteScreens);
        }
    }
}

TEST(DemoSchool, EveryPupilStandsOnAMapOfBuiltExercisesAndEveryOneCanBePractised) {
    QTemporaryDir dir;
    setup::InstallOptions options;
    options.root = dir.path();
    options.demo = true;
    options.plugins = {"exc_45.so", "exc_3.so", "exc_14.so"};
    {
        Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
    }
    Session session;
    ApplyDbLocation(session,
                    ReadDbLocation(setup::ProgramFolder(options), DbLocationVariant::Vntpupil()));
    Table settings(session, kProductAlias, QStringLiteral("psettings"));
    Table maps(session, kProductAlias, QStringLiteral("emaps"));
    Table exercises(session, kProductAlias, QStringLiteral("exer"));
    settings.open();
    maps.open();
    exercises.open();
    EXPECT_EQ(settings.recordCount(), 9);
    QSet<int> practised;
    int choosers = 0;
    for (settings.first(); !settings.eof(); settings.next()) {
        const int mapNo = settings[QStringLiteral("ExerciseMapNo")].asInteger();
        ASSERT_TRUE(maps.locate("ExerciseMapNo", {mapNo}));
        choosers += maps[QStringLiteral("UserChoice")].asBoolean() ? 1 : 0;
        ASSERT_TRUE(
            exercises.locate("ExerciseNo", {settings[QStringLiteral("ExerciseNo")].asInteger()}));
        EXPECT_EQ(exercises[QStringLiteral("ExerciseMapNo")].asInteger(), mapNo);
        EXPECT_EQ(exercises[QStringLiteral("Tag")].asInteger(), 0);
        for (exercises.first(); !exercises.eof(); exercises.next()) {
            if (exercises[QStringLiteral("ExerciseMapNo")].asInteger() != mapNo)
                continue;
            const int screen = exercises[QStringLiteral("ExercisePageNo")].asInteger();
            EXPECT_TRUE(options.plugins.contains(PluginFileName(screen))) << screen;
            practised << screen;
        }
    }
    EXPECT_EQ(choosers, 3) << "one pupil a group chooses freely";
    EXPECT_EQ(practised, QSet<int>({3, 18, 19, 20, 21, 22, 45}));
}

TEST(DemoSchool, TheTableOfBuiltPluginsNamesTheFilesOfThisBuild) {
    EXPECT_TRUE(setup::BuiltPluginFiles().contains(QStringLiteral("exc_45.so")));
    for (const QString& file : setup::BuiltPluginFiles())
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VNT_BINARY_DIR "/program/") + file))
            << file.toStdString();
    EXPECT_EQ(setup::InstallOptions().plugins, setup::BuiltPluginFiles());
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
