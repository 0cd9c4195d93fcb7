/*
 * Makes installations in temporary folders, through setup::CreateInstallation or the built
 * vntsetup program, and reads the tables, pictures and ini texts back. The fixture builds a demo
 * school with one plug-in and points the process-wide main folder at it, from where ReadDbLocation
 * finds the databases. The other tests make a folder of their own or look at the seed content
 * without installing anything. A session is ready for its tables after CreateInstallation has used
 * it or after ApplyDbLocation; a table opened before that would not know where its database is.
 */
#include "foundation/Kesu.h"
#include "foundation/ScreenPlugin.h"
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
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace vnt;
using namespace vnt::db;

namespace {

// Gives each test a fresh demo installation. Google Test makes a new object per test, so a test
// may overwrite tables or change options without touching the next one.
class SetupTest : public testing::Test {
protected:
    // The order matters: the options must be complete before CreateInstallation reads them, and
    // the main folder is set only when there is an installation to point at.
    void SetUp() override {
        options.root = dir.path();
        options.demo = true;
        // With this one plug-in the demo has a single group of three pupils; the counts in the
        // tests rest on that.
        options.plugins = {QStringLiteral("exc_45.so")};
        // This session closes at the end of SetUp, so each test opens its own and has to find the
        // tables again.
        Session session(QStringLiteral("setup"));
        setup::CreateInstallation(options, session);
        SetMainDir(setup::ProgramFolder(options));
    }
    // The main folder outlives the fixture, so it is cleared here; otherwise later tests would
    // look in a folder that is gone.
    void TearDown() override { SetMainDir(QString()); }

