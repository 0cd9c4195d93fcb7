/*
 * Plants symbolic links under the names SQLite uses for its companion files, writes to the
 * database, and checks that the files the links point to are unchanged. The database has to be
 * closed while the links are planted, and the victims are read only after the session has ended,
 * so writes made on closing are covered too.
 */
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt::db;

namespace {

// A data folder other accounts can write may hold a link where the database's companion
// files (its write-ahead log, shared memory or journal) are made; following it would let
// the database write into whatever file the link names.
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// The marker text keeps a file that cannot be opened from looking like an empty one in a failed
// comparison.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(PlantedLinks, ADatabasesCompanionFilesNeverWriteThroughALink) {
    // Declared outside the session's block, so the folder outlives the session that uses it.
    vnt::test::ThrowAwayDatabases place(vnt::test::DbEngine::Sqlite);
    QTemporaryDir elsewhere;
    const QByteArray victimText("a teacher's own file\n");
    {
        Session session(QStringLiteral("planter"));
        Database& db = place.make(session, QStringLiteral("data"));
        TableDef def;
        def.name = QStringLiteral("Items");
        def.fields = {intField(QStringLiteral("Id"))};
        db.createTable(def);
        // Closing lets SQLite remove its companion files. A link cannot be made over a file that
        // still exists, so the assertion below would fail.
        db.close();
        for (const char* suffix : kCompanions) {
            // Skipping the dash gives the victim its name: -wal points at a file called wal.
            const QString victim = elsewhere.filePath(QString::fromLatin1(suffix + 1));
            QFile v(victim);
            ASSERT_TRUE(v.open(QIODevice::WriteOnly));
            v.write(victimText);
            v.close();
            ASSERT_TRUE(QFile::link(
                victim, QDir(db.folder()).filePath(Database::fileName() + QLatin1String(suffix))));
        }
        Table t(db, QStringLiteral("items"));
        t.open();
        // Each post writes to the database, which gives the engine fifty occasions to use a
        // companion file.
        for (int i = 1; i <= 50; ++i) {
            t.append();
            t[QStringLiteral("Id")].setInteger(i);
            t.post();
        }
        EXPECT_EQ(t.recordCount(), 50);
        t.close();
        // Asked while the session is still alive: a companion name may be absent or a real file by
        // now, but no longer a link.
        for (const char* suffix : kCompanions)
            EXPECT_FALSE(
                QFileInfo(QDir(db.folder()).filePath(Database::fileName() + QLatin1String(suffix)))
                    .isSymLink())
                << suffix;
    }
    for (const char* suffix : kCompanions)
        EXPECT_EQ(contents(elsewhere.filePath(QString::fromLatin1(suffix + 1))), victimText)
            << suffix;
}

} // namespace
