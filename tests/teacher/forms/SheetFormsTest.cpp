// The two "Afdrukken werkblad" forms on each engine: who is listed, what each refuses
// with which text, the hand-over they write for the sheet form, and that it is gone after.
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/SheetByTeacherForm.h"
#include "teacher/forms/SheetByTeacherOnLevelForm.h"
#include "teacher/presentation/PupilBrowseModel.h"
#include "teacher/presentation/SheetByTeacherModel.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

class SheetFormsTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CFG = TCFG{};
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        db::Database& central = place->make(*session, kCentralAlias);
        for (const db::TableDef& def : CentralTables())
            central.createTable(def);
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 10}, {"OrderNo", 1}, {"Name", "Groep 5"}});
        add(kCentralAlias, "pmaps", {{"PupilMapNo", 11}, {"OrderNo", 2}, {"Name", "Groep 6"}});
        const struct {
            int no;
            const char* name;
            int exercise; // 0: no settings record
        } pupils[] = {{1, "Anna", 52}, {2, "Bram", 0}, {3, "Cas", 53},
                      {4, "Daan", 54}, {5, "Eva", 99}, {6, "Fenna", 56}};
        for (const auto& p : pupils) {
            add(kCentralAlias, "pupils",
                {{"PupilNo", p.no},
                 {"PupilMapNo", 10},
                 {"FirstName", p.name},
                 {"InBetween", "de"},
                 {"LastName", "Vries"}});
            if (p.exercise)
                add(kProductAlias, "psettings",
                    {{"PupilNo", p.no}, {"ExerciseMapNo", 5}, {"ExerciseNo", p.exercise}});
        }
        add(kProductAlias, "emaps", {{"ExerciseMapNo", 5}, {"OrderNo", 1}, {"Name", "Plus"}});
        exercise(51, 1, 0, "Optellen", 0, 0, 2);
        exercise(52, 2, 4, "Tot 10", 3, 70);
        exercise(53, 3, 5, "Woorden", 6, 70);
        exercise(54, 4, 6, "Alleen code", 3, 71);
        exercise(56, 6, 8, "Klok", 14, 72);
        add(kProductAlias, "lists",
            {{"WordListNo", 70},
             {"Name", "Tot 10"},
             {"Lines", "3 + 4 = [7]\r\n\r\n{x}\r\n5 + 2 = [7]"}});
        add(kProductAlias, "lists",
            {{"WordListNo", 71}, {"Name", "Code"}, {"Lines", "{a}\r\n{b}"}});
        add(kProductAlias, "lists",
            {{"WordListNo", 72}, {"Name", "Klok"}, {"Lines", "kwart over drie [3:15]"}});
    }

    void add(const QString& alias, const char* table, const QVariantMap& fields) {
        db::Table t(*session, alias, QString::fromLatin1(table));
        t.open();
        t.append();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
    void exercise(int no, int order, int page, const char* name, int screen, int list,
                  int tag = 0) {
        add(kProductAlias, "exer",
            {{"ExerciseNo", no},
             {"ExerciseMapNo", 5},
             {"OrderNo", order},
             {"Page", page},
             {"Name", name},
             {"ExercisePageNo", screen},
             {"WordListNo", list},
             {"Tag", tag}});
    }
    // Runs the click; the sheet form that opens is read and closed. Empty when none opened.
    QString sheetOpenedBy(const std::function<void()>& click) {
        QString seen;
        // Polled: reading the tables may handle events before the sheet form opens.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
            auto* sheet = qobject_cast<sheets::TBrSheetsForm*>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            poll.stop();
            seen = sheet->Cell("cellHeader1")->CellText() + "|" +
                   sheet->Cell("cellFooter1")->CellText() + "|" +
                   sheet->Cell("u1")->CellText().section('\n', 0, 1);
            sheet->close();
        });
        poll.start();
        click();
        return seen;
    }

    test::ScriptedPrompter prompts;
};

