/*
 * Checks how a program's main folder and its variant determine which databases it opens: folders
 * on disk in local mode, names on a server in remote mode. Each test makes a program folder in a
 * temporary directory, writes ini files where it needs them, and inspects what ReadDbLocation
 * returns; the last one passes that on to ApplyDbLocation and looks at the session. The server
 * settings live in a folder beside the program folder, so ini values written earlier in a test
 * still hold for its later reads.
 */
#include "foundation/db/DbLocation.h"
#include "foundation/Kesu.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

class DbLocationTest : public testing::Test {
protected:
    // Creates the folder with its parents, as "School/DEMO/vntnet3" needs, and returns the path
    // without a closing slash, so the tests can append "/data" or "/../" to it.
    QString programFolder(const QString& name) {
        const QString path = dir.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // Sets one key and leaves those of earlier calls in place, which lets a test build up its
    // settings step by step. A failed assertion here leaves only this helper; the calling test
    // runs on.
    void serverIni(const QString& mainDir, const QString& section, const QString& key,
                   const QString& value) {
        QDir().mkpath(mainDir + QStringLiteral("/../dbsrvr"));
        ASSERT_TRUE(
            WriteToIni(mainDir + QStringLiteral("/../dbsrvr/dbsrvr.ini"), section, key, value));
    }
    // Folds ".." in the text of the path without looking at the disk: main/../cdbzaxo/data becomes
    // cdbzaxo/data beside the program folder. Tests use it where the folder is expected in
    // expanded form and compare the raw text where it is not.
    QString expanded(const QString& path) { return QDir::cleanPath(path); }

    // Deleted with its contents along with the fixture. As gtest makes a new fixture for each
    // test, no ini file reaches another test.
    QTemporaryDir dir;
};

TEST_F(DbLocationTest, LocalModeWithTheDemoTestOnTheWholePath) {
    struct Case {
        const char* folder;
        const char* central; // expected tail of the central folder below the temp dir
    };
    // "Demo" counts in upper or lower case and anywhere in the path, as the third case shows,
    // where only a parent folder has it. The central folder then gets one fixed name, whatever the
    // program folder is called: MyDemoCopy also leads to demovntnet3_cdbzaxo.
    const Case cases[] = {
        {"vntnet3", "cdbzaxo/data"},
        {"demovntnet3", "demovntnet3_cdbzaxo/data"},
        {"School/DEMO/vntnet3", "School/DEMO/demovntnet3_cdbzaxo/data"},
        {"MyDemoCopy", "demovntnet3_cdbzaxo/data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString main = programFolder(QString::fromLatin1(c.folder));
        for (const DbLocationVariant& variant :
             {DbLocationVariant::Vntpupil(), DbLocationVariant::Vntadmin(),
              DbLocationVariant::Plugin(), DbLocationVariant::Plugin(QStringLiteral("CDZAXO"))}) {
            const DbLocation location = ReadDbLocation(main, variant);
            EXPECT_FALSE(location.remote);
            // Asserted rather than expected, because the next line indexes the list.
            ASSERT_EQ(location.databases.size(), 2);
            const BoundDatabase& central = location.databases[0];
            // Only the last two parts of the expected tail are used, since main already contains
            // the parents: "School/DEMO/demovntnet3_cdbzaxo/data" is reduced to
            // "demovntnet3_cdbzaxo/data" beside main.
            EXPECT_EQ(central.folder,
                      expanded(main + QStringLiteral("/../") +
                               QString::fromLatin1(c.central).section(QLatin1Char('/'), -2)));
            EXPECT_TRUE(central.remoteName.isEmpty());
            EXPECT_EQ(location.find(kProductAlias)->folder, main + QStringLiteral("/data"))
                << "the product folder is not expanded";
        }
    }
}

TEST_F(DbLocationTest, VariantsThatSkipTheDemoTest) {
    // A demo folder on purpose: a variant that did apply the demo test would end up in
    // demovntnet3_cdbzaxo and fail here.
    const QString main = programFolder(QStringLiteral("demovntnet3"));
    const DbLocation exc33 = ReadDbLocation(main, DbLocationVariant::Exc33());
    EXPECT_EQ(exc33.find(kCentralAlias)->folder, main + QStringLiteral("/../cdbzaxo/data"))
        << "not expanded, no demo test";
    const DbLocation cdb = ReadDbLocation(main, DbLocationVariant::Cdbzaxo());
    ASSERT_EQ(cdb.databases.size(), 1);
    EXPECT_EQ(cdb.databases[0].folder, expanded(main + QStringLiteral("/../cdbzaxo/data")));
}

TEST_F(DbLocationTest, TheCareOverviewReadsTheDemoCopiesBesideADemo) {
    struct {
        QString folder;
        QString central, product, scintor;
    } cases[] = {
        {QStringLiteral("orvek"), QStringLiteral("/../cdbzaxo/data"),
         QStringLiteral("/../vntnet3/data"), QStringLiteral("/../scintornet3/data")},
        {QStringLiteral("demovntnet3_orvek"), QStringLiteral("/../demovntnet3_cdbzaxo/data"),
         QStringLiteral("/../demovntnet3/data"), QStringLiteral("/../demoscintornet3/data")},
    };
    for (const auto& c : cases) {
        const QString main = programFolder(c.folder);
        const DbLocation orvek = ReadDbLocation(main, DbLocationVariant::Orvek());
        // The number is the same with and without demo; only the folders change. Of the three
        // looked up below, the central one is expanded and the other two keep their "/../".
        EXPECT_EQ(orvek.databases.size(), 5);
        EXPECT_EQ(orvek.find(kCentralAlias)->folder, expanded(main + c.central));
        EXPECT_EQ(orvek.find(kProductAlias)->folder, main + c.product);
        EXPECT_EQ(orvek.find(QStringLiteral("Scintor"))->folder, main + c.scintor);
    }
}

TEST_F(DbLocationTest, RemoteModeReadsTheServerAndTheRemoteNames) {
    const QString main = programFolder(QStringLiteral("vntnet3"));
    serverIni(main, QStringLiteral("setup"), QStringLiteral("database"), QStringLiteral("Remote"));
    EXPECT_FALSE(ReadDbLocation(main, DbLocationVariant::Vntpupil()).remote)
        << "the comparison is case-sensitive";

    serverIni(main, QStringLiteral("setup"), QStringLiteral("database"), QStringLiteral("remote"));
    serverIni(main, QStringLiteral("Server Parameters"), QStringLiteral("Server Address"),
              QStringLiteral("10.0.0.5"));
    DbLocation location = ReadDbLocation(main, DbLocationVariant::Vntpupil());
    EXPECT_TRUE(location.remote);
    EXPECT_EQ(location.server.host, QStringLiteral("10.0.0.5"));
    // The ini names only an address so far, so the port and the user are the defaults.
    EXPECT_EQ(location.server.port, 12005);
    EXPECT_EQ(location.server.user, QStringLiteral("Admin"));
    EXPECT_EQ(location.server.password, QStringLiteral("QrStudy"));
    EXPECT_EQ(location.find(kCentralAlias)->remoteName,
              QStringLiteral("Zaxo Centrale Leerlingen Database"));
    EXPECT_EQ(location.find(kProductAlias)->remoteName, QStringLiteral("Zaxo Vennolt"));
    // A remote database is known by its name alone, the mirror image of local mode, where
    // remoteName is empty.
    for (const BoundDatabase& db : location.databases)
        EXPECT_TRUE(db.folder.isEmpty());

    // This file is in the program folder itself, not beside it. Its key "pupils" replaces the
    // remote name of the product database, not that of the central one.
    ASSERT_TRUE(WriteToIni(main + QStringLiteral("/database.ini"), QStringLiteral("remotedatabase"),
                           QStringLiteral("pupils"), QStringLiteral("School Vennolt")));
    serverIni(main, QStringLiteral("Server Parameters"), QStringLiteral("Server Port"),
              QStringLiteral("5432"));
    serverIni(main, QStringLiteral("Server Parameters"), QStringLiteral("Server User"),
              QStringLiteral("juf"));
    // A DbLocation does not follow the ini files, so it has to be read again after they change.
    location = ReadDbLocation(main, DbLocationVariant::Vntadmin());
    EXPECT_EQ(location.server.port, 5432);
    EXPECT_EQ(location.server.user, QStringLiteral("juf"));
    EXPECT_EQ(location.find(kProductAlias)->remoteName, QStringLiteral("School Vennolt"));
    EXPECT_EQ(ReadDbLocation(main, DbLocationVariant::Exc33()).find(kProductAlias)->remoteName,
              QStringLiteral("Zaxo Vennolt"))
        << "Exc_33 does not read database.ini";

    // A port that is present but not a number raises an error instead of falling back on 12005.
    // This comes last because the setting makes further reads in this test fail.
    serverIni(main, QStringLiteral("Server Parameters"), QStringLiteral("Server Port"),
              QStringLiteral("12x"));
    EXPECT_THROW(ReadDbLocation(main, DbLocationVariant::Vntpupil()), db::DbError);
}

TEST_F(DbLocationTest, ApplyBindsTheSessionsDatabases) {
    const QString main = programFolder(QStringLiteral("vntnet3"));
    db::Session session;
    ApplyDbLocation(session, ReadDbLocation(main, DbLocationVariant::Vntpupil()));
    EXPECT_FALSE(session.isRemote());
    // The alias is asked for in lower case here and with a capital below; both must reach the
    // product database.
    EXPECT_EQ(session.database(QStringLiteral("vennolt")).folder(), main + QStringLiteral("/data"));
    EXPECT_EQ(session.database(QStringLiteral("cdbzaxo")).folder(),
              expanded(main + QStringLiteral("/../cdbzaxo/data")));
    serverIni(main, QStringLiteral("setup"), QStringLiteral("database"), QStringLiteral("remote"));
    // The same session is bound a second time, so the switch to remote must also clear the folder
    // set by the first call.
    ApplyDbLocation(session, ReadDbLocation(main, DbLocationVariant::Vntpupil()));
    EXPECT_TRUE(session.isRemote());
    EXPECT_TRUE(session.database(QStringLiteral("Vennolt")).folder().isEmpty());
    EXPECT_EQ(session.database(QStringLiteral("Vennolt")).remoteName(),
              QStringLiteral("Zaxo Vennolt"));
}

} // namespace