    // Removes the folder with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    setup::InstallOptions options;
};

// Opens the same linked tables three times, each time with the location rule of another kind of
// module, and expects the same demo school. A rule that led elsewhere would fail at opening or at
// the counts.
TEST_F(SetupTest, ProgramsAndPluginsFindTheDemoTablesByTheLocationRule) {
    struct Module {
        const char* name;
        DbLocationVariant variant;
        QString centralAlias;
    };
    // The two programs reach the central tables by the usual alias. The plug-in passes an alias of
    // its own to the rule and must then open the central tables under that same name.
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
        // Within a group the pupils are ordered by first name, which puts Anna first and Sophie
        // last. The index starts with PupilMapNo because the link to the group below works on that
        // field.
        pupils.setIndexFieldNames(QStringLiteral("PupilMapNo;FirstName;PupilNo"));
        pupils.setMasterSource(&groups, QStringLiteral("PupilMapNo"));
        pupils.setReadOnly(true);
        // FullName is added to the table before it opens, so that it can be read like a stored
        // field.
        AddFullNameField(pupils);
        Table settings(session, kProductAlias, QStringLiteral("psettings"));
        settings.setIndexName(QStringLiteral("ByPupilNo"));
        // A second link in the chain: the group selects the pupils, and the current pupil selects
        // the settings record.
        settings.setMasterSource(&pupils, QStringLiteral("PupilNo"));
        Table exercises(session, kProductAlias, QStringLiteral("Exer.dat"));
        exercises.setIndexName(QStringLiteral("ind_ExerciseNo"));
        exercises.setReadOnly(true);
        // Masters open before the tables that depend on them, so each detail table has a current
        // master record to follow.
        groups.open();
        pupils.open();
        settings.open();
        exercises.open();
        EXPECT_EQ(groups.recordCount(), 1) << "one kind of exercise is built";
        EXPECT_EQ(groups[QStringLiteral("Name")].asString(), QStringLiteral("Automatiseren"));
        EXPECT_EQ(pupils.recordCount(), 3);
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Anna Bakker"));
        // Moving to the last pupil takes the settings along, so the checks below are about the
        // record of Sophie Jansen.
        pupils.last();
        EXPECT_EQ(pupils[QStringLiteral("FullName")].asString(), QStringLiteral("Sophie Jansen"));
        ASSERT_EQ(settings.recordCount(), 1) << "every demo pupil has a settings record";
        EXPECT_EQ(settings[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
        // Follows the number in the settings to the exercise itself. The exercise must also lie in
        // the map the settings name, or the pupil would stand on an exercise outside the route.
        ASSERT_TRUE(exercises.findKey({settings[QStringLiteral("ExerciseNo")].asInteger()}));
        EXPECT_EQ(exercises[QStringLiteral("Tag")].asInteger(), 0) << "a practisable exercise";
        EXPECT_EQ(exercises[QStringLiteral("ExerciseMapNo")].asInteger(),
                  settings[QStringLiteral("ExerciseMapNo")].asInteger());
    }
}

// Checks the references between the seeded tables: exercise to screen, exercise to list, and the
// numbers they share. The screens are gathered first because the exercises are checked against
// them.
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
    // These screens must be there; others may be present too.
    for (int screen : {1,  3,  4,  5,  13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 30, 31,
                       32, 33, 38, 39, 40, 41, 44, 45, 50, 51, 52, 53, 54, 55, 56})
        EXPECT_TRUE(screens.contains(screen)) << screen;

    Table lists(session, kProductAlias, QStringLiteral("lists"));
    // findKey searches the active index, so this must be the one on the list number.
    lists.setIndexName(QStringLiteral("ind_WordListNo"));
    lists.open();
    Table exercises(session, kProductAlias, QStringLiteral("exer"));
    exercises.open();
    QSet<int> numbers;
    for (exercises.first(); !exercises.eof(); exercises.next()) {
        const int screen = exercises[QStringLiteral("ExercisePageNo")].asInteger();
        // Only records with Tag 0 can be practised; the others are passed over and their numbers
        // are not gathered either.
        if (exercises[QStringLiteral("Tag")].asInteger() != 0)
            continue;
        EXPECT_TRUE(screens.contains(screen)) << screen;
        const int list = exercises[QStringLiteral("WordListNo")].asInteger();
        // Zero means that the exercise has no list. Any other number must be found in the lists
        // table.
        if (list != 0) {
            ASSERT_TRUE(lists.findKey({list}));
            const QString lines = lists[QStringLiteral("Lines")].asMemo();
            // The path is taken relative to the program folder, and trimmed so that a line break
            // at its end does not become part of the file name. The branches after this one each
            // know one list format; a screen that none of them claims must have a list with an
            // answer between square brackets.
            if (screen == 33) // the web page screen: the address of a page it may show
                EXPECT_TRUE(QFileInfo(QDir(MainDir()), lines.trimmed()).isFile())
                    << lines.toStdString();
            else if (screen == 31) // falling stacks: the target and the block values
                EXPECT_EQ(lines, "10 1 2 3 4 5 6 7 8 9");
            else if (screen == 54) // pairs: the target between braces, then the cards
                EXPECT_TRUE(lines.startsWith("{10}\r\n1\r\n")) << lines.toStdString();
            else if (screen == 56) // fishing: numbers one per line, four fish an item
                EXPECT_TRUE(lines.startsWith("{4}\r\n")) << lines.toStdString();
            else if (const auto money = money::ModeOfPage(screen)) // amounts, no answers
                EXPECT_FALSE(money::ReadMoneyList(*money, lines.split(QStringLiteral("\r\n")))
                                 .items.isEmpty())
                    << screen;
            else
                EXPECT_TRUE(lines.contains(QLatin1Char('[')));
        }
        numbers << exercises[QStringLiteral("ExerciseNo")].asInteger();
    }
    // Starts again at the first record, since the searches above moved the cursor. If an exercise
    // has number 12, no list may have number 12.
    for (lists.first(); !lists.eof(); lists.next())
        EXPECT_FALSE(numbers.contains(lists[QStringLiteral("WordListNo")].asInteger()))
            << "numbers are unique over the tables of the database";
    // The counter goes on after the seed content.
    Table counter(session, kProductAlias, QStringLiteral("NEXTNO"));
    // The counter must lie above the highest exercise number gathered: with 40 as the highest, 40
    // itself fails and 41 passes. Taking the maximum needs at least one gathered number.
    counter.open();
    EXPECT_GT(counter[QStringLiteral("No")].asInteger(),
              *std::max_element(numbers.begin(), numbers.end()));
}

// Installs twice over the fixture's school: first without permission, which must fail with advice
// on the option to use, then with it, which must replace the content.
TEST_F(SetupTest, ExistingTablesAreKeptUnlessOverwriteIsGiven) {
    Session session;
    try {
        setup::CreateInstallation(options, session);
        // Reached only when nothing was thrown; FAIL ends the test here, before the part with
        // overwrite.
        FAIL() << "an installation was overwritten";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TableExists);
        EXPECT_TRUE(e.message().contains(QStringLiteral("--overwrite")));
    }
    options.overwrite = true;
    options.plugins << QStringLiteral("exc_44.so"); // a pupil on the route "Automatiseren tot 5"
    setup::CreateInstallation(options, session);
    Table pupils(session, kCentralAlias, QStringLiteral("pupils"));
    pupils.open();
    // Three pupils come with exc_45.so alone and a fourth with exc_44.so. Had the old records
    // stayed, there would be seven.
    EXPECT_EQ(pupils.recordCount(), 4) << "replaced, not added to";
    // Every map and sum-list map of the seed and the demo is there once.
    for (const char* table : {"emaps", "lmaps"}) {
        Table maps(session, kProductAlias, QString::fromLatin1(table));
        maps.open();
        QStringList names;
        for (maps.first(); !maps.eof(); maps.next())
            names << maps[QStringLiteral("Name")].asString();
        for (const char* name :
             {"Automatiseren tot 5", "Automatiseren tot 10", "Automatiseren tot 20",
              "Automatiseren tot 20 over het tiental", "Automatiseren tafels"})
            EXPECT_EQ(names.count(QString::fromUtf8(name)), 1) << table << " " << name;
        // A set drops duplicates, so the sizes are equal only when no name occurs twice. This
        // covers the names that the list above does not mention.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << table;
    }
}

