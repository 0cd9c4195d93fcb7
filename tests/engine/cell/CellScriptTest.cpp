/*
 * Runs short scripts on word bank cells and checks what they change. The fixture puts cells "1"
 * and "12" on one host, and run() wraps lines in a section of the first cell and executes it.
 * Effects are then read back from cell properties, script variables, plug-in handlers and the
 * texts the prompter collected. Some faults throw ScriptError and end the section, while others
 * are only reported and the script goes on, so the tests check both routes.
 */
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptText.h"
#include "tests/engine/cell/CellTestSupport.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::test;

namespace {

class CellScript : public ::testing::Test {
protected:
    void SetUp() override {
        // Both cells get host_ as their parent, so it must exist already; its member initializer
        // builds it before SetUp runs.
        cell_ = addCell(host_.get(), "1", {10, 10, 100, 40});
        twelve_ = addCell(host_.get(), "12", {200, 10, 100, 40});
    }
    // Runs the lines as the section "test" of the cell.
    void run(const QStringList& lines) {
        // Each call replaces the whole script text of the cell, but its variables survive, which
        // lets a test set x in one run and use it in the next.
        cell_->SetScriptText(QStringList{"test;"} + lines + QStringList{"end;"});
        cell_->ExecScript("test");
    }

    // The clock and prompter are declared before host_, so they exist before any cell is built and
    // are destroyed only after the host is gone.
    ManualClock clock_;
    ScriptedPrompter prompter_;
    std::unique_ptr<QWidget> host_ = makeHost(640, 480);
    TWordBankCell* cell_ = nullptr;
    TWordBankCell* twelve_ = nullptr;
};

TEST_F(CellScript, SectionsAndStatementLines) {
    // The header has an extra leading "x", yet "onmouseenter" still finds the section, so the
    // lookup does not ask for an exact match.
    cell_->SetScriptText(
        {"xonmouseenter;", "ThisCell.LineColor:=$0000D2D2", "end;", "leeg;", "end;"});
    cell_->ExecScript("onmouseenter");
    EXPECT_EQ(cell_->LineColor(), TColor(0x00D2D2));
    cell_->SetLineColor(clBlack);
    // An empty section and a missing one both do nothing: the line stays black and no message
    // appears.
    cell_->ExecScript("leeg");
    cell_->ExecScript("ontbreekt");
    EXPECT_EQ(cell_->LineColor(), clBlack);
    EXPECT_TRUE(prompter_.messages().isEmpty());
}

TEST_F(CellScript, EveryLineIsLoggedAsDebug) {
    QStringList logged;
    cell_->OnLog = [&](const QString& text, TLogType type) {
        logged << QString::number(type) + ":" + text;
    };
    // Each line is logged as debug (1) before it runs, with its leading blanks kept. A word that
    // names no variable stands for itself, so the first report reads "Goed naam" and, once naam is
    // set, "Goed Piet". The ltFile line adds nothing beyond its debug entry.
    run({"// commentaar", "  Log('Goed '+naam,ltReport)", "Log(som,LTPERSONALSUMS)",
         "Log(iets,ltFile)"});
    cell_->SetVar("naam", "Piet");
    run({"Log('Goed '+naam,ltReport)"});
    EXPECT_EQ(logged,
              (QStringList{"1:// commentaar", "1:  Log('Goed '+naam,ltReport)", "4:Goed naam",
                           "1:Log(som,LTPERSONALSUMS)", "3:som", "1:Log(iets,ltFile)",
                           "1:Log('Goed '+naam,ltReport)", "4:Goed Piet"}));
}

TEST_F(CellScript, PropertiesOfThisAndOtherCells) {
    // Unquoted values are calculated, so 7*6 gives "42" and CellByID(6+6) finds cell "12", while
    // the quoted '7*6' stays text. ThisCell.Left:=5 changes nothing and gives no message: x
    // remains 10.
    run({"ThisCell.CellText:=7*6", "CellByID(12).CellColor:=clRed", "ThisCell.Left:=5",
         "ThisCell.CanMove:=TRUE", "ThisCell.MagneticAlign:=1", "CellByID(12).Enabled:=false",
         "CellByID(6+6).CellText:='7*6'", "ThisCell.ImageVisible:=false"});
    EXPECT_EQ(cell_->CellText(), "42");
    EXPECT_EQ(twelve_->BackColor(), clRed);
    EXPECT_EQ(cell_->x(), 10);
    EXPECT_TRUE(cell_->CanMove());
    EXPECT_EQ(cell_->MagneticAlign(), maCenter);
    EXPECT_FALSE(twelve_->isEnabled());
    EXPECT_EQ(twelve_->CellText(), "7*6");
    EXPECT_FALSE(cell_->ImageVisible());
    run({"CellByID(12).CellVisible:=false", "ThisCell.CellColor:=8874065"});
    EXPECT_FALSE(twelve_->CellVisible());
    EXPECT_TRUE(twelve_->isHidden());
    EXPECT_EQ(cell_->BackColor(), TColor(8874065));
    EXPECT_TRUE(prompter_.messages().isEmpty());
}

TEST_F(CellScript, ErrorsEndTheSection) {
    // The value 10:2 throws, so the colour line after it is not reached and the background stays
    // white.
    EXPECT_THROW(run({"ThisCell.CellText:=10:2", "ThisCell.CellColor:=clRed"}), ScriptError);
    EXPECT_EQ(cell_->BackColor(), clWhite);
    try {
        run({"ThisCell.LineColor:=groen"});
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.message(), "'groen' is geen geldige kleur");
    }
    EXPECT_THROW(run({"ThisCell.MagneticAlign:=x"}), ScriptError);
}

