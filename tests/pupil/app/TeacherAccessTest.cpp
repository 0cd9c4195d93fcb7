// The way from the start screen to the teacher program.
#include "pupil//presentation/TeacherAccess.h"
#include "foundation/Misc.h"
#include "foundation/password/TeacherPassword.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/presentation/PupilTexts.h"
#include "pupil/presentation/StartScreenModel.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Each test gets a new installation, model and scripted prompter; the test prepares the password
// hash and teacher program first and calls openScreen() after that.
class TeacherAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration and the desktop flag are globals that outlive a test, so both are
        // reset before the model opens with them.
        CFG = TCFG{};
        DoHideDesktop = false;
        model.open(CFG);
    }

    // The form keeps using the access object, so that is made first. Both stay in the fixture,
    // where tests reach them after the call.
    TMainFormVNTNETPupil& openScreen() {
        access = std::make_unique<TeacherAccess>(install.programFolder());
        form = std::make_unique<TMainFormVNTNETPupil>(model, *access);
        form->show();
        return *form;
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder install;
    // Needs install to be declared above it: members are built in order of declaration, and the
    // model takes its session from there.
    StartScreenModel model{install.session()};
    std::unique_ptr<TeacherAccess> access;
    // Declared last and therefore destroyed first, while the model and access object it was given
    // still exist.
    std::unique_ptr<TMainFormVNTNETPupil> form;
};

TEST_F(TeacherAccessTest, WithoutAStoredPasswordThereIsNoWayToTheTeacherProgram) {
    openScreen();
    EXPECT_TRUE(form->btToTeacherApp->isHidden());
    EXPECT_EQ(access->check("iets"), TeacherAccess::Verdict::WrongPassword);
}

TEST_F(TeacherAccessTest, WrongPasswordKeepsThePupilProgramRunning) {
    install.teacherPasswordHash(HashTeacherPassword("Geheim"));
    install.teacherProgram();
    openScreen();
    EXPECT_FALSE(form->btToTeacherApp->isHidden());
    EXPECT_EQ(form->btToTeacherApp->toolTip(), "Lerarenmodule (wachtwoord vereist)");

    prompts.answerInput("geheim"); // case counts
    form->ToTeacherAppClick();
    ASSERT_EQ(prompts.inputs().size(), 1);
    EXPECT_EQ(prompts.inputs()[0].caption, "Wachtwoord");
    EXPECT_EQ(prompts.inputs()[0].prompt, "Vul het wachtwoord in.");
    EXPECT_TRUE(prompts.inputs()[0].password);
    EXPECT_EQ(prompts.messageTexts(), QStringList({"Het wachtwoord is fout."}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->programToStartAfterClose().isEmpty());

    // Cancel and an empty answer do nothing.
    prompts.clear();
    // The list was cleared just before; otherwise the message about the wrong password would still
    // be in it and the check for no messages would fail.
    prompts.cancelInput();
    form->ToTeacherAppClick();
    prompts.answerInput("");
    form->ToTeacherAppClick();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TeacherAccessTest, RightPasswordClosesThePupilProgramForTheTeacherProgram) {
    install.teacherPasswordHash(HashTeacherPassword("Geheim"));
    install.teacherProgram();
    openScreen();
    prompts.answerInput("Geheim");
    form->ToTeacherAppClick();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(form->isVisible());
    // The form only closes and leaves the path behind; starting the program is up to whoever reads
    // it.
    EXPECT_EQ(form->programToStartAfterClose(), install.programFolder() + "/vntadmin");
}

TEST_F(TeacherAccessTest, RightPasswordWithoutTheTeacherProgramSaysSoAndStays) {
    // Only the hash is stored and teacherProgram() is not called, so the password is right but
    // there is nothing to start.
    install.teacherPasswordHash(HashTeacherPassword("Geheim"));
    openScreen();
    prompts.answerInput("Geheim");
    form->ToTeacherAppClick();
    EXPECT_EQ(prompts.messageTexts(), QStringList({kTeacherNotInstalledText}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->programToStartAfterClose().isEmpty());
}

} // namespace