// A screen takes the picture its plug-in drew when it lies in the program folder.
TEST(ScreenPictures, TheSeedStoresAScreensPictureFromTheProgramFolder) {
    // Puts one picture in place before installing, then looks for it in the stored pages; the
    // other screens must stay without one.
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    const QString program = setup::ProgramFolder(options);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // QImage does not create folders when it saves, so the folder has to exist first.
    QDir().mkpath(program + "/schermen");
    ASSERT_TRUE(picture.save(ScreenPicturePath(program, 45)));
    Session session(QStringLiteral("setup"));
    const setup::InstallResult result = setup::CreateInstallation(options, session);
    // If no message matches, value(0) gives an empty string and the check fails in the normal way.
    // The comma and space before the 1 keep a count such as 21 from passing.
    EXPECT_TRUE(
        result.messages.filter("schermen vastgelegd").value(0).endsWith(", 1 met een afbeelding."));
    Table pages(session, kProductAlias, QStringLiteral("EXERPAGE"));
    pages.open();
    for (pages.first(); !pages.eof(); pages.next()) {
        const int screen = pages[QStringLiteral("ExercisePageNo")].asInteger();
        const QImage stored = QImage::fromData(pages[QStringLiteral("Picture")].asBlob());
        // Data that holds no picture gives a null image. The stored image must therefore be null
        // for each screen except 45, the only one with a file.
        EXPECT_EQ(stored.isNull(), screen != 45) << screen;
        if (screen == 45)
            EXPECT_EQ(stored.size(), QSize(40, 30));
    }
}

