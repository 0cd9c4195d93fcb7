// The figures table: adding, deleting and loading pictures.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Folders.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "teacher/forms/BrImagesForm.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Drives the figures form on a real database in a temporary folder, once for each engine the suite
// is set up for. SetUp creates the product tables and builds the form on the session of the base
// fixture; the tests then press its buttons and check the table, the picture shown and the folder
// kept in CFG. Answers for questions and file dialogs are queued in the prompter before the click
// that asks for them.
class FiguresTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The base SetUp can skip or fail, and returning from it does not stop this method.
        // Without this check the tables would be created on a database that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        CFG = TCFG{};
        SetMainDir(files.path());
        form = std::make_unique<TBrImagesForm>(*session, nullptr);
    }
    void TearDown() override {
        // The form works on the session of the base fixture, so it has to go before that is torn
        // down.
        form.reset();
        SetMainDir({});
        test::EngineTest::TearDown();
    }

    db::Table& images() { return form->model().tbImages(); }

    // Leaves the figure still being added: commit takes over the typed name, but nothing here
    // saves the record.
    void addFigure(const QString& name) {
        form->NewClick();
        QTest::keyClicks(form->DBEdit1, name);
        form->DBEdit1->commit();
    }

    QString writePicture(const QString& name, const QColor& colour) {
        // The size, 8 by 6, comes back in the check on DBImage1.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(name);
        image.save(path, "BMP");
        return path;
    }

    QTemporaryDir files;
    test::ScriptedPrompter prompts;
    std::unique_ptr<TBrImagesForm> form;
};

TEST_P(FiguresTest, NewFiguresAreKeptInNameOrderAndDeletedAfterTheQuestion) {
    EXPECT_EQ(form->windowTitle(), "Figuren");
    const QStringList captions = {form->btNew->text(), form->btDelete->text(),
                                  form->btClose->text(), form->btHelp->text()};
    EXPECT_EQ(captions, QStringList({"&Nieuw", "&Verwijder", "&Afsluiten", "&Help"}));
    addFigure("Peer");
    addFigure("Appel");
    // The second figure was still being entered. After closing, both are in the table, and "Appel"
    // is in row 0 although it was added last.
    form->CloseClick();
    ASSERT_EQ(images().recordCount(), 2);
    EXPECT_EQ(images().valueAt(0, "Name").toString(), "Appel");

    // A figure being added is dropped without a question.
    form->NewClick();
    form->DeleteClick();
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(images().recordCount(), 2);

    // Puts the table on "Appel". The answer No keeps it, Yes deletes it, and "Peer" is left as the
    // current record.
    images().first();
    prompts.answerMessage(Button::No);
    form->DeleteClick();
    prompts.answerMessage(Button::Yes);
    form->DeleteClick();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Dit figuur verwijderen?", "Dit figuur verwijderen?"}));
    ASSERT_EQ(images().recordCount(), 1);
    EXPECT_EQ(images()["Name"].asString(), "Peer");
}

TEST_P(FiguresTest, ALoadedPictureIsStoredAndItsFolderRemembered) {
    addFigure("Rood");
    const QString red = writePicture("rood.bmp", Qt::red);
    prompts.answerFile(red);
    form->LoadClick();
    ASSERT_EQ(prompts.files().size(), 1);
    EXPECT_EQ(prompts.files()[0].directory, DocumentsFolder())
        << "no folder yet: the documents folder";
    EXPECT_EQ(prompts.files()[0].filter, "Bitmaps (*.bmp)");
    // The remembered folder is cut at 80 characters, and a temporary path can be longer, so the
    // expected value is cut the same way.
    EXPECT_EQ(CFG.ImportBitMapsLastDir, files.path().left(80));
    EXPECT_EQ(form->model().picture().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(form->DBImage1->picture().size(), QSize(8, 6));
    // Loading also saves the record: the figure that was being added is no longer in edit.
    EXPECT_EQ(images().state(), db::Table::State::Browse);

    // The next dialog starts in the folder last used, while it exists.
    QDir(files.path()).mkdir("sub");
    CFG.ImportBitMapsLastDir = files.filePath("sub");
    // An empty name stands for a cancelled dialog. The request is still logged, which is all that
    // is needed to see its starting folder.
    prompts.answerFile({});
    form->LoadClick();
    EXPECT_EQ(prompts.files()[1].directory, files.filePath("sub"));
    CFG.ImportBitMapsLastDir = files.filePath("gone");
    prompts.answerFile({});
    form->LoadClick();
    EXPECT_EQ(prompts.files()[2].directory, DocumentsFolder());
}

TEST_P(FiguresTest, AFileThatIsNoPictureLeavesTheFigureAsItWas) {
    addFigure("Rood");
    prompts.answerFile(writePicture("rood.bmp", Qt::red));
    form->LoadClick();
    // Kept to compare byte for byte: a file that cannot be read must not empty or change the
    // stored picture.
    const QByteArray before = images()["Figuur"].asBlob();

    const QString broken = files.filePath("kapot.bmp");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dit is geen plaatje");
    file.close();
    prompts.answerFile(broken);
    form->LoadClick();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList({"Het bestand kapot.bmp is geen afbeelding die ik kan lezen."}));
    EXPECT_EQ(images()["Figuur"].asBlob(), before);
    EXPECT_EQ(images().state(), db::Table::State::Browse);
    EXPECT_EQ(form->model().picture().pixelColor(1, 1), QColor(Qt::red));
}

// Bodies written with TEST_P run only once their suite is instantiated, so without this line none
// of the tests above would run.
VNT_ENGINE_SUITE(FiguresTest);

} // namespace
