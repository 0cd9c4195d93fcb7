// What the accounts of one computer may do with an installation's data folders.
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "setup/lib/Installation.h"
#include "tests/support/OtherAccount.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vnt;
using namespace vnt::db;

namespace {

// The error of the pupil program's first open, or "opened".
std::string openAsPupilProgram(const QString& programFolder) {
    Session session(QStringLiteral("pupil"));
    ApplyDbLocation(session, ReadDbLocation(programFolder, DbLocationVariant::Vntpupil()));
    Table gp(session, kProductAlias, QStringLiteral("gp"));
    try {
        gp.open();
    } catch (const DbError& e) {
        return e.message().toStdString();
    }
    return "opened";
}

// Runs body as another account when the tests may, else as this one: the modes the cases
// set refuse this account too unless it is root.
std::string asAnAccountWithoutRights(const std::function<std::string()>& body) {
    return test::canActAsOtherAccount() ? test::asOtherAccount(body) : body();
}

class DataFolderAccess : public testing::Test {
protected:
    void SetUp() override {
        options.root = root.path();
        Session session(QStringLiteral("setup"));
        programFolder = setup::CreateInstallation(options, session).programFolder;
        dataFolder = programFolder + QStringLiteral("/data");
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
    }
    void TearDown() override {
        // Writable again, so the temporary folder can be removed.
        ::chmod(QFile::encodeName(dataFolder).constData(), 0777);
    }

    QTemporaryDir root;
    setup::InstallOptions options;
    QString programFolder;
    QString dataFolder;
};

TEST_F(DataFolderAccess, AFolderOrFileThatCannotBeWrittenIsReportedAsSuchWithItsPlace) {
    struct Case {
        mode_t folder, file;
        QString message;
    };
    const Case cases[] = {
        {0555, 0666,
         "In de databasemap \"" + dataFolder +
             "\" kan niet geschreven worden; de gegevens zelf zijn er nog. Vraag de beheerder "
             "om schrijfrechten op deze map."},
        {0777, 0444,
         "Het databasebestand \"" + dataFolder +
             "/tables.sqlite\" kan niet beschreven worden; de gegevens zelf zijn er nog. Vraag "
             "de beheerder om schrijfrechten op dit bestand."},
        {0777, 0666, "opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder).constData(), c.folder), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder + "/tables.sqlite").constData(), c.file), 0);
        const QString folder = programFolder;
        EXPECT_EQ(asAnAccountWithoutRights([folder] { return openAsPupilProgram(folder); }),
                  c.message.toStdString());
    }
}

} // namespace