// Calls demoGroups directly, without an installation, and compares the groups, their order and the
// first route for several sets of plug-ins.
TEST(DemoSchool, OneGroupPerKindOfBuiltExercise) {
    struct Case {
        QStringList plugins;
        QStringList groups;
        QList<int> firstRouteScreens; // the route of the first group
    };
    // No plug-ins give no groups. In the third case exc_13.so is named first, yet its group comes
    // last: the order of the groups does not follow the order of the files. One file can serve
    // several screens, as exc_13.so does for 13 to 17. A file without exercises, here exc_99.so,
    // adds nothing.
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
            // A group has two maps: a fixed route, and one from which the pupil chooses, up to a
            // maximum that must be above zero.
            EXPECT_FALSE(group.route.userChoice);
            EXPECT_TRUE(group.choice.userChoice);
            EXPECT_GT(group.choice.maxChoices, 0);
            ASSERT_EQ(group.pupils.size(), 3);
            // Exactly one of the three pupils is on free choice.
            EXPECT_EQ(std::count_if(group.pupils.begin(), group.pupils.end(),
                                    [](const setup::DemoPupil& p) { return p.freeChoice; }),
                      1);
            for (const setup::StarterExercise& exercise : group.route.exercises)
                EXPECT_TRUE(c.plugins.contains(PluginFileName(exercise.screen))) << exercise.screen;
        }
        EXPECT_EQ(names, c.groups);
        // first() may not be called on an empty list, which is what the case without plug-ins
        // gives.
        if (!groups.isEmpty()) {
            QList<int> screens;
            for (const setup::StarterExercise& exercise : groups.first().route.exercises)
                screens << exercise.screen;
            EXPECT_EQ(screens, c.firstRouteScreens);
        }
    }
}

// Follows each pupil's settings to the map and the current exercise, then walks through the whole
// map to see that each exercise in it has its plug-in in this installation.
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
    // Three plug-ins give three groups, each with three pupils.
    EXPECT_EQ(settings.recordCount(), 9);
    QSet<int> practised;
    int choosers = 0;
    for (settings.first(); !settings.eof(); settings.next()) {
        const int mapNo = settings[QStringLiteral("ExerciseMapNo")].asInteger();
        ASSERT_TRUE(maps.locate("ExerciseMapNo", {mapNo}));
        // Counts the pupils whose map leaves the choice to them; with three groups that makes
        // three.
        choosers += maps[QStringLiteral("UserChoice")].asBoolean() ? 1 : 0;
        ASSERT_TRUE(
            exercises.locate("ExerciseNo", {settings[QStringLiteral("ExerciseNo")].asInteger()}));
        EXPECT_EQ(exercises[QStringLiteral("ExerciseMapNo")].asInteger(), mapNo);
        EXPECT_EQ(exercises[QStringLiteral("Tag")].asInteger(), 0);
        // This walk moves the cursor away from the pupil's current exercise, so the checks on that
        // record have to come before it. The next pupil's locate sets the cursor anew.
        for (exercises.first(); !exercises.eof(); exercises.next()) {
            if (exercises[QStringLiteral("ExerciseMapNo")].asInteger() != mapNo)
                continue;
            const int screen = exercises[QStringLiteral("ExercisePageNo")].asInteger();
            EXPECT_TRUE(options.plugins.contains(PluginFileName(screen))) << screen;
            practised << screen;
        }
    }
    EXPECT_EQ(choosers, 3) << "one pupil a group chooses freely";
    // Screens 18 to 22 all come from exc_14.so. The set also shows that no exercise of the three
    // plug-ins is left out.
    EXPECT_EQ(practised, QSet<int>({3, 18, 19, 20, 21, 22, 45}));
}

// Compares the table of plug-ins with the files on disk, so a name in it without a built file
// fails here.
TEST(DemoSchool, TheTableOfBuiltPluginsNamesTheFilesOfThisBuild) {
    EXPECT_TRUE(setup::BuiltPluginFiles().contains(QStringLiteral("exc_45.so")));
    for (const QString& file : setup::BuiltPluginFiles())
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VNT_BINARY_DIR "/program/") + file))
            << file.toStdString();
    // Options that name no plug-ins get this table, so a plain installation counts on the files of
    // the build.
    EXPECT_EQ(setup::InstallOptions().plugins, setup::BuiltPluginFiles());
}

// Runs the program twice on the same folder. The first run must create both databases; the second
// must find them and stop with exit code 2.
TEST(VntSetupProgram, CreatesAndThenRefusesWithAClearMessage) {
    QTemporaryDir dir;
    const QString program = QStringLiteral(VNT_BINARY_DIR "/program/vntsetup");
    QProcess run;
    run.start(program, {dir.path()});
    // The exit code means something only after the process has ended, so each run is waited for,
    // one minute at most.
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("vntnet3/data/tables.sqlite"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("cdbzaxo/data/tables.sqlite"))));
    // A QProcess can be started again once its previous run has finished.
    run.start(program, {dir.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_TRUE(
        QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("bestaat al")));
}

} // namespace

