/*
 * Builds a complete installation: folders with their rights, the product and central databases,
 * their tables and the seed content, and for a demo also groups and pupils. CreateInstallation
 * drives the helpers above it in a fixed order. Folders and lock files get their sharing before a
 * table is opened, and the counters are started before rows are numbered. Sum lists come before
 * the exercise maps that refer to them, and maps before the pupils that start on them. The seed
 * helpers hand on the numbers they gave out, by key, by name or by position, so later steps can
 * link rows without reading the tables back.
 */
#include "setup/lib/Installation.h"
#include "common/sheets/presentation/SheetPictures.h"

#include "foundation/RouteStatus.h"
#include "foundation/ScreenPlugin.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/FileLockManager.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/money/core/MoneySeeds.h"
#include "setup/lib/AutomationSeeds.h"
#include "setup/lib/DiplomaDefaults.h"
#include "setup/lib/FolderSharing.h"
#include "setup/lib/HomeworkFiles.h"
#include "setup/lib/SeedContent.h"
#include "setup/lib/SeedPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vnt::setup {

using db::Database;
using db::DbError;
using db::Table;
using db::TableDef;

namespace {

// Without overwrite, refuseExistingTables must have run for both databases first; this function
// does no check of its own and passes the flag on for each table.
void createTables(Database& database, const QList<TableDef>& tables, bool overwrite,
                  QStringList& messages) {
    for (const TableDef& def : tables)
        database.createTable(def, overwrite);
    messages << QStringLiteral("%1 tabellen aangemaakt in %2.")
                    .arg(tables.size())
                    .arg(database.location());
}

// Looks through the whole list before the caller creates anything, so a clash on the last table
// does not leave the earlier ones already made. The first table found ends the check and is the
// one named in the message.
void refuseExistingTables(Database& database, const QList<TableDef>& tables) {
    for (const TableDef& def : tables)
        if (database.tableExists(def.name))
            throw DbError(DbError::Code::TableExists,
                          QStringLiteral("De tabel \"%1\" bestaat al in \"%2\". Er is niets "
                                         "veranderd. Gebruik --overwrite om alle tabellen "
                                         "opnieuw aan te maken; hun gegevens gaan dan verloren.")
                              .arg(def.name, database.location()));
}

// Needs a freshly created NEXTNO table and must run once per database: it appends without looking,
// so a second call would add a second row. Product and central each have their own counter, so a
// number is unique only within its own database.
void startCounter(Database& database) {
    Table counter(database, QStringLiteral("NEXTNO"));
    counter.open();
    counter.append();
    counter[QStringLiteral("No")].setInteger(1);
    counter.post();
}

// A screen's picture, when its plug-in's picture lies in the program folder.
QByteArray screenPicture(const QString& programFolder, int screen) {
    // A missing or unreadable file gives an empty array, the same as a screen without a picture;
    // the caller tests for that and does not treat it as an error.
    QFile file(ScreenPicturePath(programFolder, screen));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns how many screens got a picture, not how many rows were made; the report sets it beside
// the total from screens().
int seedScreens(Database& product, const QString& programFolder) {
    Table pages(product, QStringLiteral("EXERPAGE"));
    pages.open();
    int pictures = 0;
    for (const Screen& screen : screens()) {
        pages.append();
        pages[QStringLiteral("ExercisePageNo")].setInteger(screen.number);
        pages[QStringLiteral("Name")].setString(QString::fromUtf8(screen.name));
        pages[QStringLiteral("ExerciseType")].setInteger(screen.type);
        pages[QStringLiteral("Remark")].setString(QString::fromUtf8(screen.remark));
        // Without a picture the field is left unset instead of being filled with an empty value,
        // and the screen is not counted.
        if (const QByteArray picture = screenPicture(programFolder, screen.number);
            !picture.isEmpty()) {
            pages[QStringLiteral("Picture")].setValue(picture);
            ++pictures;
        }
        pages.post();
    }
    return pictures;
}

// The named pictures the starter lists use.
int seedImages(Database& product) {
    // Name is what a figure is found by, so it is stored exactly as MoneySeedFigures gives it.
    Table images(product, QStringLiteral("images"));
    images.open();
    const QList<money::NamedFigure> figures = money::MoneySeedFigures();
    for (const money::NamedFigure& figure : figures) {
        images.append();
        images[QStringLiteral("Name")].setString(figure.name);
        images[QStringLiteral("Figuur")].setBlob(figure.png);
        images.post();
    }
    return int(figures.size());
}

// Where a sum list ended up. Both numbers are kept because an exercise row stores the list's map
// as well as the list itself.
struct ListRef {
    int mapNo;
    int listNo;
};

// Writes the sum lists of the starter content and the automation modules, and returns their
// numbers under each list's key, which seedMaps uses to link exercises.
QHash<QString, ListRef> seedSumLists(Database& product) {
    QHash<QString, ListRef> byKey;
    Table maps(product, QStringLiteral("lmaps"));
    Table lists(product, QStringLiteral("lists"));
    maps.open();
    lists.open();
    for (const SumListMap& map : starterSumLists() + automationSumLists()) {
        // Drawn before the row is appended because the lists below need it too. Row numbers and
        // order numbers come from the same counter: if it gives 1, 2, 3 and on, a map gets number
        // 1 and order 2, its first list 3 and 4, the second 5 and 6. Order numbers then have gaps
        // but still follow the seed's order.
        const int mapNo = GetNextNo(product);
        maps.append();
        maps[QStringLiteral("WordListMapNo")].setInteger(mapNo);
        maps[QStringLiteral("OrderNo")].setInteger(GetNextNo(product));
        maps[QStringLiteral("Name")].setString(map.name);
        maps.post();
        for (const SumList& list : map.lists) {
            const int listNo = GetNextNo(product);
            lists.append();
            lists[QStringLiteral("WordListNo")].setInteger(listNo);
            lists[QStringLiteral("WordListMapNo")].setInteger(mapNo);
            lists[QStringLiteral("OrderNo")].setInteger(GetNextNo(product));
            lists[QStringLiteral("Name")].setString(list.name);
            // The sums become one memo with a line break between them and none after the last; a
            // list of three sums holds two breaks.
            lists[QStringLiteral("Lines")].setMemo(list.lines.join(QStringLiteral("\r\n")));
            lists[QStringLiteral("Tag")].setInteger(0);
            lists.post();
            // Keys must be unique over both sources together. A repeated key would replace the
            // earlier entry, so exercises would link to the later list, and the report, which
            // counts keys, would show one list fewer than there are rows.
            byKey.insert(list.key, {mapNo, listNo});
        }
    }
    return byKey;
}

// The place where a pupil begins on a map. A firstExerciseNo of 0 means that the map has no
// exercise other than headings.
struct MapStart {
    int mapNo = 0;
    int firstExerciseNo = 0;
};

// Returns one entry per map, in the order of content. Callers depend on that: CreateInstallation
// pairs the two lists by index and seedDemo picks maps by position.
QList<MapStart> seedMaps(Database& product, const QHash<QString, ListRef>& lists,
                         const QList<StarterMap>& content) {
    QList<MapStart> starts;
    Table maps(product, QStringLiteral("emaps"));
    Table exercises(product, QStringLiteral("exer"));
    maps.open();
    exercises.open();
    for (const StarterMap& map : content) {
        MapStart start;
        start.mapNo = GetNextNo(product);
        maps.append();
        maps[QStringLiteral("ExerciseMapNo")].setInteger(start.mapNo);
        maps[QStringLiteral("OrderNo")].setInteger(GetNextNo(product));
        maps[QStringLiteral("Name")].setString(map.name);
        maps[QStringLiteral("Memo")].setMemo(map.memo);
        maps[QStringLiteral("UserChoice")].setBoolean(map.userChoice);
        maps[QStringLiteral("MaxChoices")].setInteger(map.maxChoices);
        maps.post();
        for (const StarterExercise& exercise : map.exercises) {
            // Screen 0 marks a heading between the exercises. It is stored in the same table, but
            // with Tag 2, never in random order, and it cannot be the starting point of a map.
            const bool heading = exercise.screen == 0;
            // Kept in a variable because it may also become the map's firstExerciseNo.
            const int exerciseNo = GetNextNo(product);
            exercises.append();
            exercises[QStringLiteral("ExerciseNo")].setInteger(exerciseNo);
            exercises[QStringLiteral("ExerciseMapNo")].setInteger(start.mapNo);
            exercises[QStringLiteral("OrderNo")].setInteger(GetNextNo(product));
            exercises[QStringLiteral("Page")].setInteger(exercise.page);
            exercises[QStringLiteral("Tag")].setInteger(heading ? 2 : 0);
            exercises[QStringLiteral("ExercisePageNo")].setInteger(exercise.screen);
            exercises[QStringLiteral("Name")].setString(exercise.name);
            exercises[QStringLiteral("WillekeurigeVolgorde")].setBoolean(!heading &&
                                                                         exercise.randomOrder);
            // An exercise whose key is not in lists gets neither list number, and no error is
            // raised. A key in the seed content must therefore match a SumList key exactly to be
            // linked.
            if (const auto it = lists.constFind(exercise.listKey); it != lists.constEnd()) {
                exercises[QStringLiteral("WordListMapNo")].setInteger(it->mapNo);
                exercises[QStringLiteral("WordListNo")].setInteger(it->listNo);
            }
            exercises.post();
            // Only the first real exercise is kept, 0 meaning none so far. With a heading numbered
            // 10 and exercises 12 and 14, the heading is passed over, 12 is stored and 14 leaves
            // it as it is.
            if (!heading && start.firstExerciseNo == 0)
                start.firstExerciseNo = exerciseNo;
        }
        starts << start;
    }
    return starts;
}

// What seedDemo made, for the report; zero groups makes the caller report that no exercise was
// built.
struct DemoCount {
    int groups = 0;
    int pupils = 0;
};

// The demo's pupils on a route of the seed content (the automation modules' routes) start
// on the map the seed made; only the demo's own maps are added.
DemoCount seedDemo(Database& product, Database& central, const QHash<QString, ListRef>& lists,
                   const QHash<QString, MapStart>& seeded, const QStringList& builtPlugins) {
    // The groups and pupils live in the central database and the settings in the product's. The
    // pupil number drawn from the central counter ties a settings row to its pupil, so these
    // tables are filled side by side.
    Table groups(central, QStringLiteral("pmaps"));
    Table pupils(central, QStringLiteral("pupils"));
    Table settings(product, QStringLiteral("psettings"));
    groups.open();
    pupils.open();
    settings.open();
    DemoCount count;
    for (const DemoGroup& group : demoGroups(builtPlugins)) {
        // The positions in this list have a meaning used further down: 0 is the group's route, 1
        // its free-choice map, and from 2 on the own routes in their order. Adding a map in
        // between would shift the pupils' starting points.
        QList<MapStart> maps = seedMaps(product, lists, {group.route, group.choice});
        for (const DemoRoute& own : group.ownRoutes) {
            // The map name is the link to the seed content. A match reuses the seeded map and its
            // first exercise; any other name gets a new map, so renaming a route on one side only
            // would give the demo a second copy.
            const auto it = seeded.constFind(own.map.name);
            maps << (it != seeded.constEnd() ? *it : seedMaps(product, lists, {own.map}).first());
        }
        const int groupNo = GetNextNo(central);
        groups.append();
        groups[QStringLiteral("PupilMapNo")].setInteger(groupNo);
        groups[QStringLiteral("OrderNo")].setInteger(GetNextNo(central));
        groups[QStringLiteral("Name")].setString(group.name);
        groups.post();
        ++count.groups;
        QList<QPair<DemoPupil, int>> admitted; // each pupil with the map it starts on
        // Pupils of the group itself start on map 0, or on map 1 when they choose freely.
        for (const DemoPupil& pupil : group.pupils)
            admitted.append({pupil, pupil.freeChoice ? 1 : 0});
        // The own-route pupils follow, each on the map at the same place in ownRoutes: with three
        // routes their indexes are 2, 3 and 4, matching how maps was filled above.
        for (int i = 0; i < group.ownRoutes.size(); ++i)
            admitted.append({group.ownRoutes.at(i).pupil, 2 + i});
        for (const auto& [pupil, mapIndex] : admitted) {
            // Drawn from the central counter because the pupil row is central; the same number is
            // stored again in the settings below.
            const int pupilNo = GetNextNo(central);
            pupils.append();
            pupils[QStringLiteral("PupilNo")].setInteger(pupilNo);
            pupils[QStringLiteral("PupilMapNo")].setInteger(groupNo);
            // The demo names are held as UTF-8 bytes, so they are converted explicitly to keep
            // accented letters whole.
            pupils[QStringLiteral("FirstName")].setString(QString::fromUtf8(pupil.first));
            pupils[QStringLiteral("InBetween")].setString(QString::fromUtf8(pupil.between));
            pupils[QStringLiteral("LastName")].setString(QString::fromUtf8(pupil.last));
            pupils.post();
            // Admitted to the product at the start of a map, as the teacher program does.
            const MapStart& start = maps.at(mapIndex);
            // ExerciseMapNo and ExerciseNo must come from the same MapStart, otherwise the pupil
            // would stand on an exercise of another map.
            settings.append();
            settings[QStringLiteral("PupilNo")].setInteger(pupilNo);
            settings[QStringLiteral("ExerciseMapNo")].setInteger(start.mapNo);
            settings[QStringLiteral("ExerciseNo")].setInteger(start.firstExerciseNo);
            settings[QStringLiteral("Tag")].setInteger(0);
            settings[QStringLiteral("Status")].setString(StatusOefenen);
            // Only these pupils get the fields set to true. For the others they are left unset,
            // not written as false.
            if (pupil.allRights)
                for (QLatin1StringView field :
                     {fields::psettings::CanCreateDisk, fields::psettings::CanPrintPaper,
                      fields::psettings::CanSeeProgress, fields::psettings::CanPrintDiplomas,
                      fields::psettings::TafelsGehaald})
                    settings[field].setBoolean(true);
            settings.post();
            ++count.pupils;
        }
    }
    return count;
}

// What the teacher side writes: the teacher password and switches in the central tool's
// options.ini, the mail account beside it, the settings of the teacher program in the
// program folder's vnt.ini, and the maps it exports in the program folder's export/. The
// teachers write the files in place: nobody gains the right to make files in their folders.
void shareTeacherPlaces(const FolderSharing& sharing, const QString& root,
                        const QString& programFolder) {
    // Cleaned first, so the folder taken from it below has no ".." parts left in it.
    const QString options =
        QDir::cleanPath(CentralToolFile(programFolder, QStringLiteral("options.ini")));
    const QString toolFolder = QFileInfo(options).path();
    // Both folders must exist before their rights are set: the sharing opens each path and throws
    // when it cannot.
    for (const QString& folder : {toolFolder, programFolder})
        if (!QDir().mkpath(folder))
            throw DbError(DbError::Code::Connection,
                          QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(folder));
    // Opens the folders above options.ini, up to and including root, for passing through. This
    // comes first, as group rights on the file are of no use to members who cannot reach it.
    sharing.openPath(root, options);
    // With a teachers' group, write access for group and others is taken away and setgid added: a
    // folder of mode 0775 becomes 02755. Without such a group this call does nothing.
    sharing.keepTeacherGroup(toolFolder);
    sharing.shareTeacherFile(options);
    sharing.shareMailFile(
        QDir::cleanPath(CentralToolFile(programFolder, QStringLiteral("mail.ini"))));
    const QString settings = programFolder + QStringLiteral("/vnt.ini");
    sharing.openPath(root, settings);
    sharing.keepTeacherGroup(programFolder);
    // Makes an empty vnt.ini when there is none, so the file has its rights before the diploma
    // texts are written to it. CreateInstallation shares it again after that.
    sharing.shareTeacherFile(settings);
    const QString exports = programFolder + QStringLiteral("/export");
    // Works before export/ exists, because openPath starts at the parent; the next call makes the
    // folder itself.
    sharing.openPath(root, exports);
    sharing.shareTeacherFolder(exports);
}

// Every table's lock file, made before any program opens a table.
void shareLockFiles(const FolderSharing& sharing, Database& database,
                    const QList<TableDef>& tables) {
    // The path is asked of the lock manager, so the files made here are the ones the programs will
    // lock. A lock file that is there already gets the group and mode as well.
    for (const TableDef& def : tables)
        sharing.shareLockFile(db::FileLockManager::lockFilePath(database, def.name));
}

} // namespace

// Cleaning drops a trailing slash: "/srv/school/" gives "/srv/school/vntnet3", or
// "/srv/school/demovntnet3" for a demo. The two names let a demo stand beside a real installation
// under one root.
QString ProgramFolder(const InstallOptions& options) {
    return QDir::cleanPath(options.root) +
           (options.demo ? QStringLiteral("/demovntnet3") : QStringLiteral("/vntnet3"));
}

// Returns the program folder and the report lines in the order of the steps. Trouble with groups,
// folders, rights or tables ends it with a DbError, while pages, drawings and info.ini that cannot
// be written only add a line. A DbError halfway does not undo the earlier steps. The session stays
// bound to this installation's databases afterwards.
InstallResult CreateInstallation(const InstallOptions& options, db::Session& session) {
    InstallResult result;
    result.programFolder = ProgramFolder(options);
    // An unknown group refuses before anything.
    const FolderSharing sharing(options.group, options.teachers, options.postOffice);
    // The location rule reads dbsrvr.ini beside the program folder, through it: the folder
    // must be there to be passed through, as it is when the programs run.
    const bool newFolder = !QFileInfo::exists(result.programFolder);
    // Whether the folder is new had to be noted before this line, since afterwards it always looks
    // present.
    QDir().mkpath(result.programFolder);
    const DbLocation location = ReadDbLocation(result.programFolder, DbLocationVariant::Vntadmin());
    // Beside a database server the demo's programs would find the school's own databases:
    // a demo is made only where the data stays in local folders.
    if (options.demo && location.remote) {
        // Takes back only a folder made a moment ago. rmdir refuses a folder with anything in it,
        // so existing contents cannot be lost here.
        if (newFolder)
            QDir().rmdir(result.programFolder);
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Er is geen demo gemaakt: \"%1\" wijst naar een "
                                     "databaseserver, en daar staan de gegevens van de school. "
                                     "Maak de demo in een map zonder dbsrvr.ini.")
                          .arg(QDir::cleanPath(result.programFolder +
                                               QStringLiteral("/../dbsrvr/dbsrvr.ini"))));
    }
    // The folders the programs write: the status lists, and the data folders when local.
    QStringList shared{result.programFolder + QStringLiteral("/lst")};
    QDir().mkpath(shared.first());
    // Only local databases have folders to make and share; on a server the list keeps lst/ alone.
    if (!location.remote) {
        for (const BoundDatabase& bound : location.databases) {
            if (!QDir().mkpath(bound.folder))
                throw DbError(
                    DbError::Code::Connection,
                    QStringLiteral("De map \"%1\" kan niet gemaakt worden.").arg(bound.folder));
            shared << bound.folder;
        }
    }
    // Must come before the aliases are looked up, as it ties them to the location just read. All
    // later steps work through these two databases.
    ApplyDbLocation(session, location);
    Database& product = session.database(kProductAlias);
    Database& central = session.database(kCentralAlias);
    if (location.remote) {
        // The server's counterpart of the data folders made above: the databases have to exist
        // before their tables can be checked or created.
        product.createIfMissing();
        central.createIfMissing();
    }

    // Both databases are checked before a table is created in either, so a clash in the central
    // one does not leave new product tables behind. With overwrite the check is skipped and
    // existing tables are made anew.
    if (!options.overwrite) {
        refuseExistingTables(product, ProductTables());
        refuseExistingTables(central, CentralTables());
    }
    // Before the first table is opened, so the lock files take the folders' sharing.
    for (const QString& folder : shared) {
        // Opens the way from root down to each folder, then sets the folder's own group and mode.
        // Doing this while the folders are still to be filled lets new files take over the group
        // through setgid.
        sharing.openPath(options.root, folder);
        sharing.shareFolder(folder);
    }
    shareTeacherPlaces(sharing, options.root, result.programFolder);
    // Lock files belong to tables in local folders; for a server none are made.
    if (!location.remote) {
        shareLockFiles(sharing, product, ProductTables());
        shareLockFiles(sharing, central, CentralTables());
    }
    // The database assistant's copies, also of a database on a server.
    const QString backups = result.programFolder + QStringLiteral("/backup");
    sharing.openPath(options.root, backups);
    // Also creates the folder, so no separate mkpath is needed; openPath above only touches its
    // parents.
    sharing.shareBackupFolder(backups);
    createTables(product, ProductTables(), options.overwrite, result.messages);
    createTables(central, CentralTables(), options.overwrite, result.messages);
    // The tables must be there first, and no seed step may come before this, since each of them
    // that numbers rows draws from these counters.
    startCounter(product);
    startCounter(central);

    // Takes the pictures from the program folder as it is now, so the plug-ins' pictures must be
    // in place before this function is called; one that arrives later does not get into EXERPAGE.
    const int pictures = seedScreens(product, result.programFolder);
    seedImages(product);
    if (!WriteStarterPage(result.programFolder))
        result.messages << QStringLiteral("De voorbeeldpagina kon niet worden geschreven.");
    if (!WriteClockBackgrounds(result.programFolder))
        result.messages << QStringLiteral("De achtergronden van de klokschermen konden niet "
                                          "worden geschreven.");
    if (!sheets::WriteSheetDrawings(result.programFolder))
        result.messages << QStringLiteral("De klokken, plaatjes en het diploma van de werkbladen "
                                          "konden niet worden geschreven.");
    result.messages << QStringLiteral("%1 schermen vastgelegd, %2 met een afbeelding.")
                           .arg(screens().size())
                           .arg(pictures);
    // Comes before the maps because exercises store the list numbers; the demo's maps use the same
    // result.
    const QHash<QString, ListRef> lists = seedSumLists(product);
    // Kept in a variable because its names are paired with the map numbers below.
    const QList<StarterMap> content = starterMaps() + automationRoutes();
    const QList<MapStart> maps = seedMaps(product, lists, content);
    QHash<QString, MapStart> seeded;
    // Entry i of maps belongs to entry i of content. The result is looked up by name, so if two
    // maps shared a name the demo would find the later one.
    for (qsizetype i = 0; i < content.size(); ++i)
        seeded.insert(content.at(i).name, maps.at(i));
    // Unlike the pages and drawings above, a seed file that cannot be written stops the setup with
    // a DbError.
    result.messages << WriteSeedFiles(result.programFolder);
    result.messages << WriteHomeworkIdentity(result.programFolder);
    if (const QString texts = WriteDiplomaDefaults(result.programFolder); !texts.isEmpty())
        result.messages << texts;
    // vnt.ini: the teacher program's settings, read by every program; shared once written,
    // as writing it may put a new file in its place.
    sharing.shareTeacherFile(result.programFolder + QStringLiteral("/vnt.ini"));
    // Counted before the demo is filled, so the maps made only for demo groups are not in this
    // number.
    result.messages << QStringLiteral("%1 sommenlijsten en %2 oefenmappen aangemaakt.")
                           .arg(lists.size())
                           .arg(maps.size());
    // Comes after all seeding, because it needs the sum lists and the seeded maps to link to.
    if (options.demo) {
        const DemoCount demo = seedDemo(product, central, lists, seeded, options.plugins);
        if (demo.groups == 0)
            result.messages << QStringLiteral("Er is geen oefening gebouwd, dus de demo heeft "
                                              "geen groepen en leerlingen.");
        else
            result.messages << QStringLiteral("%1 met samen %2 leerlingen aangemaakt.")
                                   .arg(demo.groups == 1
                                            ? QStringLiteral("1 groep")
                                            : QStringLiteral("%1 groepen").arg(demo.groups))
                                   .arg(demo.pupils);
    }
    // Last of the file work, so the tables and other files written above are included. Only files
    // directly in each folder are handled; they get 0660 with a group and 0666 without.
    for (const QString& folder : shared)
        sharing.shareFiles(folder);
    // An omitted teachers' group falls back to the group of the data, so that name is shown
    // instead. Only when both are empty does the second text apply.
    result.messages << (sharing.forTeachers()
                            ? QStringLiteral("Het leerkrachtwachtwoord (options.ini), de "
                                             "instellingen (vnt.ini) en de map export kunnen "
                                             "alleen de leden van de groep \"%1\" veranderen.")
                                  .arg(options.teachers.isEmpty() ? options.group
                                                                  : options.teachers)
                            : QStringLiteral("Het leerkrachtwachtwoord (options.ini) en de "
                                             "instellingen (vnt.ini) kan alleen de beheerder "
                                             "veranderen; met --teachers GROEP ook de leden van "
                                             "die groep."));
    // The teachers' name is filled whenever they are a group apart: an empty one takes over the
    // data's group, and the two are then equal.
    const QString mailReaders =
        sharing.teachersApart()
            ? QStringLiteral("de leden van de groep \"%1\"").arg(options.teachers)
            : QStringLiteral("de beheerder");
    // Follows the rights shareMailFile has set: the post office's account owns the file when
    // named, and the readers found above are listed beside it.
    result.messages << (options.postOffice.isEmpty()
                            ? QStringLiteral("Het e-mailaccount (mail.ini) kunnen alleen %1 "
                                             "lezen; met --post-office GEBRUIKER ook de gebruiker "
                                             "waaronder het postkantoor werkt.")
                                  .arg(mailReaders)
                            : QStringLiteral("Het e-mailaccount (mail.ini) kunnen alleen %1 en "
                                             "de gebruiker \"%2\" (het postkantoor) lezen.")
                                  .arg(mailReaders, options.postOffice));
    // Depends on the data's group alone; a teachers' group without it still leaves the data open
    // to every account.
    result.messages << (sharing.forGroup()
                            ? QStringLiteral("Alleen de leden van de groep \"%1\" kunnen met "
                                             "Vennolt werken.")
                                  .arg(options.group)
                            : QStringLiteral("Elke gebruiker van deze computer kan met Vennolt "
                                             "werken; met --group NAAM alleen de leden van die "
                                             "groep."));
    return result;
}

} // namespace vnt::setup
