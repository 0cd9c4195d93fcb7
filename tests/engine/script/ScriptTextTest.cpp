#include "engine/script/ScriptText.h"
#include "engine/script/ScriptError.h"

#include <gtest/gtest.h>

using namespace vnt;

namespace {

TEST(SectionStatements, FindsTheSectionAndItsLines) {
    const QString script =
        QStringLiteral("onmouseenter;\r\nThisCell.LineColor:=clGreen;\r\nend;\r\n"
                       "onmouseleave;\r\nThisCell.LineColor:=$0069D200\r\nend;");
    EXPECT_EQ(sectionStatements(script, "onmouseenter"),
              QStringList{"ThisCell.LineColor:=clGreen"});
    EXPECT_EQ(sectionStatements(script, "OnMouseLeave"),
              QStringList{"ThisCell.LineColor:=$0069D200"});
    EXPECT_TRUE(sectionStatements(script, "ondrop").isEmpty());
}

TEST(SectionStatements, EdgesOfTheSectionRules) {
    // Only a name line and end: nothing to run.
    EXPECT_TRUE(sectionStatements("onput;\nend;", "onput").isEmpty());
    // "End;" does not end a section; without "end;" nothing runs.
    EXPECT_TRUE(sectionStatements("onput;\nx:=1\nEnd;", "onput").isEmpty());
    // A name inside a longer word starts the section too.
    EXPECT_EQ(sectionStatements("xonmouseenter;\na:=1\nend;", "onmouseenter"), QStringList{"a:=1"});
    // Every ";" goes, also inside a statement; empty lines stay as no-ops.
    EXPECT_EQ(sectionStatements("ondrop;\nShowStr('a;b');\n\nend;", "ondrop"),
              (QStringList{"ShowStr('ab')", ""}));
    // The section ends at the first "end;" even inside a word.
    EXPECT_EQ(sectionStatements("ondrop;\na:=1\nweekend;\nb:=2\nend;", "ondrop"),
              QStringList{"a:=1"});
    // Only 10240 characters from the section name are searched for its end.
    const QString longLine = QString(10300, QLatin1Char('x'));
    EXPECT_TRUE(sectionStatements("ondrop;\n" + longLine + "\nend;", "ondrop").isEmpty());
}

TEST(ScriptText, CommandsExpressionsAndNumbers) {
    EXPECT_EQ(ExtractCommand("MoveTo(1,2)"), "MoveTo");
    EXPECT_EQ(ExtractCommand("NextItem"), "NextItem");
    EXPECT_TRUE(IsExpression("a:b"));
    EXPECT_TRUE(IsExpression("-3"));
    EXPECT_FALSE(IsExpression("10/2"));
    EXPECT_EQ(strToIntDef("42", 0), 42);
    EXPECT_EQ(strToIntDef("-7", 0), -7);
    EXPECT_EQ(strToIntDef("$1F", 0), 31);
    EXPECT_EQ(strToIntDef("4.5", 0), 0);
    EXPECT_EQ(strToIntDef("x", -1), -1);
    EXPECT_EQ(strToIntDef("", 3), 3);
}

TEST(ScriptText, VariablesAreFoundWithoutRegardToCase) {
    QStringList vars{"Naam=Piet", "score=3"};
    EXPECT_EQ(varValue(vars, "naam"), "Piet");
    EXPECT_EQ(varValue(vars, "missing"), "");
    setVarValue(vars, "SCORE", "4");
    setVarValue(vars, "new", "x=y");
    EXPECT_EQ(vars, (QStringList{"Naam=Piet", "score=4", "new=x=y"}));
    EXPECT_EQ(varValue(vars, "new"), "x=y");
}

TEST(ScriptText, ExtractTextValues) {
    const QStringList vars{"naam=Piet", "x=3", "#teller=12"};
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  7*6 ", "42"},
        {"'7*6'", "7*6"},              // quoted: not evaluated
        {"'Goed '+naam", "Goed Piet"}, // quoted text joined with a variable
        {"'a-b'", "a-b"},
        {"'hallo'", "hallo"},
        {"x+1", "4"},
        {"-3", "-3"},
        {"#teller", "12"},
        {"#onbekend", ""},
        {"gewoon tekst", "gewoon tekst"},
        {"x", "x"},       // a bare name is no expression and stays as it stands
        {"10/2", "10/2"}, // "/" alone does not make an expression
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractText(QString::fromUtf8(c.text), vars), QString::fromUtf8(c.expected))
            << c.text;
    EXPECT_THROW(ExtractText("10:2", vars), ScriptError);
}

