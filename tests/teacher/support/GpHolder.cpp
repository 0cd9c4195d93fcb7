// A small program of the teacher tests: holds the sentinel table gp of a local product
// database shared or exclusively, says "ready" and keeps it until its input closes.
//
//   vnt_gp_holder FOLDER shared|exclusive
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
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
    while (std::getchar() != EOF) {
    }
    return 0;
}