TEST_F(CellScript, UnknownObjectsAndWordsAreReportedAndTheScriptGoesOn) {
    // The text before the dot is taken as the object, so "x:=ThisCell" is reported as unassigned.
    // A bare unknown word gives a warning, but Foo(1), the unknown members of ThisCell and
    // SetStateGroup pass without a message. The last line turns the cell red to prove that the
    // script got that far.
    run({"CellByID(99).CellColor:=clRed", "x:=ThisCell.CellText", "TargetCell.CellText:=1", "Foo",
         "Foo(1)", "ThisCell.Bar", "ThisCell.Bar(1)", "SetStateGroup(1,2)", "",
         "ThisCell.CellColor:=clRed"});
    EXPECT_EQ(prompter_.messageTexts(),
              (QStringList{"niet assigned: (CellByID(99)) > CellByID(99).CellColor:=clRed",
                           "niet assigned: (x:=ThisCell) > x:=ThisCell.CellText",
                           "niet assigned: (TargetCell) > TargetCell.CellText:=1",
                           "Opdracht \"Foo\" onbekend"}));
    // value(3) returns a default entry when there are fewer messages, where indexing would go out
    // of range.
    EXPECT_EQ(prompter_.messages().value(3).kind, MessageKind::Warning);
    EXPECT_EQ(cell_->BackColor(), clRed);
}

TEST_F(CellScript, IfStatements) {
    int written = 0;
    cell_->OnWriteResults = [&](TWordBankCell* sender) {
        EXPECT_EQ(sender, cell_);
        ++written;
    };
    // Numbers compare as numbers: as text "3" would come after "10" and show a. 5<x is false
    // because x is no number, texts compare case-sensitively although IF does not, and a condition
    // without a comparison counts as false.
    run({"if (3>=10) then ShowStr(a) else ShowStr(b)", "if (abc=abc) then ShowStr(x)",
         "if (5<x) then ShowStr(kleiner) else ShowStr(groter)", "if (1=1) then WriteResults",
         "if (1=2) then WriteResults", "IF (2*3=6) then ShowStr(zes)",
         "if (abc=ABC) then ShowStr(fout)", "if (geen) then ShowStr(fout)"});
    EXPECT_EQ(prompter_.messageTexts(), (QStringList{"b", "x", "groter", "zes"}));
    EXPECT_EQ(written, 1);
}

TEST_F(CellScript, VariablesIncAndDec) {
    run({"x:=1+2"});
    EXPECT_EQ(cell_->GetVar("x"), "3");
    // An existing variable takes the text as written; a time stays a time.
    run({"x:=x+1"});
    EXPECT_EQ(cell_->GetVar("x"), "x+1");
    // The first line only creates t, so that the second one meets an existing variable and stores
    // 10:30 uncalculated.
    run({"t:=1", "t:=10:30", "ShowStr(na)"});
    EXPECT_EQ(cell_->GetVar("t"), "10:30");
    EXPECT_EQ(prompter_.messageTexts().last(), "na");
    run({"x:=3", "inc(x)"});
    EXPECT_EQ(cell_->GetVar("x"), "4");
    // Starting from 4: plus 10 is 14, minus the default step of 1 is 13, minus 5 is 8.
    run({"inc(x, 10)", "dec(x)", "dec(x,5)"});
    EXPECT_EQ(cell_->GetVar("x"), "8");
    run({"#naam:=Piet", "ShowStr(#naam)", "ShowStr('Hallo '+#naam)"});
    EXPECT_EQ(prompter_.messageTexts(), (QStringList{"na", "Piet", "Hallo Piet"}));
    // Blanks around ":=" belong to the name and the value.
    run({"y := 5"});
    EXPECT_EQ(cell_->Vars().last(), "y =5");
}

