// The cell's script runner: sections, statements, if-statements and values.
//
// A statement is one line. Lines that name a cell (ThisCell., TargetCell., ActionCell.,
// CellByID(...)) set a property of that cell or call one of its operations; other lines
// assign variables, raise the plug-in events or run a command. Unknown properties,
// operations and commands are skipped; an unknown object or a bare unknown word is
// reported and the script goes on; evaluator and conversion errors end the section.
#include "engine/cell/WordBankCell.h"

#include "engine/script/ScriptError.h"
#include "engine/script/ScriptText.h"
#include "foundation/XDos.h"
#include "foundation/XStr.h"
#include "platform/core/Prompter.h"

#include <QCoreApplication>
#include <climits>

namespace vnt {

namespace {

// Sections may run sections of their own cell or of other cells; a chain that never ends
// is stopped at this depth instead of exhausting the stack.
constexpr int kMaxScriptDepth = 64;
// One count for all cells, since a chain can pass from cell to cell. DepthGuard alone changes it.
int scriptDepth = 0;

// Counts a running section for as long as the guard lives. The check comes before the increment: a
// constructor that throws gets no destructor call, so a refused section must not have been
// counted. 64 nested sections run and the 65th throws.
class DepthGuard {
public:
    explicit DepthGuard(const QString& section) {
        if (scriptDepth >= kMaxScriptDepth)
            throw ScriptError(
                QStringLiteral("Het script roept zichzelf te vaak aan (sectie \"%1\")")
                    .arg(section));
        ++scriptDepth;
    }
    // Runs during exception unwinding too, so an error deep in a chain still brings the count back
    // for the next event.
    ~DepthGuard() { --scriptDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

bool is(const QString& text, const char* name) {
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Only "true", in any case and with spaces around it, counts as true; "1", "yes" and empty text
// are false.
bool isTrue(const QString& value) {
    return value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A whole number where a script must give one (an enumeration's ordinal).
int requiredInteger(const QString& value) {
    const QString text = value.trimmed();
    // INT_MIN serves as the failure mark, so a script that really gives -2147483648 is refused as
    // well.
    const int result = strToIntDef(text, INT_MIN);
    if (result == INT_MIN)
        throw ScriptError(QStringLiteral("'%1' is geen geldig geheel getal").arg(text));
    return result;
}

// The text after the first "(" with every ")" removed.
QString argumentsOf(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1Char('('));
    return open < 0 ? QString() : text.mid(open + 1).remove(QLatin1Char(')'));
}

} // namespace

// The vnt:: prefix is needed here and in the two wrappers below: without it the name would find
// the member itself instead of the free function.
QString TWordBankCell::ExtractCommand(const QString& CommandStr) {
    return vnt::ExtractCommand(CommandStr);
}

bool TWordBankCell::IsExpression(const QString& TextStr) {
    return vnt::IsExpression(TextStr);
}

// Evaluates with this cell's own variables; the second argument is ignored.
QString TWordBankCell::ExtractText(const QString& TextStr, const QString&) const {
    return vnt::ExtractText(TextStr, vars_);
}

void TWordBankCell::ExecScript(const QString& EventStr) {
    // The statements are a local list, so a script replaced while it runs takes effect at the next
    // call.
    const QStringList statements =
        sectionStatements(script_.join(QStringLiteral("\r\n")), EventStr);
    // An event without statements returns before it takes a level of depth.
    if (statements.isEmpty())
        return;
    DepthGuard depth(EventStr);
    // A statement can raise handlers or run other cells' sections, and these may delete this cell.
    // The pointer then turns null and the loop stops before it touches members of a dead object.
    QPointer<TWordBankCell> self(this);
    for (const QString& statement : statements) {
        if (!self)
            return;
        ExecLine(statement);
    }
}

void TWordBankCell::ExecLine(const QString& LineStr) {
    // Logged before the filter below, so blank lines and // comments reach the debug log too.
    if (OnLog)
        OnLog(LineStr, ltDebug);
    const QString line = LineStr.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1String("//")))
        return;
    // Tested before the cell names, because an if may name cells in its condition or its parts and
    // would otherwise be cut at its first dot as an object statement.
    if (line.left(2).compare(QLatin1String("if"), Qt::CaseInsensitive) == 0) {
        EvaluateIf(line);
        return;
    }
    const QString lower = line.toLower();
    // CellByID is sought without a dot, as its argument stands between the name and the dot. The
    // extra dot test below keeps a bare CellByID(3), which names no member, out of the object
    // branch.
    const bool namesCell = lower.contains(QLatin1String("thiscell.")) ||
                           lower.contains(QLatin1String("targetcell.")) ||
                           lower.contains(QLatin1String("actioncell.")) ||
                           lower.contains(QLatin1String("cellbyid"));
    if (namesCell && line.contains(QLatin1Char('.'))) {
        runObjectStatement(line);
        return;
    }
    if (!line.contains(QLatin1Char('('))) {
        const qsizetype assign = line.indexOf(QLatin1String(":="));
        if (assign >= 0) {
            // Name and value are passed on as written, with any spaces around ":=" still on them.
            assignVar(vars_, line.left(assign), line.mid(assign + 2));
        } else if (is(line, "WriteResults")) {
            if (OnWriteResults)
                OnWriteResults(this);
        } else if (is(line, "NextItem")) {
            if (OnNextItem)
                OnNextItem(this);
        } else {
            messageDlg(QStringLiteral("Opdracht \"%1\" onbekend").arg(line), MessageKind::Warning,
                       Button::Ok);
        }
        return;
    }
    runCommand(line);
}

// Evaluates both sides to text, compares them and hands the chosen part back to ExecLine, so a
// part can be any statement, another if included.
void TWordBankCell::EvaluateIf(const QString& TextStr) {
    const IfStatement statement = parseIf(TextStr);
    // Without an operator nothing runs, not even an else part.
    if (statement.op.isEmpty())
        return;
    const QString left = ExtractText(statement.left);
    const QString right = ExtractText(statement.right);
    if (conditionHolds(statement.op, left, right))
        ExecLine(statement.thenPart);
    else if (statement.hasElse)
        ExecLine(statement.elsePart);
}

// Gives null for an unknown name, for a target or action cell that is not set and for an id that
// is not found; runObjectStatement reports all of these in the same way.
TWordBankCell* TWordBankCell::resolveObject(const QString& objectPart) const {
    if (is(objectPart, "ThisCell"))
        return const_cast<TWordBankCell*>(this);
    if (is(objectPart, "TargetCell"))
        return targetCell_;
    if (is(objectPart, "ActionCell"))
        return actionCell_;
    // The id goes through ExtractText, so a variable or an expression can supply it.
    if (is(vnt::ExtractCommand(objectPart), "CellByID"))
        return FindCellByID(ExtractText(GetMarkedText(objectPart, QStringLiteral("()"))));
    return nullptr;
}

void TWordBankCell::runObjectStatement(const QString& line) {
    // Only the first dot splits, so later dots stay in the value:
    // "ThisCell.ImageFilename:=cat.png" gives "ThisCell" and "ImageFilename:=cat.png".
    const qsizetype dot = line.indexOf(QLatin1Char('.'));
    const QString objectPart = line.left(dot);
    TWordBankCell* object = resolveObject(objectPart);
    if (!object) {
        ShowStr(QStringLiteral("niet assigned: (%1) > %2").arg(objectPart, line));
        return;
    }
    runObjectMember(object, line.mid(dot + 1));
}

void TWordBankCell::runObjectMember(TWordBankCell* object, const QString& member) {
    // Looked for before any "(", so that an assigned value may contain parentheses without being
    // read as an operation.
    const qsizetype assign = member.indexOf(QLatin1String(":="));
    if (assign >= 0) {
        const QString property = member.left(assign).trimmed();
        const QString value = member.mid(assign + 2);
        // Colours, switches and ordinals are taken literally from the script; only CellText and
        // ImageFilename are evaluated through ExtractText.
        if (is(property, "LineColor"))
            object->SetLineColor(StringToColor(value.trimmed()));
        else if (is(property, "CellColor"))
            object->SetBackColor(StringToColor(value.trimmed()));
        else if (is(property, "CellText"))
            object->SetCellText(ExtractText(value));
        else if (is(property, "ImageFilename"))
            object->SetImageFileName(ExtractText(value));
        else if (is(property, "MagneticAlign")) {
            const int ordinal = requiredInteger(value);
            // The cast below would accept any number, so the range is checked first; both ends are
            // valid.
            if (ordinal < maNone || ordinal > maTopRight)
                throw ScriptError(QStringLiteral("'%1' is geen geldige waarde voor MagneticAlign")
                                      .arg(value.trimmed()));
            object->SetMagneticAlign(TMagneticAlign(ordinal));
        } else if (is(property, "CanMove"))
            object->SetCanMove(isTrue(value));
        else if (is(property, "ImageVisible"))
            object->SetImageVisible(isTrue(value));
        else if (is(property, "CellVisible"))
            object->SetCellVisible(isTrue(value));
        else if (is(property, "Enabled"))
            object->setEnabled(isTrue(value));
        return;
    }

    const qsizetype open = member.indexOf(QLatin1Char('('));
    if (open < 0) {
        const QString operation = member.trimmed();
        if (is(operation, "SendToBack"))
            object->lower();
        else if (is(operation, "BringToFront"))
            object->raise();
        else if (is(operation, "SendBack"))
            object->SendBack();
        else if (is(operation, "VisualizeButtonClick"))
            object->VisualizeButtonClick(true);
        else if (is(operation, "VisualizeButtonUnClick"))
            object->VisualizeButtonClick(false);
        return;
    }

    const QString operation = member.left(open).trimmed();
    const QString arguments = argumentsOf(member);
    if (is(operation, "MoveTo")) {
        // Parameters count from 1. "MoveTo(120,40)" leaves "120,40", so x is 120 and y is 40; a
        // coordinate that is no whole number becomes 0.
        const int toX = strToIntDef(ExtractText(GetParameter(arguments, 1, QLatin1Char(','))), 0);
        const int toY = strToIntDef(ExtractText(GetParameter(arguments, 2, QLatin1Char(','))), 0);
        object->MoveTo(toX, toY);
    } else if (is(operation, "ExecScript")) {
        // The section name is evaluated with the calling cell's variables, but the section runs in
        // the object, with the object's script and variables.
        object->ExecScript(ExtractText(arguments));
    } else if (is(operation, "ExecLine")) {
        // Passed on unevaluated, so the object's variables apply and ThisCell in the line means
        // the object. The argument is shorter than the line it came from, so such nesting ends by
        // itself.
        object->ExecLine(arguments);
    } else if (is(operation, "Validate")) {
        const QString argument = arguments.trimmed();
        // Without a recognised argument the cell before the dot is the one checked.
        TWordBankCell* cell = object;
        if (is(argument, "ThisCell"))
            cell = this;
        else if (is(argument, "TargetCell"))
            cell = targetCell_;
        else if (is(argument, "ActionCell"))
            cell = actionCell_;
        else if (argument.left(8).compare(QLatin1String("CellByID"), Qt::CaseInsensitive) == 0)
            cell = FindCellByID(ExtractText(argumentsOf(argument)));
        // The mode and the handler are those of the cell running the script, not of the object. A
        // cell not found or one with the normal role is passed over.
        if ((validateAnswer_ == vaCellID || validateAnswer_ == vaItemAnswer) && OnCheckAnswer &&
            cell && cell->role_ != rlNormal)
            OnCheckAnswer(this, cell, validateAnswer_, false);
    }
}

void TWordBankCell::runCommand(const QString& line) {
    const QString command = vnt::ExtractCommand(line).trimmed();
    const QString arguments = argumentsOf(line);
    // Gives the raw text; each command decides whether to evaluate it.
    const auto parameter = [&](int n) { return GetParameter(arguments, n, QLatin1Char(',')); };

    if (is(command, "ShowStr")) {
        ShowStr(ExtractText(parameter(1)));
    } else if (is(command, "Log")) {
        const QString text = ExtractText(parameter(1));
        const QString kind = ExtractText(parameter(2));
        // Any other kind logs nothing.
        if (is(kind, "ltReport") && OnLog)
            OnLog(text, ltReport);
        else if (is(kind, "ltPersonalSums") && OnLog)
            OnLog(text, ltPersonalSums);
    } else if (is(command, "Pause")) {
        // Lets pending repaints through, so that the changes of earlier statements can show before
        // the wait.
        QCoreApplication::processEvents();
        DelayAndWait(strToIntDef(ExtractText(parameter(1)), 0));
    } else if (is(command, "SetVar")) {
        // Raises the event with the unevaluated parameter; unlike inc and dec it does not call the
        // SetVar method.
        if (OnSetVar)
            OnSetVar(this, parameter(1));
    } else if (is(command, "inc") || is(command, "dec")) {
        const QString name = parameter(1);
        const QString step = parameter(2);
        const QString sign = is(command, "inc") ? QStringLiteral("+") : QStringLiteral("-");
        // Builds an expression and stores its result: with score at 10, inc(score,5) evaluates
        // "score+5" and stores 15, and dec(score) evaluates "score-1" and stores 9.
        SetVar(name, ExtractText(name + sign + (step.isEmpty() ? QStringLiteral("1") : step)));
    } else if (is(command, "talkballoon")) {
        const int balloonX = strToIntDef(ExtractText(parameter(1)), 0);
        const int balloonY = strToIntDef(ExtractText(parameter(2)), 0);
        if (OnTalkBalloon)
            OnTalkBalloon(this, balloonX, balloonY, ExtractText(parameter(3)));
    }
    // SetStateGroup is accepted without effect, like every other unknown command.
}

} // namespace vnt
