/*
 * Runs AskHomeWorkDrive against a scripted prompter that gives queued answers and records each
 * folder request, so both the request and the drive handed in can be checked.
 */
#include "foundation/practice/HomeWorkDrive.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace vnt;

TEST(AskHomeWorkDrive, AsksForTheStickFolderWithThePrompt) {
    test::ScriptedPrompter prompter;
    prompter.answerFile("/media/leerling/STICK");
    // The same variable carries the old drive in and the chosen one out; the old value must also
    // reach the request as its starting directory.
    QString drive = "/media/leerling/OUD";
    EXPECT_TRUE(AskHomeWorkDrive(drive, false, "Ik zet je huiswerk op:"));
    EXPECT_EQ(drive, "/media/leerling/STICK");
    ASSERT_EQ(prompter.files().size(), 1);
    const FileRequest& asked = prompter.files().first();
    EXPECT_EQ(asked.mode, FileRequest::Folder);
    EXPECT_EQ(asked.caption, "Huiswerk usb-stick");
    EXPECT_EQ(asked.prompt, "Ik zet je huiswerk op:");
    EXPECT_EQ(asked.directory, "/media/leerling/OUD");
}

TEST(AskHomeWorkDrive, CancelKeepsTheDrive) {
    test::ScriptedPrompter prompter; // no answer queued: the dialog is cancelled
    QString drive = "/media/stick";
    EXPECT_FALSE(AskHomeWorkDrive(drive, true, "Kies het station en klik op OK."));
    EXPECT_EQ(drive, "/media/stick");
    EXPECT_EQ(prompter.files().size(), 1);
}