// Looks the lists up by key and checks that each has the form its screen reads, and that the
// exercises name the right key.
TEST(StarterContent, TheSortingAndSplittingExercisesHaveListsOfTheirKind) {
    QMap<QString, QStringList> lists;
    for (const setup::SumListMap& map : setup::starterSumLists())
        for (const setup::SumList& list : map.lists)
            lists[list.key] = list.lines;
    // Sorting: two container lines, then sums whose outcome is one of them.
    const QStringList sorting = lists.value("sorteer10");
    // Two containers and at least one sum; this also guards the slices below against a list that
    // is missing.
    ASSERT_GE(sorting.size(), 3);
    EXPECT_EQ(sorting.mid(0, 2), (QStringList{"{8}", "{10}"}));
    // A sum with the outcome 9 would have no container to go in.
    for (const QString& line : sorting.mid(2))
        EXPECT_TRUE(line.endsWith("=[8]") || line.endsWith("=[10]")) << line.toStdString();
    for (const setup::StarterMap& map : setup::starterMaps())
        for (const setup::StarterExercise& exercise : map.exercises)
            if (exercise.screen == 1)
                EXPECT_EQ(exercise.listKey, "sorteer10") << map.name.toStdString();
    // The splitting table: "N: parts", and the demo's exercise on screen 30 reads it.
    for (const QString& line : lists.value("splits10"))
        EXPECT_TRUE(line.contains(": ")) << line.toStdString();
    // Shows that the loop met an exercise on screen 30; without it an empty route would pass.
    bool splitting = false;
    for (const setup::DemoGroup& group : setup::demoGroups({"exc_30.so"}))
        for (const setup::StarterExercise& exercise : group.route.exercises)
            if (exercise.screen == 30) {
                splitting = true;
                EXPECT_EQ(exercise.listKey, "splits10");
            }
    EXPECT_TRUE(splitting);
}

// The three plug-ins fall into one group, and each screen must have its own list.
TEST(DemoSchool, TheNumberGamesPractiseOnListsOfTheirOwn) {
    const QList<setup::DemoGroup> groups =
        setup::demoGroups({"exc_31.so", "exc_54.so", "exc_55.so"});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().name, "Rekenspelletjes");
    QStringList lists;
    // Screen and key are joined into one text, such as "31 stapels10", so a single comparison
    // checks the pairs and their order.
    for (const setup::StarterExercise& exercise : groups.first().route.exercises)
        lists << QString("%1 %2").arg(exercise.screen).arg(exercise.listKey);
    EXPECT_EQ(lists, (QStringList{"31 stapels10", "54 paren10", "55 min10"}));
    QStringList stacks;
    QStringList pairs;
    for (const setup::SumListMap& map : setup::starterSumLists())
        for (const auto& list : map.lists) {
            if (list.key == "stapels10")
                stacks = list.lines;
            if (list.key == "paren10")
                pairs = list.lines;
        }
    // The stacks list is one line with the target and the values together, while the pairs list
    // has a line for the target and nine more.
    EXPECT_EQ(stacks, QStringList{"10 1 2 3 4 5 6 7 8 9"});
    ASSERT_EQ(pairs.size(), 10);
    EXPECT_EQ(pairs.first(), "{10}");
}

namespace {

// Finds the pupil with extra rights by CanCreateDisk and then expects the other rights and the
// tables diploma on that same record.
TEST_F(SetupTest, OneDemoPupilMayUseEveryMenuCellAndHasTheTablesDiploma) {
    Session session(QStringLiteral("rights"));
    ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Vntpupil()));
    Table settings(session, kProductAlias, QStringLiteral("psettings"));
    settings.open();
    int withRights = 0;
    for (settings.first(); !settings.eof(); settings.next()) {
        if (!settings["CanCreateDisk"].asBoolean())
            continue;
        ++withRights;
        for (const char* field :
             {"CanPrintPaper", "CanSeeProgress", "CanPrintDiplomas", "TafelsGehaald"})
            EXPECT_TRUE(settings[QString::fromLatin1(field)].asBoolean()) << field;
        // The diploma up to 5 must still be open, so the demo shows a pupil with one diploma and
        // not another.
        EXPECT_FALSE(settings["Tot5Gehaald"].asBoolean());
    }
    // Fails both when no pupil has the rights and when more than one has them.
    EXPECT_EQ(withRights, 1);
}

} // namespace