TEST_P(SheetFormsTest, PlansAndRefusalsOfAPupilsWorksheet) {
    const sheets::SheetHandOver handOver(place->root());
    const WorksheetPlan plan = PupilWorksheetPlan(*session, 1, handOver);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.screenNo, 3);
    EXPECT_EQ(plan.level, 4);
    EXPECT_EQ(plan.header,
              QStringLiteral("Vennolt van oefeningenmap! \"Plus\", oefening 4. Tot 10."));
    EXPECT_EQ(plan.items, QStringList({"3 + 4 = [7]", "5 + 2 = [7]"}));
    const struct {
        int pupil;
        QString refusal;
    } cases[] = {
        {2, "U moet eerst een niveau instellen voor deze leerling."},
        {3, "Ik kan geen werkblad bij deze oefening maken."},
        {4, "De sommenlijst is leeg."},
        {5, "Ik kan geen sommen vinden."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PupilWorksheetPlan(*session, c.pupil, handOver).refusal.value_or("-"), c.refusal)
            << c.pupil;
    add(kProductAlias, "psettings", {{"PupilNo", 1}, {"ExerciseMapNo", 5}, {"ExerciseNo", 52}});
    EXPECT_EQ(PupilWorksheetPlan(*session, 1, handOver).refusal.value_or("-"),
              QStringLiteral("U moet eerst een niveau instellen voor deze leerling."));
}

TEST_P(SheetFormsTest, PlansAndRefusalsOfAChosenExercise) {
    const sheets::SheetHandOver handOver(place->root());
    const WorksheetPlan plan = ExerciseWorksheetPlan(*session, 56, handOver);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.screenNo, 14);
    EXPECT_EQ(plan.header, QStringLiteral("Vennolt van oefeningenmap \"Plus\", oefening 8. Klok."));
    EXPECT_EQ(ExerciseWorksheetPlan(*session, 53, handOver).refusal.value_or("-"),
              QStringLiteral("Ik kan geen werkblad maken bij deze oefening."));
    EXPECT_EQ(ExerciseWorksheetPlan(*session, 54, handOver).refusal.value_or("-"),
              QStringLiteral("Deze oefening heeft geen sommen."));
}

TEST_P(SheetFormsTest, PupilFormListsOnlyPupilsWithSettingsAndPrintsTheirSheet) {
    TSheetByTeacherForm form(*session);
    QStringList listed;
    db::Table& pupils = form.choice().tbPupils();
    for (pupils.first(); !pupils.eof(); pupils.next())
        listed << pupils[QStringLiteral("FirstName")].asString();
    EXPECT_EQ(listed, QStringList({"Anna", "Cas", "Daan", "Eva", "Fenna"}));
    EXPECT_TRUE(form.btSheet->isEnabled());
    form.choice().locate(10, 1);
    EXPECT_EQ(sheetOpenedBy([&] { form.btSheetClick(); }),
              QStringLiteral("Vennolt van oefeningenmap! \"Plus\", oefening 4. Tot 10.|"
                             "Anna de Vries - Vennolt 3|7\n7"));
    EXPECT_FALSE(QFile::exists(sheets::SheetFilePath()));
    EXPECT_FALSE(QFile::exists(sheets::SheetTmpPath()));
    form.choice().locate(10, 3);
    EXPECT_EQ(sheetOpenedBy([&] { form.btSheetClick(); }), QString());
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Ik kan geen werkblad bij deze oefening maken.")});
    // An empty group leaves nothing to print.
    form.choice().locate(11, 0);
    EXPECT_FALSE(form.btSheet->isEnabled());
}

TEST_P(SheetFormsTest, ExerciseFormRefusesHeadingsAndPrintsWithoutAName) {
    CFG.LastExerciseMap = 5;
    CFG.LastExercise = 51;
    TSheetByTeacherOnLevelForm form(*session);
    EXPECT_EQ(form.model().ExerciseNo(), 51);
    EXPECT_FALSE(form.btWerkblad->isEnabled()); // a heading
    form.model().setExerciseNo(52);
    EXPECT_TRUE(form.btWerkblad->isEnabled());
    EXPECT_EQ(
        sheetOpenedBy([&] { form.btWerkbladClick(); }),
        QStringLiteral("Vennolt van oefeningenmap \"Plus\", oefening 4. Tot 10.|Vennolt 3|7\n7"));
    EXPECT_FALSE(QFile::exists(sheets::SheetFilePath()));
    form.model().setExerciseNo(54);
    form.btWerkbladClick();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{QStringLiteral("Deze oefening heeft geen sommen.")});
}

VNT_ENGINE_SUITE(SheetFormsTest);

} // namespace
