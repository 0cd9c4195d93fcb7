#pragma once

#include <QChar>
#include <QString>

namespace vnt {

// The arithmetic of cell scripts. Numbers use "." as decimal point; + and - bind loosest,
// *, / and ^ (power) one level tighter, and each level is worked out from left to right, so
// 2^3^2 is 64 and 2*3^2 is 36. Brackets group; every operand may carry one sign of its own
// (-2^2 is 4, 2*-3 is -6, 5--3 is 8); blanks are ignored anywhere, also inside numbers. A
// number may end in an exponent (1.5E3), so results written as 1E20 read back.
//
// Failures raise ScriptError with the texts the user sees: "Syntax error" (also for ":" and
// for every name), "Divide by zero", "Invalid condition (no cramp)" (brackets that do not
// pair) and "Invalid floating operation" (a result that is no finite number); brackets more
// than 200 deep give "Te veel haakjes binnen elkaar".
class ExpressionEvaluator {
public:
    double evaluate(const QString& expression) const;
};

// A value written as a general number: at most 15 significant digits, no trailing zeros,
// the given decimal separator; scientific notation (1E20, 1.5E-6) only where fixed notation
// would need more than 15 digits before the separator or the value is below 0.00001.
QString formatGeneral(double value, QChar decimalSeparator = QLatin1Char('.'));

// The separator the system writes decimal numbers with (that of the current locale).
QChar systemDecimalSeparator();

} // namespace vnt