TEST_F(CellScript, AScriptThatDoublesATextStopsWithAnError) {
    QStringList lines{"x:=aaaaaaaaaaaaaaaa"};
    // Thirty-four doublings would make the text about 17 billion times longer, so the length limit
    // has to stop the script well before the loop's lines run out.
    for (int i = 0; i < 34; ++i)
        lines << "inc(x,'x')";
    EXPECT_THROW(run(lines), ScriptError);
    EXPECT_LE(cell_->GetVar("x").size(), kMaxScriptTextLength);
}

TEST_F(CellScript, PlugInEvents) {
    QStringList events;
    cell_->OnNextItem = [&](TWordBankCell*) { events << "next"; };
    cell_->OnSetVar = [&](TWordBankCell*, const QString& text) { events << "setvar " + text; };
    cell_->OnTalkBalloon = [&](TWordBankCell*, int x, int y, const QString& text) {
        events << QStringLiteral("balloon %1 %2 %3").arg(x).arg(y).arg(text);
    };
    // Coordinates are calculated, a non-numeric one becomes 0, and text after the third argument
    // is dropped. SetVar passes its argument on with the leading blank.
    run({"nextitem", "SetVar( a=1)", "talkballoon(10+5, 20, 'Goed zo', en meer)",
         "talkballoon(x, 2, hoi)", "ThisCell.ExecLine(NextItem)"});
    EXPECT_EQ(events, (QStringList{"next", "setvar  a=1", "balloon 15 20 Goed zo",
                                   "balloon 0 2 hoi", "next"}));
}

TEST_F(CellScript, ValidateRaisesCheckAnswerForCellsWithARole) {
    QList<TWordBankCell*> checked;
    cell_->OnCheckAnswer = [&](TWordBankCell* active, TWordBankCell* target, TValidateAnswer va,
                               bool handled) {
        EXPECT_EQ(active, cell_);
        EXPECT_EQ(va, vaItemAnswer);
        EXPECT_FALSE(handled);
        checked << target;
    };
    run({"ThisCell.Validate(CellByID(12))"});
    EXPECT_TRUE(checked.isEmpty()); // ValidateAnswer is vaNone
    cell_->SetValidateAnswer(vaItemAnswer);
    run({"ThisCell.Validate(CellByID(12))"});
    EXPECT_TRUE(checked.isEmpty()); // the role is rlNormal
    twelve_->SetRole(rlSecretWord);
    cell_->SetRole(rlAVI);
    // The active cell is the one running the script, even when another cell stands before the dot.
    // The target is the argument or, without one, the cell before the dot.
    run({"ThisCell.Validate(CellByID(12))", "CellByID(12).Validate()",
         "CellByID(12).Validate(ThisCell)"});
    EXPECT_EQ(checked, (QList<TWordBankCell*>{twelve_, twelve_, cell_}));
}

TEST_F(CellScript, OperationsOnCells) {
    run({"ThisCell.BringToFront"});
    EXPECT_EQ(TWordBankCell::cellsOf(host_.get()).last(), cell_);
    run({"ThisCell.SendToBack"});
    EXPECT_EQ(TWordBankCell::cellsOf(host_.get()).first(), cell_);
    run({"ThisCell.VisualizeButtonClick"});
    EXPECT_EQ(cell_->pos(), QPoint(11, 11));
    run({"ThisCell.VisualizeButtonUnClick"});
    EXPECT_EQ(cell_->pos(), QPoint(10, 10));
    // MoveTo glides on timer ticks, so the position is only checked after the clock has moved on.
    run({"CellByID(12).MoveTo(100+50, 2*5)"});
    clock_.advance(5000);
    EXPECT_EQ(twelve_->pos(), QPoint(150, 10));
    twelve_->SetScriptText({"kleur;", "ThisCell.CellColor:=clYellow", "end;"});
    // Inside the called section ThisCell means cell 12, so that cell turns yellow and not the
    // caller.
    run({"CellByID(12).ExecScript(kleur)"});
    EXPECT_EQ(twelve_->BackColor(), clYellow);
}

TEST_F(CellScript, EndlessSelfCallsStopWithAMessage) {
    // n goes up once per level before the next call, so its final value of 64 is the number of
    // levels that ran before the error.
    cell_->SetScriptText({"rond;", "inc(n)", "ThisCell.ExecScript(rond)", "end;"});
    cell_->SetVar("n", "0");
    try {
        cell_->ExecScript("rond");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.message(), "Het script roept zichzelf te vaak aan (sectie \"rond\")");
    }
    EXPECT_EQ(cell_->GetVar("n"), "64");
    // The depth is counted per chain: the next event starts again from zero.
    cell_->SetScriptText({"kort;", "ThisCell.CellColor:=clRed", "end;"});
    cell_->ExecScript("kort");
    EXPECT_EQ(cell_->BackColor(), clRed);
}

} // namespace
