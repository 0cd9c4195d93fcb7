/*
 * Takes cell scripts apart as text: it cuts out the lines of an event, splits if statements and
 * turns operands into values. Variables live in the caller's list as "name=value" lines, and the
 * order of that list matters. Looking up a variable ignores case, while replacing names inside an
 * expression does not. Texts that would grow past the length limit raise ScriptError.
 */
#include "engine/script/ScriptText.h"

#include "engine/script/ExpressionEvaluator.h"

#include <QRegularExpression>

#include "engine/script/ScriptError.h"

namespace vnt {

namespace {
constexpr qsizetype kMaxSectionLength = 10240;
constexpr qsizetype kMaxElseLength = 1024;

[[noreturn]] void failTooLong() {
    throw ScriptError(QStringLiteral("Tekst in het script te lang (meer dan %1 tekens)")
                          .arg(kMaxScriptTextLength));
}

QString varName(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq);
}

// The first matching line wins, and lines without "=" are passed over.
qsizetype indexOfVar(const QStringList& vars, const QString& name) {
    for (qsizetype i = 0; i < vars.size(); ++i) {
        const qsizetype eq = vars.at(i).indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(vars.at(i)).left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Every occurrence of each variable's name, in the order of the list and with case, is
// replaced by its value. Values may hold names again, so each step could multiply the
// text; its size is worked out before the step is taken.
QString replaceVarNames(QString text, const QStringList& vars) {
    // Each variable gets one pass, so a value may only name variables further down the list. With
    // "#a=#b" before "#b=2", "#a+1" becomes "#b+1" and then "2+1"; in the reverse order "#b" would
    // remain.
    for (const QString& line : vars) {
        const QString name = varName(line);
        if (name.isEmpty())
            continue;
        const qsizetype valueSize = line.size() - name.size() - 1;
        const qsizetype occurrences = text.count(name);
        // Dividing the room left avoids a product that could overflow. With 100 characters left
        // and 30 occurrences, 100 / 30 is 3, so growth of 3 each fits and 4 each fails.
        if (occurrences > 0 && valueSize > name.size() &&
            (kMaxScriptTextLength - text.size()) / occurrences < valueSize - name.size())
            failTooLong();
        text.replace(name, line.mid(name.size() + 1));
    }
    return text;
}
} // namespace

QStringList sectionStatements(const QString& scriptText, const QString& eventName) {
    // The first "name;" anywhere in the script starts the section, whatever its case; "end;" below
    // must be in lower case.
    const qsizetype start = scriptText.toLower().indexOf(eventName.toLower() + QLatin1Char(';'));
    if (eventName.isEmpty() || start < 0)
        return {};
    // An "end;" beyond this length is not found, and the event then has no statements at all.
    QString section = scriptText.mid(start, kMaxSectionLength);
    const qsizetype end = section.indexOf(QLatin1String("end;"));
    if (end < 0)
        return {};
    // Keeps the "end" line, because the first and last lines are dropped together below: "Click",
    // "a", "b", "end" leaves "a" and "b".
    section.truncate(end + 4);
    section.remove(QLatin1Char(';'));
    QStringList lines = section.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.size() <= 2)
        return {};
    return lines.mid(1, lines.size() - 2);
}

QString ExtractCommand(const QString& CommandStr) {
    const qsizetype bracket = CommandStr.indexOf(QLatin1Char('('));
    return bracket < 0 ? CommandStr : CommandStr.left(bracket);
}

// "/" and "^" do not count by themselves, so "6/2" stays plain text, while "-5" goes to the
// evaluator.
bool IsExpression(const QString& TextStr) {
    for (QChar c : TextStr) {
        if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(':') ||
            c == QLatin1Char('*'))
            return true;
    }
    return false;
}

int strToIntDef(const QString& text, int defaultValue) {
    // Leading blanks are accepted, trailing ones are not. A number outside the int range, such as
    // 2147483648, gives the default.
    static const QRegularExpression decimal(QStringLiteral("^ *([+-]?[0-9]+)$"));
    static const QRegularExpression hex(QStringLiteral("^ *([+-]?)\\$([0-9A-Fa-f]+)$"));
    bool ok = false;
    if (const auto m = decimal.match(text); m.hasMatch()) {
        const int value = m.captured(1).toInt(&ok);
        return ok ? value : defaultValue;
    }
    if (const auto m = hex.match(text); m.hasMatch()) {
        // Read as 32 unsigned bits and then taken as int, so "$FFFFFFFF" gives -1.
        const quint32 value = m.captured(2).toUInt(&ok, 16);
        if (!ok)
            return defaultValue;
        return m.captured(1) == QLatin1String("-") ? -int(value) : int(value);
    }
    return defaultValue;
}

