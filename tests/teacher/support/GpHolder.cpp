// A small program of the teacher tests: holds the sentinel table gp of a local product
// database shared or exclusively, says "ready" and keeps it until its input closes, or for
// MS milliseconds when they are given.
//
//   vnt_gp_holder FOLDER shared|exclusive [MS]
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4)
        return 2;
    vnt::db::Session session(QStringLiteral("holder"));
    session.database(QStringLiteral("Vennolt")).setFolder(args[1]);
    vnt::db::Table gp(session, QStringLiteral("Vennolt"), QStringLiteral("gp"));
    gp.setExclusive(args[2] == QLatin1String("exclusive"));
    try {
        gp.open();
    } catch (const vnt::db::DbError& error) {
        std::printf("refused\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (args.size() == 4) {
        QThread::msleep(args[3].toULong());
        return 0;
    }
    while (std::getchar() != EOF) {
    }
    return 0;
}
