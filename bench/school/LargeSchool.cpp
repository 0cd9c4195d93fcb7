/*
 * Makes a complete installation and fills it with pupils, groups, settings, results and status
 * lists. The database rows go in through batched inserts, the status lists through files in the
 * program folder. Nearly every value is worked out from a row's index with remainders instead of
 * random numbers, so the same options give the same spread of data and timings can be compared
 * between runs. The exercises come from the installation itself, which therefore has to be made
 * before any filling. The session used for filling is closed before the result is returned, and
 * callers open their own.
 */
#include "bench/school/LargeSchool.h"

#include "foundation/Kesu.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "foundation/lists/PList.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/StatusList.h"
#include "setup/lib/Installation.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>
#include <algorithm>
#include <functional>

namespace vnt::bench {

using namespace vnt::automation;

namespace {

// The same screen number finds the exercise in the database, the set of sums and the module of the
// status lists; the psettings columns that start with Ex45 belong to it too. Changing it means
// changing those columns as well.
constexpr int kDrillScreen = 45;
// Rows sent in one statement while filling: fewer round trips to a server.
constexpr int kRowsPerStatement = 50;

// The three name lists are walked at different speeds: a new first name for each pupil, a new last
// name every 3 pupils and a new middle part every 7. Pupil index 30 becomes "Zoë de Dekker". The
// texts hold UTF-8, so they must be read with fromUtf8.
const char* const kFirstNames[] = {
    "Anna",  "Bram", "Citlali", "Daan",   "Emma",  "Finn", "Gijs", "Hanna",  "Iris",   "Jesse",
    "Julia", "Lars", "Lotte",   "Luuk",   "Milan", "Noah", "Nora", "Olivia", "Pim",    "Quinten",
    "Roos",  "Sara", "Sem",     "Tess",   "Thijs", "Uma",  "Vera", "Wout",   "Xander", "Yara",
    "Zoë",   "Amir", "Fleur",   "Jayden", "Liam",  "Mila", "Nina", "Ruben",  "Sophie", "Tim"};
const char* const kLastNames[] = {"Jansen",    "Bakker",  "Visser",   "Smit",   "Meijer",
                                  "Mulder",    "Bos",     "Vos",      "Peters", "Hendriks",
                                  "Dekker",    "Brouwer", "Dijkstra", "Kok",    "Jacobs",
                                  "Vermeulen", "Willems", "Hoekstra"};
// Five of the ten entries are empty, so about half of the pupils have no middle part.
const char* const kInBetween[] = {"", "", "", "van", "de", "van der", "", "van den", "", "ter"};

// Takes the length from the array's type, so names can be added without adjusting a number
// elsewhere.
template <typename T, std::size_t N> constexpr int count(const T (&)[N]) {
    return int(N);
}

// Inserts rows in batches inside one transaction; the statement is bare on purpose:
// the cursor's one commit per post would take hours for a school's results.
void bulkInsert(db::Database& database, const QString& table, const QStringList& columns, int rows,
                const std::function<QVariantList(int)>& row) {
    const db::Dialect& d = database.dialect();
    QStringList quoted;
    for (const QString& c : columns)
        quoted << d.quote(c);
    // One group of placeholders for a row: three columns give (?,?,?). The statement repeats this
    // group once for each row of the batch.
    const QString marks =
        QLatin1Char('(') + QStringList(columns.size(), QStringLiteral("?")).join(',') + ')';
    auto statement = [&](int batch) {
        return QStringLiteral("INSERT INTO ") + d.quote(table) + QStringLiteral(" (") +
               quoted.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
               QStringList(batch, marks).join(',');
    };
    QSqlDatabase& connection = database.connection();
    // All batches share this transaction, so a table is filled completely or not at all.
    if (!connection.transaction())
        throw db::DbError(db::DbError::Code::Other, QStringLiteral("Geen transactie."));
    // The statement for a full batch is prepared once and used again; only a smaller last batch
    // needs its own. With 120 rows, full runs twice for 100 rows and tail once for the other 20.
    QSqlQuery full(connection);
    full.prepare(statement(kRowsPerStatement));
    for (int from = 0; from < rows; from += kRowsPerStatement) {
        const int batch = std::min(kRowsPerStatement, rows - from);
        QSqlQuery tail(connection);
        QSqlQuery& q = batch == kRowsPerStatement ? full : tail;
        if (batch != kRowsPerStatement)
            tail.prepare(statement(batch));
        // The place runs on over all rows of the batch and isn't reset for each row. So row(i)
        // must return exactly one value for each column, in the order of the columns; one value
        // too few would shift all that follow.
        int place = 0;
        for (int i = from; i < from + batch; ++i)
            for (const QVariant& v : row(i))
                q.bindValue(place++, v);
        if (!q.exec()) {
            // The rollback comes before the error is reported, so that the batches already sent
            // don't stay behind.
            connection.rollback();
            database.fail(q, table);
        }
    }
    if (!connection.commit())
        throw db::DbError(db::DbError::Code::Other, QStringLiteral("Vullen niet bewaard."));
}

struct RouteExercise {
    int exerciseNo;
    int screen;
    QString name;
};

// The map holding the drill to a hundred, and its exercises in route order.
QList<RouteExercise> drillRoute(db::Session& session, int* mapNo) {
    // The index sorts by map and then by order number. That makes the range on one map possible
    // and gives its exercises in route order.
    db::Table exercises(session, kProductAlias, QStringLiteral("exer"));
    exercises.setReadOnly(true);
    exercises.setIndexName(indexes::exer::ind_ExerciseMap_OrderNo);
    exercises.open();
    // The search runs over the whole table, before the range is set, because the map is only known
    // once the drill is found.
    if (!exercises.locate(QStringLiteral("ExercisePageNo"), {kDrillScreen}))
        throw db::DbError(db::DbError::Code::Other,
                          QStringLiteral("De installatie heeft geen oefening op scherm 45."));
    *mapNo = exercises[QStringLiteral("ExerciseMapNo")].asInteger();
    exercises.setRange({*mapNo}, {*mapNo});
    // Exercises without a positive screen number are skipped. The drill found above has one, so
    // the route holds at least that exercise and callers may take its first element.
    QList<RouteExercise> route;
    for (exercises.first(); !exercises.eof(); exercises.next())
        if (exercises[QStringLiteral("ExercisePageNo")].asInteger() > 0)
            route.append({exercises[QStringLiteral("ExerciseNo")].asInteger(),
                          exercises[QStringLiteral("ExercisePageNo")].asInteger(),
                          exercises[QStringLiteral("Page")].asString() + QStringLiteral(". ") +
                              exercises[QStringLiteral("Name")].asString()});
    // The planned exercise first: the drill to a hundred.
    std::stable_partition(route.begin(), route.end(),
                          [](const RouteExercise& e) { return e.screen == kDrillScreen; });
    // The partition is stable, so the exercises after the drill keep their route order.
    return route;
}

// A work report as the drill writes it: the heading, twenty sums of which a few are
// wrong, and the closing lines.
QString workReport(const QString& exerciseName, const QDate& date, int seed,
                   const QStringList& sums) {
    QStringList lines{QStringLiteral("{h}Oefenen optellen en aftrekken tot 100 ") + exerciseName +
                      QStringLiteral(" - ") + date.toString(QStringLiteral("d-M-yyyy"))};
    for (int i = 0; i < 20; ++i) {
        // The steps of 7 and 13 spread the choice over the set: seed 1 takes the sums at 7, 20, 33
        // and so on, wrapping at the end. The set must not be empty.
        const QString sum = sums.at((seed * 7 + i * 13) % sums.size());
        // The test for a wrong sum goes first, so a multiple of 18 counts as wrong and not as too
        // late. With seed 0 the sums at 0, 6, 12 and 18 are wrong and only the one at 9 is too
        // late.
        if ((seed + i) % 6 == 0)
            lines << QStringLiteral("{w}") + sum + QStringLiteral(" %1").arg((seed + i) % 100);
        else if ((seed + i) % 9 == 0)
            lines << sum + QStringLiteral(" (buiten de tijd)");
        else
            lines << sum;
    }
    lines << QStringLiteral("Nu beheerst Anna %1% van de sommen.").arg(seed % 100);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

void WriteServerMode(const QString& programFolder, const db::RemoteSettings& server,
                     const QString& centralName, const QString& productName) {
    // The server's address and login go into a folder beside the program folder, while the names
    // of the two databases go into the program folder's own database.ini. Both folders are made
    // before the first write.
    const QString serverIni = programFolder + QStringLiteral("/../dbsrvr/dbsrvr.ini");
    QDir().mkpath(programFolder + QStringLiteral("/../dbsrvr"));
    QDir().mkpath(programFolder);
    const QString parameters = QStringLiteral("Server Parameters");
    WriteToIni(serverIni, QStringLiteral("setup"), QStringLiteral("database"),
               QStringLiteral("remote"));
    WriteToIni(serverIni, parameters, QStringLiteral("Server Address"), server.host);
    WriteToIni(serverIni, parameters, QStringLiteral("Server Port"), QString::number(server.port));
    WriteToIni(serverIni, parameters, QStringLiteral("Server User"), server.user);
    WriteToIni(serverIni, parameters, QStringLiteral("Server Password"), server.password);
    const QString names = programFolder + QStringLiteral("/database.ini");
    WriteToIni(names, QStringLiteral("remotedatabase"), QStringLiteral("cdbzaxo"), centralName);
    WriteToIni(names, QStringLiteral("remotedatabase"), QStringLiteral("pupils"), productName);
}

LargeSchool MakeLargeSchool(const LargeSchoolOptions& options) {
    LargeSchool school;
    setup::InstallOptions install;
    install.root = options.root;
    install.overwrite = true;
    school.programFolder = setup::ProgramFolder(install);
    // The server settings must be on disk before the session is used, so that the installation
    // makes its databases on the server.
    if (options.server)
        WriteServerMode(school.programFolder, options.serverSettings, options.centralName,
                        options.productName);
    // A session of its own keeps the filling apart from the default session that a benchmark
    // measures with.
    db::Session session(QStringLiteral("school"));
    setup::CreateInstallation(install, session);
    db::Database& central = session.database(kCentralAlias);
    db::Database& product = session.database(kProductAlias);

    const QList<RouteExercise> route = drillRoute(session, &school.routeMapNo);
    // drillRoute puts the drill first, so this is the drill's number.
    school.exerciseNo = route.first().exerciseNo;

    // Rounds up, so that the last pupils get a group too: 1,000 pupils at 30 a group give 1,029 /
    // 30 = 34 groups. Without pupils there is still one group. The group size must be above 0.
    const int groupCount =
        std::max(1, (options.pupils + options.pupilsPerGroup - 1) / options.pupilsPerGroup);
    // All numbers are drawn before any row is inserted, because the pupil rows refer to the
    // groups, and the settings, results and status lists refer to the pupils.
    for (int g = 0; g < groupCount; ++g)
        school.groupNos << GetNextNo(central);
    for (int p = 0; p < options.pupils; ++p)
        school.pupilNos << GetNextNo(central);

    // The year changes with each group and the letter after every six: index 0 is "Groep 3a", 5 is
    // "Groep 8a" and 6 is "Groep 3b".
    bulkInsert(central, QStringLiteral("pmaps"),
               {QStringLiteral("PupilMapNo"), QStringLiteral("OrderNo"), QStringLiteral("Name")},
               groupCount, [&](int g) {
                   return QVariantList{
                       school.groupNos[g], g + 1,
                       QStringLiteral("Groep %1%2").arg(3 + g % 6).arg(QChar(u'a' + g / 6 % 26))};
               });
    // Pupils are dealt out over the groups in turn, so group sizes differ by at most one: 1,000
    // pupils in 34 groups give 14 groups of 30 and 20 of 29. The birth day stays at 28 or below,
    // which exists in every month; index 30 gives 2016-07-03.
    bulkInsert(central, QStringLiteral("pupils"),
               {QStringLiteral("PupilNo"), QStringLiteral("PupilMapNo"),
                QStringLiteral("FirstName"), QStringLiteral("InBetween"),
                QStringLiteral("LastName"), QStringLiteral("BornDate")},
               options.pupils, [&](int p) {
                   return QVariantList{school.pupilNos[p],
                                       school.groupNos[p % groupCount],
                                       QString::fromUtf8(kFirstNames[p % count(kFirstNames)]),
                                       QString::fromUtf8(kInBetween[p / 7 % count(kInBetween)]),
                                       QString::fromUtf8(kLastNames[p / 3 % count(kLastNames)]),
                                       QStringLiteral("2016-%1-%2")
                                           .arg(1 + p % 12, 2, 10, QLatin1Char('0'))
                                           .arg(1 + p % 28, 2, 10, QLatin1Char('0'))};
               });

    const QStringList sums = defaultSumSet(kDrillScreen);
    // Six sums with 1 to 3 errors each, taken 11 places apart in the set. The list is built once
    // and its text is stored for every pupil, so these records don't differ between pupils.
    TPList personal(QStringLiteral("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"));
    for (int i = 0; i < 6; ++i) {
        personal.AddRecord();
        personal.SetValueByName(QStringLiteral("ErrorCount"), 1 + i % 3);
        personal.SetValueByName(QStringLiteral("SumStr"),
                                personal.NormalizeSumStr(sums.at(i * 11 % sums.size())));
        personal.SetValueByName(QStringLiteral("Date"), QStringLiteral("12-1-2026"));
        personal.SetValueByName(QStringLiteral("UitkomstStr"), QString::number(40 + i));
        personal.SetValueByName(QStringLiteral("CAangeboden"), 2);
    }
    const QString personalSums = personal.Text();
    // Each pupil gets settings for the drill only, not for the other exercises of the route.
    bulkInsert(product, QStringLiteral("psettings"),
               {QStringLiteral("PupilNo"), QStringLiteral("ExerciseMapNo"),
                QStringLiteral("ExerciseNo"), QStringLiteral("Status"),
                QStringLiteral("Ex45PercCorrect"), QStringLiteral("Ex45SumCorrectNorm"),
                QStringLiteral("Ex45SkipWordCount"), QStringLiteral("Ex45DenkTijd"),
                QStringLiteral("PersonalSums")},
               options.pupils, [&](int p) {
                   return QVariantList{school.pupilNos[p],
                                       school.routeMapNo,
                                       school.exerciseNo,
                                       QStringLiteral("Oefenen"),
                                       80,
                                       2,
                                       2,
                                       10,
                                       personalSums};
               });

    // Turns interleave over the pupils, as a school's days do.
    const int results = options.pupils * options.resultsPerPupil;
    // The values of a row are matched to these names by position alone, so a column added here
    // needs its value at the same place in the row below.
    QStringList columns{QStringLiteral("PupilNo"),
                        QStringLiteral("ExerciseMapNo"),
                        QStringLiteral("ExerciseNo"),
                        QStringLiteral("ExercisePageNo"),
                        QStringLiteral("ExerciseName"),
                        QStringLiteral("Date"),
                        QStringLiteral("WorkedTime"),
                        QStringLiteral("ItemCount"),
                        QStringLiteral("CorrectCount"),
                        QStringLiteral("PercCorrect"),
                        QStringLiteral("ResultsOK"),
                        QStringLiteral("Status"),
                        QStringLiteral("WillekeurigeVolgorde"),
                        QStringLiteral("Herkansingen"),
                        QStringLiteral("DenkTijd"),
                        QStringLiteral("BT"),
                        QStringLiteral("Afgebroken"),
                        QStringLiteral("Report")};
    // The database numbers the rows on the server; a local table is numbered here.
    const bool numberHere = !session.isRemote();
    // The same flag decides on the extra column here and on the extra value in each row; the two
    // must stay together, or all values move one place.
    if (numberHere)
        columns.prepend(QStringLiteral("ResultNo"));
    const QDate firstDay(2025, 9, 1);
    if (results > 0)
        bulkInsert(product, QStringLiteral("results"), columns, results, [&](int i) {
            // One turn of all pupils is written before the next begins. With 1,000 pupils, row
            // 2,345 is turn 2 of the pupil at index 345.
            const int p = i % options.pupils;
            const int turn = i / options.pupils;
            // Adding the pupil's index lets neighbouring pupils work at different exercises in the
            // same turn.
            const RouteExercise& exercise = route.at((turn + p) % route.size());
            // Spreads the turns over 300 days, however many there are. With 750 turns, several
            // fall on one day and the last, turn 749, lands on day 299, which is 27 June 2026.
            const QDate date = firstDay.addDays(turn * 300 / std::max(1, options.resultsPerPupil));
            // Gives 12 to 20 correct out of 20 items, thus 60 to 100 percent at 5 percent an item.
            // A turn is passed from 16 correct, the same 80 percent that the pupils' settings
            // hold.
            const int correct = 12 + (i * 7) % 9;
            QVariantList row{school.pupilNos[p],
                             school.routeMapNo,
                             exercise.exerciseNo,
                             exercise.screen,
                             exercise.name,
                             date.toString(Qt::ISODate),
                             QStringLiteral("00:0%1:%2.000").arg(2 + i % 6).arg(10 + i % 50),
                             20,
                             correct,
                             correct * 5,
                             correct >= 16,
                             turn % 10 == 9 ? QStringLiteral("Toetsen") : QStringLiteral("Oefenen"),
                             QStringLiteral("ja"),
                             i % 3,
                             QStringLiteral("10"),
                             i % 2,
                             0,
                             workReport(exercise.name, date, i, sums)};
            // Rows count from 0 but the numbers start at 1.
            if (numberHere)
                row.prepend(i + 1);
            return row;
        });
    // The database work ends here; the status lists below are files and need no connection.
    session.closeAll();

    // The drill's status lists: about half of the module seen, a third of it mastered.
    const AutomationModule& module = *findAutomationModule(kDrillScreen);
    for (int p = 0; p < options.pupils; ++p) {
        TStatusList list(2);
        // The starting sum shifts by one for each pupil and then moves in steps of three: the
        // pupil at index 1 gets the sums at 1, 4, 7 and onwards, wrapping at the end of the set.
        for (int i = 0; i < sums.size() / 2; ++i) {
            list.AddRecord();
            list.SetValueByName(QStringLiteral("SumStr"), sums.at((i * 3 + p) % sums.size()));
            // One record in three gets 2 correct answers in time, the number that
            // Ex45SumCorrectNorm holds in the settings; the others stay at 0 or 1.
            list.SetValueByName(QStringLiteral("CCorrectInTime"), (i + p) % 3 == 0 ? 2 : i % 2);
            list.SetValueByName(QStringLiteral("CAangeboden"), 1 + i % 4);
        }
        // Each pupil has a separate file, named from the program folder, the module and the
        // pupil's number.
        list.Save(statusListFileName(school.programFolder, module, school.pupilNos[p]));
    }
    return school;
}

} // namespace vnt::bench