QString varValue(const QStringList& vars, const QString& name) {
    const qsizetype i = indexOfVar(vars, name);
    return i < 0 ? QString() : vars.at(i).mid(vars.at(i).indexOf(QLatin1Char('=')) + 1);
}

bool hasVar(const QStringList& vars, const QString& name) {
    return indexOfVar(vars, name) >= 0;
}

void assignVar(QStringList& vars, const QString& name, const QString& valueText) {
    // Only a new variable has its text worked out. For an existing one the text is stored as
    // given, so the caller must pass the finished value.
    const QString value = hasVar(vars, name) ? valueText : ExtractText(valueText, vars);
    if (value.size() > kMaxScriptTextLength)
        failTooLong();
    setVarValue(vars, name, value);
}

// An existing line keeps its own spelling of the name, which matters because replaceVarNames
// matches with case.
void setVarValue(QStringList& vars, const QString& name, const QString& value) {
    const qsizetype i = indexOfVar(vars, name);
    if (i < 0)
        vars.append(name + QLatin1Char('=') + value);
    else
        vars[i] = varName(vars.at(i)) + QLatin1Char('=') + value;
}

QString ExtractText(const QString& TextStr, const QStringList& vars) {
    QString text = TextStr.trimmed();
    if (text.contains(QLatin1Char('\''))) {
        // Quotes mark joined text, not a sum: with "#n=3", "'Som '+#n" becomes "Som 3". Every "+"
        // goes, also one inside the quotes or a value. Without an operator no names are replaced,
        // so "'#n'" gives "#n".
        text.remove(QLatin1Char('\''));
        if (IsExpression(text))
            text = replaceVarNames(text, vars).remove(QLatin1Char('+'));
        return text;
    }
    if (IsExpression(text)) {
        const double value = ExpressionEvaluator().evaluate(replaceVarNames(text, vars));
        return formatGeneral(value, systemDecimalSeparator());
    }
    // A lone variable name gives its stored value as it is, or an empty string if it is unknown.
    if (text.startsWith(QLatin1Char('#')))
        return varValue(vars, text);
    return text;
}

IfStatement parseIf(const QString& line) {
    IfStatement statement;
    const qsizetype open = line.indexOf(QLatin1Char('('));
    // The condition ends at the first closing bracket, so it cannot hold brackets of its own.
    const qsizetype close = line.indexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        statement.condition = line.mid(open + 1, close - open - 1);

    const qsizetype thenPos = line.indexOf(QLatin1String("then"));
    const qsizetype elsePos = line.indexOf(QLatin1String("else"));
    if (thenPos >= 0) {
        const qsizetype from = thenPos + 4;
        const qsizetype to = elsePos >= 0 ? elsePos : line.size();
        // The lower bound of 0 matters when "else" stands before "then": a negative length would
        // make mid take the rest of the line.
        statement.thenPart = line.mid(from, std::max<qsizetype>(0, to - from)).trimmed();
    }
    if (elsePos >= 0) {
        statement.hasElse = true;
        statement.elsePart = line.mid(elsePos + 4, kMaxElseLength).trimmed();
    }

    // The list order decides, not the place in the condition. If "=" came before ">=", "#n>=3"
    // would split into "#n>" and "3"; likewise "<>" must precede "<" and ">".
    static const char* const operators[] = {">=", "<=", "=", "<>", "<", ">"};
    for (const char* op : operators) {
        const qsizetype at = statement.condition.indexOf(QLatin1String(op));
        if (at >= 0) {
            statement.op = QLatin1String(op);
            statement.left = statement.condition.left(at);
            statement.right = statement.condition.mid(at + statement.op.size());
            break;
        }
    }
    return statement;
}

// Equality compares text exactly, so "05" differs from "5". The ordering operators compare whole
// numbers and count other text, such as "2.5", as 0. An empty operator, from a condition without
// one, gives false.
bool conditionHolds(const QString& op, const QString& left, const QString& right) {
    if (op == QLatin1String("="))
        return left == right;
    if (op == QLatin1String("<>"))
        return left != right;
    const int l = strToIntDef(left, 0);
    const int r = strToIntDef(right, 0);
    if (op == QLatin1String(">="))
        return l >= r;
    if (op == QLatin1String("<="))
        return l <= r;
    if (op == QLatin1String("<"))
        return l < r;
    if (op == QLatin1String(">"))
        return l > r;
    return false;
}

} // namespace vnt
