// exc45_bench [runs]: builds an installation with 1,000 pupils and 750,000 results rows in
// a temporary folder, then runs the drill to a hundred (the body of MakeForm, offscreen) a
// number of times for one pupil in practice and prints, per measure, the median, the
// fastest and the slowest run in milliseconds:
//   ready  - from the start of the call to the first sum ready for input (window shown,
//            start balloon clicked);
//   write  - the end of the session: results row, settings record and status list.
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/automation/core/StatusList.h"
#include "plugins/automation/ui/AutomationPlugin.h"
#include "setup/lib/Installation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

using namespace vnt;
using namespace vnt::automation;

namespace {

constexpr int kPupils = 1000;
constexpr int kResults = 750000;
constexpr int kPupil = 500;
constexpr int kExercise = 99001;
constexpr int kList = 99101;

void fill(db::Database& database, const QString& sql, int count,
          const std::function<QVariantList(int)>& values) {
    QSqlDatabase& connection = database.connection();
    connection.transaction();
    QSqlQuery query(connection);
    query.prepare(sql);
    for (int i = 0; i < count; ++i) {
        const QVariantList row = values(i);
        for (int c = 0; c < row.size(); ++c)
            query.bindValue(c, row.at(c));
        if (!query.exec())
            qFatal("insert failed: %s", qPrintable(query.lastError().text()));
    }
    connection.commit();
}

void populate(db::Session& session, const QString& programFolder) {
    db::Database& central = session.database(kCentralAlias);
    db::Database& product = session.database(kProductAlias);
    fill(central,
         "INSERT INTO \"pupils\" (\"PupilNo\", \"PupilMapNo\", \"FirstName\", \"LastName\") "
         "VALUES (?, 1, ?, 'Bank')",
         kPupils, [](int i) {
             return QVariantList{i + 1, QString("Kind%1").arg(i + 1)};
         });
    fill(product,
         "INSERT INTO \"psettings\" (\"PupilNo\", \"ExerciseMapNo\", \"ExerciseNo\", \"Status\", "
         "\"Ex45PercCorrect\", \"Ex45SumCorrectNorm\", \"Ex45SkipWordCount\", \"Ex45DenkTijd\", "
         "\"UseAllenDenktijd\", \"ShowTimer\") VALUES (?, 1, ?, 'Oefenen', 80, 2, 2, 10, 0, 1)",
         kPupils, [](int i) {
             return QVariantList{i + 1, kExercise};
         });
    fill(product,
         "INSERT INTO \"results\" (\"ResultNo\", \"PupilNo\", \"ExerciseMapNo\", \"ExerciseNo\", "
         "\"ExercisePageNo\", \"ExerciseName\", \"Date\", \"WorkedTime\", \"ItemCount\", "
         "\"CorrectCount\", \"PercCorrect\", \"ResultsOK\", \"Status\", \"WillekeurigeVolgorde\", "
         "\"Herkansingen\", \"DenkTijd\", \"BT\", \"Afgebroken\", \"Report\") VALUES (?, ?, 1, ?, "
         "45, '3. Tot 100', '2026-01-12', '00:04:10.000', 20, 17, 85, 1, 'Oefenen', 'ja', 2, "
         "'10', 1, 0, ?)",
         kResults, [](int i) {
             return QVariantList{i + 1, i % kPupils + 1, kExercise,
                                 QStringLiteral("{h}Oefenen optellen en aftrekken tot 100\r\n"
                                                "30 + 4 = [34] \r\n{w}50 - 5 = [45] 44\r\n")};
         });
    db::Table lists(session, kProductAlias, "lists");
    lists.open();
    lists.append();
    lists["WordListNo"].setInteger(kList);
    lists["Lines"].setMemo(defaultSumSet(45).join("\r\n"));
    lists.post();
    db::Table exer(session, kProductAlias, "exer");
    exer.open();
    exer.append();
    exer["ExerciseNo"].setInteger(kExercise);
    exer["ExerciseMapNo"].setInteger(1);
    exer["OrderNo"].setInteger(1);
    exer["Page"].setInteger(3);
    exer["Name"].setString("Tot 100");
    exer["ExercisePageNo"].setInteger(45);
    exer["WordListNo"].setInteger(kList);
    exer.post();
    session.closeAll();

    // Practice: half the module mastered, below the norm of 80.
    TStatusList list(2);
    const QStringList sums = defaultSumSet(45);
    for (int i = 0; i < sums.size(); ++i) {
        list.AddRecord();
        list.SetValueByName("SumStr", sums.at(i));
        list.SetValueByName("CCorrectInTime", i % 2 ? 2 : 0);
    }
    list.Save(statusListFileName(programFolder, *findAutomationModule(45), kPupil));
}

struct Times {
    QList<double> ready;
    QList<double> write;
};

void runOnce(Times& times) {
    QElapsedTimer clock;
    clock.start();
    RunAutomationPlugin(45, kPupil, -1, [&](TExercise45Form&, DrillSession& session) {
        // The first event after the window is up: the pupil clicks the start balloon.
        QTimer::singleShot(0, [&] {
            session.balloonClicked();
            times.ready << clock.nsecsElapsed() / 1e6;
            QElapsedTimer write;
            write.start();
            session.stopClicked(); // nothing done yet: the session ends and is written
            times.write << write.nsecsElapsed() / 1e6;
        });
    });
}

QString summary(QList<double> values) {
    std::sort(values.begin(), values.end());
    return QString("median %1 ms, fastest %2 ms, slowest %3 ms")
        .arg(values.at(values.size() / 2), 0, 'f', 1)
        .arg(values.first(), 0, 'f', 1)
        .arg(values.last(), 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTextStream out(stdout);

    QTemporaryDir dir;
    QString programFolder;
    {
        db::Session session("bench");
        setup::InstallOptions options;
        options.root = dir.path();
        programFolder = setup::CreateInstallation(options, session).programFolder;
        QElapsedTimer filling;
        filling.start();
        populate(session, programFolder);
        out << "installation with " << kPupils << " pupils and " << kResults
            << " results rows made in " << filling.elapsed() << " ms\n";
        out.flush();
    }
    SetMainDir(programFolder);

    Times times;
    for (int i = 0; i < runs; ++i)
        runOnce(times);
    out << "first sum ready: " << summary(times.ready) << "\n";
    out << "results, settings and status list written: " << summary(times.write) << "\n";
    return 0;
}