// A new installation prints diplomas with a text, a school and both signature captions:
// vntsetup writes the diploma texts into vnt.ini, and a second run keeps what the school
// entered meanwhile.
TEST_F(SetupTest, TheDiplomaTextsHaveDutchDefaultsAndASchoolsOwnStay) {
    // The reads below pass an empty default, so a missing key comes back empty and fails its
    // check.
    const QString ini = MainDir() + "/vnt.ini";
    EXPECT_EQ(ReadFromIni(ini, "diploma", "handtekeningleerkracht", {}),
              "Handtekening leerkracht:");
    EXPECT_EQ(ReadFromIni(ini, "diploma", "handtekeningdirecteur", {}), "Handtekening directeur:");
    EXPECT_FALSE(ReadFromIni(ini, "diploma", "school", {}).isEmpty());
    // Each diploma has its own section. The words that start with @ are places to fill in: the
    // opening text needs the date and the school, the second explanation the pupil's name.
    for (const char* section :
         {"tot5text", "tot10text", "tot20text", "tot20over10text", "tafelstext", "tot100text"}) {
        SCOPED_TRACE(section);
        EXPECT_TRUE(ReadFromIni(ini, section, "AanhefText", {}).contains("@datum"));
        EXPECT_TRUE(ReadFromIni(ini, section, "AanhefText", {}).contains("@school"));
        EXPECT_FALSE(ReadFromIni(ini, section, "Uitleg1Text", {}).isEmpty());
        EXPECT_TRUE(ReadFromIni(ini, section, "Uitleg2Text", {}).contains("@naam"));
    }
    EXPECT_TRUE(ReadFromIni(ini, "tafelstext", "Uitleg1Text", {}).contains("tafels"));

    WriteToIni(ini, "diploma", "school", "De Regenboog");
    // An emptied caption is a choice too. The second run must leave it empty and not put the
    // default back.
    WriteToIni(ini, "diploma", "handtekeningdirecteur", "");
    // The tables exist already, so the second run needs overwrite; the ini texts must survive it
    // all the same.
    options.overwrite = true;
    Session session(QStringLiteral("again"));
    setup::CreateInstallation(options, session);
    EXPECT_EQ(ReadFromIni(ini, "diploma", "school", {}), "De Regenboog");
    EXPECT_EQ(ReadFromIni(ini, "diploma", "handtekeningdirecteur", {}), "");
}

// Beside a database server (dbsrvr.ini in remote mode) a demo would land in the school's
// own databases, where its programs look: vntsetup says so and makes nothing.
TEST(DemoSchool, BesideADatabaseServerNoDemoIsMadeAndThatIsSaid) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("dbsrvr"));
    // The ini file has to be in place before the program starts, because it decides there whether
    // a demo may be made.
    WriteToIni(dir.filePath("dbsrvr/dbsrvr.ini"), "setup", "database", "remote");
    const QString program = QStringLiteral(VNT_BINARY_DIR "/program/vntsetup");
    QProcess run;
    run.start(program, {"--demo", dir.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    // Any exit code but zero will do; what counts is that the message says no demo was made and
    // names the file that is the reason.
    EXPECT_NE(run.exitCode(), 0);
    const QString said = QString::fromUtf8(run.readAllStandardError());
    EXPECT_TRUE(said.contains("Er is geen demo gemaakt")) << said.toStdString();
    EXPECT_TRUE(said.contains("dbsrvr.ini")) << said.toStdString();
    // Neither the demo's program data nor its central folder may be left behind, so the refusal
    // has to come before anything is created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("demovntnet3/data")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("demovntnet3_cdbzaxo")));
}
