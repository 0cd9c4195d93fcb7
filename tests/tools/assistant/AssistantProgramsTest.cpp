// The window offscreen as a school would use it, and the real program's silent run.
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "platform/ini/MemIniFile.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/tools/assistant/AssistantSchool.h"
#include "tools/assistant/forms/AssistantForm.h"
#include "tools/assistant/presentation/AssistantTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::assistant;
using vnt::test::AssistantSchool;
using vnt::test::DbEngine;

namespace {

class AssistantPrograms : public AssistantSchool {
protected:
    int resultsOf(int pupilNo) { return int(test::resultKeysOf(product(), pupilNo).size()); }
    test::ScriptedPrompter prompts;
};

TEST_P(AssistantPrograms, TheWindowShowsItsTextsWholeAndRunsOnStart) {
    ASSERT_EQ(assistant->open(), QString());
    TAssistantForm form(*assistant, false);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Vennolt Assistent");
    EXPECT_EQ(form.lbHeading->text(), "Optimaliseren bestanden Vennolt 3");
    EXPECT_EQ(form.memo->toPlainText(),
              "Dit programma is een hulpmiddel voor het herstel van databases \n"
              "gecombineerd met diagnostische en zelfherstellende faciliteiten \n"
              "die het optreden van storingen in de database moeten voorkomen.");
    EXPECT_EQ(form.cbResizeResults->text(), "");
    EXPECT_EQ(form.lbKeepBefore->text(), "De laatste");
    EXPECT_EQ(form.lbKeepAfter->text(), "beurten van iedere leerling bewaren. ");
    // Start empties the personal sums whether or not results are trimmed: said beforehand.
    EXPECT_EQ(form.lbPersonalSums->text(),
              "Let op: Start maakt de lijst \"Moeilijke sommen\" van iedere leerling leeg.");
    EXPECT_TRUE(form.lbPersonalSums->isVisible());
    EXPECT_EQ(form.btStart->text(), "Start");
    EXPECT_EQ(form.btStop->text(), "Afsluiten");
    EXPECT_TRUE(form.btStart->isDefault());
    EXPECT_EQ(form.edMaxResults->text(), "40");
    EXPECT_TRUE(form.cbResizeResults->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*>{form.lbHeading, form.lbKeepBefore, form.lbKeepAfter,
                                         form.lbPersonalSums, form.btStart, form.btStop}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_GE(w->width(), w->sizeHint().width()) << "no text is cut";
    }
    const QFontMetrics metrics(form.memo->font());
    EXPECT_GE(form.memo->viewport()->width(),
              metrics.horizontalAdvance(
                  "gecombineerd met diagnostische en zelfherstellende faciliteiten "));

    form.cbResizeResults->setChecked(false);
    EXPECT_FALSE(form.edMaxResults->isEnabled());
    EXPECT_FALSE(form.lbKeepAfter->isEnabled());
    form.cbResizeResults->setChecked(true);
    EXPECT_TRUE(form.edMaxResults->isEnabled());

    form.edMaxResults->setValue(20);
    EXPECT_TRUE(form.start());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(form.lbStatus->text(), "Klaar. Kies Afsluiten.");
    EXPECT_EQ(form.ProgressGauge->value(), form.ProgressGauge->maximum());
    EXPECT_EQ(resultsOf(pupils[1]), 20);
    EXPECT_TRUE(form.btStart->isEnabled());

    // Zero is refused with a message and changes nothing.
    form.edMaxResults->setValue(0);
    EXPECT_FALSE(form.start());
    EXPECT_EQ(prompts.messageTexts(), QStringList{kKeepAtLeastOne});
    EXPECT_EQ(resultsOf(pupils[1]), 20);

    // The settings as shown go back to vnt.ini when the program closes.
    form.edMaxResults->setValue(33);
    form.cbResizeResults->setChecked(false);
    assistant->settings() = form.shownSettings();
    assistant->close();
    const MemIniFile ini(school.programFolder + "/vnt.ini");
    EXPECT_EQ(ini.readString("Optimalisatie", "MaxResults", {}), "33");
    EXPECT_EQ(ini.readString("Optimalisatie", "Resize results", {}), "false");
}

TEST_P(AssistantPrograms, ARefusedStartUpLeavesOnlyAfsluiten) {
    db::Session other("TeacherProgram");
    ApplyDbLocation(other, ReadDbLocation(school.programFolder, DbLocationVariant::Vntadmin()));
    db::Table gp(other, kProductAlias, "gp");
    gp.open();
    EXPECT_EQ(assistant->open(), kOtherUsers);
    TAssistantForm form(*assistant, true);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.btStart->isEnabled());
    EXPECT_TRUE(form.btStop->isEnabled());
    EXPECT_TRUE(form.isVisible()) << "no silent run without a start-up";
    EXPECT_EQ(resultsOf(pupils[0]), 45);
}

TEST_P(AssistantPrograms, WhileTheRunWorksTheWindowStaysAndAnErrorIsToldWithTheEnginesMessage) {
    ASSERT_EQ(assistant->open(), QString());
    db::Session other("CentralTool");
    ApplyDbLocation(other, ReadDbLocation(school.programFolder, DbLocationVariant::Cdbzaxo()));
    db::Table pupilsHeld(other, kCentralAlias, "pupils");
    pupilsHeld.setExclusive(true);
    pupilsHeld.open();
    TAssistantForm form(*assistant, false);
    form.show();
    // Events of the window's thread during the run: a try to close it each time.
    int closesTried = 0;
    int closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!form.isRunning())
            return;
        ++closesTried;
        closed += form.close();
    });
    closer.start(0);
    EXPECT_FALSE(form.start());
    closer.stop();
    EXPECT_GT(closesTried, 0);
    EXPECT_EQ(closed, 0) << "closing is refused while the run works";
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messageTexts().first().contains("pupils"))
        << prompts.messageTexts().first().toStdString();
    EXPECT_EQ(form.lbStatus->text(), kLookingAtResults);
    EXPECT_TRUE(form.btStart->isEnabled());
    EXPECT_TRUE(form.btStop->isEnabled());
    EXPECT_EQ(resultsOf(pupils[0]), 45);
}

TEST_P(AssistantPrograms, TheRealProgramRunsTheWholeJobSilentlyAndCloses) {
    auto program = startProgram(VNT_ASSISTANT_PROGRAM, {"stil"});
    ASSERT_TRUE(program->waitForFinished(120000)) << program->readAll().toStdString();
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    EXPECT_EQ(resultsOf(pupils[0]), 40);
    EXPECT_EQ(resultsOf(pupils[2]), 10);
    EXPECT_EQ(resultsOf(kOrphan), 50);
    const MemIniFile ini(school.programFolder + "/vnt.ini");
    EXPECT_EQ(ini.readString("Optimalisatie", "MaxResults", {}), "40");
    EXPECT_EQ(ini.readString("Optimalisatie", "Resize results", {}), "true");
}

VNT_ENGINE_SUITE(AssistantPrograms);

} // namespace