TEST(ScriptText, IfStatementsAreTakenApart) {
    IfStatement s = parseIf("if (3>=10) then ShowStr(a) else ShowStr(b)");
    EXPECT_EQ(s.op, ">=");
    EXPECT_EQ(s.left, "3");
    EXPECT_EQ(s.right, "10");
    EXPECT_EQ(s.thenPart, "ShowStr(a)");
    EXPECT_TRUE(s.hasElse);
    EXPECT_EQ(s.elsePart, "ShowStr(b)");

    s = parseIf("if (a<>b) then NextItem");
    EXPECT_EQ(s.op, "<>");
    EXPECT_EQ(s.thenPart, "NextItem");
    EXPECT_FALSE(s.hasElse);

    EXPECT_TRUE(parseIf("if (abc) then x").op.isEmpty());
    // ">=" is tried before "=": the condition splits at ">=".
    EXPECT_EQ(parseIf("if (a>=b=c) then x").right, "b=c");
}

TEST(ScriptText, ConditionsCompareNumbersOrTexts) {
    EXPECT_FALSE(conditionHolds(">=", "3", "10"));
    EXPECT_TRUE(conditionHolds("<=", "3", "10"));
    EXPECT_TRUE(conditionHolds(">", "5", "x")); // x is no number: 0
    EXPECT_FALSE(conditionHolds("<", "5", "x"));
    EXPECT_TRUE(conditionHolds("=", "abc", "abc"));
    EXPECT_FALSE(conditionHolds("=", "abc", "ABC"));
    EXPECT_TRUE(conditionHolds("<>", "abc", "ABC"));
}

TEST(ScriptText, AssignmentsEvaluateOnlyNewVariables) {
    QStringList vars;
    assignVar(vars, "x", "1+2");
    assignVar(vars, "x", "x+1");
    assignVar(vars, "t", "'10:30'");
    assignVar(vars, "t", "10:30");
    EXPECT_EQ(vars, (QStringList{"x=x+1", "t=10:30"}));
}

TEST(ScriptText, TextsAScriptBuildsAreBounded) {
    const QString tooLong = QStringLiteral("Tekst in het script te lang (meer dan 65536 tekens)");
    const QStringList doubled{"x=" + QString(40000, QLatin1Char('a'))};
    // Each variable's value holds the next name ten times: every step multiplies by ten.
    const QStringList chain{"a=bbbbbbbbbb", "b=cccccccccc", "c=dddddddddd", "d=eeeeeeeeee",
                            "e=ffffffffff"};
    struct Case {
        QStringList vars;
        QString text;
    } cases[] = {
        {doubled, "'x+x'"},
        {chain, "'a+a'"},
        {chain, "a*a"},
    };
    for (const auto& c : cases) {
        try {
            ExtractText(c.text, c.vars);
            ADD_FAILURE() << qPrintable(c.text);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.message(), tooLong);
        }
    }
    // Just within the bound (the line "x+x" filled in, the "+" still there) still works.
    EXPECT_EQ(ExtractText("'x+x'", {"x=" + QString(32767, QLatin1Char('a'))}).size(), 65534);

    QStringList vars;
    EXPECT_THROW(assignVar(vars, "y", "'" + QString(70000, QLatin1Char('z')) + "'"), ScriptError);
    assignVar(vars, "y", "kort");
    EXPECT_THROW(assignVar(vars, "y", QString(70000, QLatin1Char('z'))), ScriptError);
    EXPECT_EQ(vars, QStringList{"y=kort"});
}

} // namespace
