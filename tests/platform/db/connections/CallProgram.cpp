// A pupil program of the connection tests, without windows: its own session keeps a cursor
// open on the second database while it calls the module of CallModule.h again and again,
// loading and unloading it for every call as the pupil program does with a plug-in.
//
//   vnt_call_program MODULE sqlite|postgres FIRST SECOND CALLS
//
// Prints "connections N": the most server connections the process held at one time.
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/connections/CallModule.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <dlfcn.h>

using namespace vnt;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6)
        return 2;
    const bool remote = args[2] == QLatin1String("postgres");
    const QByteArray first = args[3].toUtf8(), second = args[4].toUtf8();
    const VntCallPlace place{remote ? 1 : 0, first.constData(), second.constData()};
    const int calls = args[5].toInt();
    int most = 0, failures = 0;
    QTimer::singleShot(0, &app, [&] {
        {
            db::Session& session = db::defaultSession();
            if (remote) {
                db::RemoteSettings server;
                server.host = qEnvironmentVariable("VNT_TEST_PG_HOST");
                server.port = qEnvironmentVariableIntValue("VNT_TEST_PG_PORT");
                server.user = qEnvironmentVariable("VNT_TEST_PG_USER");
                server.password = qEnvironmentVariable("VNT_TEST_PG_PASSWORD");
                session.setRemote(server);
                session.database(QStringLiteral("first")).setRemoteName(args[3]);
                session.database(QStringLiteral("second")).setRemoteName(args[4]);
            } else {
                session.database(QStringLiteral("first")).setFolder(args[3]);
                session.database(QStringLiteral("second")).setFolder(args[4]);
            }
            db::Table pupils(session, QStringLiteral("second"), QStringLiteral("pupils"));
            db::Table turns(session, QStringLiteral("first"), QStringLiteral("turns"));
            pupils.open();
            turns.open();
            for (int i = 0; i < calls; ++i) {
                void* module = dlopen(qPrintable(args[1]), RTLD_NOW | RTLD_LOCAL);
                const auto call =
                    module ? reinterpret_cast<VntCallProc>(dlsym(module, VNT_CALL_SYMBOL))
                           : nullptr;
                if (!call || call(&place, VntCallTurn) < 0)
                    ++failures;
                most = std::max(most, db::openServerConnections());
                if (module)
                    dlclose(module);
                turns.refresh();
                most = std::max(most, db::openServerConnections());
                QThread::msleep(30);
            }
        }
        db::defaultSession().closeAll();
        app.quit();
    });
    app.exec();
    QTextStream(stdout) << "connections " << most << "\n";
    return failures == 0 ? 0 : 1;
}
