// The start of the pupil program on an installation made by the same code as vntsetup.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/os/UserRegistry.h"
#include "pupil/presentation/PupilStartup.h"
#include "pupil/presentation/StartScreenModel.h"
#include "setup/lib/Installation.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

// Runs setup and the pupil program's opening in one process, then lets a teacher session compete
// for the "gp" table.
TEST(StartUpTest, OpensTheDemoInstallationAndHoldsTheSentinelShared) {
    {
        RegistryKey key(QString::fromLatin1(kCFGKeyPath));
        // Zero stands for no last choice, so values left by an earlier run can't narrow the pupil
        // list, which must hold all 3 below.
        key.writeInteger("LastPupilWorked", 0);
        key.writeInteger("LastPupilMapWorked", 0);
        key.flush();
    }
    QTemporaryDir root;
    setup::InstallOptions options;
    options.root = root.path();
    options.demo = true;
    options.plugins = {QStringLiteral("exc_45.so")};
    QString programFolder;
    {
        // The block ends the setup session before the pupil program opens the same tables; only
        // the folder name outlives it.
        db::Session setupSession(QStringLiteral("setup"));
        programFolder = setup::CreateInstallation(options, setupSession).programFolder;
    }
    SetMainDir(programFolder);
    test::ScriptedPrompter prompts;

    StartScreenModel model(db::defaultSession());
    ASSERT_TRUE(OpenStartScreenData(model));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messageTexts().join("\n").toStdString();
    EXPECT_EQ(model.pupils().size(), 3) << "no group chosen: every pupil";
    EXPECT_TRUE(model.tbPupilSettings().hasField("UseAllenDenktijd"));

    // While the pupil program holds the sentinel, the teacher program's exclusive open fails.
    db::Session teacher(QStringLiteral("teacher"));
    ApplyDbLocation(teacher, ReadDbLocation(programFolder, DbLocationVariant::Vntadmin()));
    db::Table gp(teacher, kProductAlias, "gp");
    // Set before open(), since it decides how the table is opened.
    gp.setExclusive(true);
    EXPECT_THROW(gp.open(), db::DbError);
    // Closing the model is the only change between the two opens, so it must have been the model
    // that blocked the first.
    model.close();
    EXPECT_NO_THROW(gp.open());
    gp.close();
    db::defaultSession().closeAll();
    // The main directory is global, and the temporary folder vanishes when the test ends, so later
    // tests must not inherit it.
    SetMainDir({});
}
