#pragma once

#include <QString>
#include <QStringList>

// The parts of the cell script language that need no cell: finding a section, reading
// values and variables, and taking an if-statement apart. The cell runs the statements.
namespace vnt {

// The statements of the section named eventName: the script text is searched, without regard
// to case, for the name followed by ";" (also inside a longer word); the section runs to the
// first "end;" (lower case) within 10240 characters. Every ";" is dropped; the first line
// (the name) and the last (the one holding "end") are not statements. Empty when the
// section is missing, has no end, or holds no statement lines.
QStringList sectionStatements(const QString& scriptText, const QString& eventName);

// The text before the first "(", or the whole text.
QString ExtractCommand(const QString& CommandStr);
// True when the text holds "+", "-", ":" or "*".
bool IsExpression(const QString& TextStr);

// A whole number as the scripts read one (optional blanks before, a sign, decimal digits, or
// "$" and hexadecimal digits); defaultValue when the text is none.
int strToIntDef(const QString& text, int defaultValue);

// The longest text a script may build in a variable or a line with its variables filled in;
// longer ones end the script with a ScriptError instead of eating the memory.
constexpr qsizetype kMaxScriptTextLength = 65536;

// Variables are lines name=value; names are matched without regard to case.
QString varValue(const QStringList& vars, const QString& name);
bool hasVar(const QStringList& vars, const QString& name);
void setVarValue(QStringList& vars, const QString& name, const QString& value);
// A script's assignment name:=value: a new variable gets the value of the text (ExtractText),
// an existing one the text as written, so x:=x+1 stores "x+1". Raises ScriptError for a
// value longer than kMaxScriptTextLength.
void assignVar(QStringList& vars, const QString& name, const QString& valueText);

// The value of an expression text in a script: quoted texts are joined, expressions have
// their variable names replaced and are evaluated, "#name" reads a variable, anything else
// stands for itself. Raises ScriptError for an expression that does not evaluate.
QString ExtractText(const QString& TextStr, const QStringList& vars);

// An if-statement taken apart: if (left op right) then statement [else statement].
struct IfStatement {
    QString condition;
    QString thenPart;
    QString elsePart;
    bool hasElse = false;
    // The operator found in the condition, empty when there is none, and the two sides
    // as written.
    QString op;
    QString left;
    QString right;
};
IfStatement parseIf(const QString& line);
// Compares two evaluated sides: ">=", "<=", "<" and ">" as whole numbers (0 for any other
// text), "=" and "<>" as texts with case.
bool conditionHolds(const QString& op, const QString& left, const QString& right);

} // namespace vnt
