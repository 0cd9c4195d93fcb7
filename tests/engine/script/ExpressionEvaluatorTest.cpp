/*
 * Evaluates sums written as text and compares the outcome in the form scripts see it. An
 * expression goes through ExpressionEvaluator and its number through formatGeneral, while a
 * ScriptError is turned into its message, so values and errors share one table. Bracket depth and
 * number formatting have tests of their own.
 */
#include "engine/script/ExpressionEvaluator.h"
#include "engine/script/ScriptError.h"

#include <gtest/gtest.h>

using vnt::ExpressionEvaluator;
using vnt::formatGeneral;

namespace {

struct Case {
    const char* expression;
    const char* expected; // the value as the scripts write it, or the error text
};

// Gives the error's message in place of a value, so an expected error is just another text to
// compare.
QString evaluated(const char* expression) {
    try {
        return formatGeneral(ExpressionEvaluator().evaluate(QString::fromLatin1(expression)));
    } catch (const vnt::ScriptError& e) {
        return e.message();
    }
}

// Powers have no level of their own: 2*3^2 is (2*3)^2 = 36 and 2^3^2 is (2^3)^2 = 64. Brackets are
// judged before the rest, as "(1:2" reports the bracket and not the colon.
TEST(ExpressionEvaluator, ValuesAndErrors) {
    const Case cases[] = {
        // numbers, blanks, sign at the start
        {"42", "42"},
        {"3.25", "3.25"},
        {".5", "0.5"},
        {"5.", "5"},
        {" 1 + 2 ", "3"},
        {"1 2+1", "13"},
        {"-3", "-3"},
        {"+3", "3"},
        // one level for + and -, one above it for *, / and ^, each from left to right
        {"7*6", "42"},
        {"10-4-3", "3"},
        {"2+3*4", "14"},
        {"2*3+4", "10"},
        {"2^3^2", "64"},
        {"2*3^2", "36"},
        {"2^3*2", "16"},
        {"100/10/5", "2"},
        {"7/2", "3.5"},
        {"1/3", "0.333333333333333"},
        {"2/3", "0.666666666666667"},
        {"(2+3)*4", "20"},
        {"((1))", "1"},
        {"2*(3+(4-1))", "12"},
        // a sign belongs to the operand right after it
        {"-2^2", "4"},
        {"-(2^2)", "-4"},
        {"2*-3", "-6"},
        {"5--3", "8"},
        {"2^-1", "0.5"},
        {"-2*-2", "4"},
        // exponent notation, so written results read back
        {"1E3", "1000"},
        {"2.5e-3*2", "0.005"},
        {"1E20", "1E20"},
        // errors
        {"", "Syntax error"},
        {"   ", "Syntax error"},
        {"10:2", "Syntax error"},
        {"x+1", "Syntax error"},
        {"SIN(1)", "Syntax error"},
        {"2+", "Syntax error"},
        {"2**3", "Syntax error"},
        {"--3", "Syntax error"},
        {"()", "Syntax error"},
        {"1.2.3", "Syntax error"},
        {"2e", "Syntax error"},
        {"1/0", "Divide by zero"},
        {"1/(2-2)", "Divide by zero"},
        {"0/0", "Divide by zero"},
        {"0^-1", "Divide by zero"},
        {"(2+3", "Invalid condition (no cramp)"},
        {"2+3)", "Invalid condition (no cramp)"},
        {")2+3(", "Invalid condition (no cramp)"},
        {"(1:2", "Invalid condition (no cramp)"},
        {"(-8)^0.5", "Invalid floating operation"},
        {"10^400", "Invalid floating operation"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(evaluated(c.expression), QString::fromLatin1(c.expected)) << c.expression;
}

TEST(ExpressionEvaluator, BracketDepthIsBounded) {
    // A depth of 3 gives "(((1)))".
    const auto nested = [](int depth) {
        return QString(depth, QLatin1Char('(')) + "1" + QString(depth, QLatin1Char(')'));
    };
    EXPECT_EQ(ExpressionEvaluator().evaluate(nested(200)), 1.0);
    // 201 is the first depth refused; 100000 must end in the same error and not in a crash.
    for (int depth : {201, 100000}) {
        try {
            ExpressionEvaluator().evaluate(nested(depth));
            // Reached only when nothing was thrown; it marks the test as failed but lets the next
            // depth run.
            ADD_FAILURE() << depth;
        } catch (const vnt::ScriptError& e) {
            EXPECT_EQ(e.message(), "Te veel haakjes binnen elkaar") << depth;
        }
    }
}

TEST(FormatGeneral, FifteenSignificantDigitsAndTheSeparator) {
    EXPECT_EQ(formatGeneral(0), "0");
    EXPECT_EQ(formatGeneral(-0.0), "0");
    EXPECT_EQ(formatGeneral(123456789012345.0), "123456789012345");
    // Sixteen digits are one too many: the number is rounded to fifteen and moves to exponent
    // notation.
    EXPECT_EQ(formatGeneral(1234567890123456.0), "1.23456789012346E15");
    // The sum is really 0.30000000000000004; rounding to fifteen digits hides the tail.
    EXPECT_EQ(formatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatGeneral(-2.5), "-2.5");
    // Small numbers change notation between this value and the next: 0.00001 is still written out,
    // 0.0000015 is not.
    EXPECT_EQ(formatGeneral(0.00001), "0.00001");
    EXPECT_EQ(formatGeneral(0.0000015), "1.5E-6");
    EXPECT_EQ(formatGeneral(100), "100");
    // Only the decimal sign changes with the separator; the exponent keeps its form.
    EXPECT_EQ(formatGeneral(2.5, QLatin1Char(',')), "2,5");
    EXPECT_EQ(formatGeneral(1.5e20, QLatin1Char(',')), "1,5E20");
}

} // namespace
