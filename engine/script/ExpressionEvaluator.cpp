/*
 * Works out arithmetic text and writes numbers back as text. Blanks are stripped first, then the
 * parser checks the bracket pairs and descends from sum to product to operand to primary, all
 * moving one shared read position. Failures leave as exceptions from whatever depth they arise.
 * Each evaluation builds its own parser, so nothing carries over between calls.
 */
#include "engine/script/ExpressionEvaluator.h"

#include "engine/script/ScriptError.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace vnt {

namespace {

const char* const kSyntaxError = "Syntax error";
const char* const kDivideByZero = "Divide by zero";
const char* const kNoCramp = "Invalid condition (no cramp)";
const char* const kInvalidOperation = "Invalid floating operation";
const char* const kTooDeep = "Te veel haakjes binnen elkaar";

// Each bracket level costs a few stack frames; texts from elsewhere may nest without end.
constexpr int kMaxBracketDepth = 200;

[[noreturn]] void fail(const char* message) {
    throw ScriptError(QString::fromLatin1(message));
}

// Stops infinity and NaN at the step that produces them, so no later operation works with one:
// 1e308*10 fails at the multiplication.
double checked(double value) {
    if (!std::isfinite(value))
        fail(kInvalidOperation);
    return value;
}

// Recursive descent over the expression with its blanks removed.
class Parser {
public:
    explicit Parser(QString text) : text_(std::move(text)) {}

    double parseAll() {
        checkBrackets();
        if (text_.isEmpty())
            fail(kSyntaxError);
        const double value = parseSum();
        // parseSum returns at the first character it cannot use, so leftover text means an error:
        // "6:2" reads 6 and stops at the colon.
        if (pos_ != text_.size())
            fail(kSyntaxError);
        return value;
    }

private:
    // Unpaired brackets are reported before anything else, whatever else is wrong.
    void checkBrackets() const {
        // The depth may not drop below zero on the way, so ")(" fails although its brackets are
        // equal in number.
        int depth = 0;
        for (QChar c : text_) {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth < 0)
                fail(kNoCramp);
        }
        if (depth != 0)
            fail(kNoCramp);
    }

    // Past the end this gives a null character, which matches no operator, bracket or digit, so
    // callers need no bounds check.
    QChar peek() const { return pos_ < text_.size() ? text_.at(pos_) : QChar(); }

    double parseSum() {
        double value = parseProduct();
        for (;;) {
            const QChar op = peek();
            if (op != QLatin1Char('+') && op != QLatin1Char('-'))
                return value;
            ++pos_;
            const double right = parseProduct();
            value = checked(op == QLatin1Char('+') ? value + right : value - right);
        }
    }

    // The right-hand side is one operand, not a further product. That gives ^ the same rank as *
    // and /: in 2*3^2 the value is 6 before the power is taken.
    double parseProduct() {
        double value = parseOperand();
        for (;;) {
            const QChar op = peek();
            if (op != QLatin1Char('*') && op != QLatin1Char('/') && op != QLatin1Char('^'))
                return value;
            ++pos_;
            const double right = parseOperand();
            if (op == QLatin1Char('*')) {
                value = checked(value * right);
            } else if (op == QLatin1Char('/')) {
                // Tested before dividing, or the infinite result would be reported as an invalid
                // operation. Negative zero compares equal to 0 and is caught too.
                if (right == 0)
                    fail(kDivideByZero);
                value = checked(value / right);
            } else {
                value = power(value, right);
            }
        }
    }

    static double power(double base, double exponent) {
        // pow would give infinity here, so 0^-1 is caught first to get the division message. A
        // negative base with a broken exponent, as (-8)^0.5, gives NaN and is left to checked.
        if (base == 0 && exponent < 0)
            fail(kDivideByZero);
        return checked(std::pow(base, exponent));
    }

    // The sign belongs to the operand, before any power is applied. In 5--3 parseSum takes the
    // first minus and this method the second; a third would reach parsePrimary and be a syntax
    // error.
    double parseOperand() {
        const QChar sign = peek();
        if (sign == QLatin1Char('+') || sign == QLatin1Char('-')) {
            ++pos_;
            const double value = parsePrimary();
            return sign == QLatin1Char('-') ? -value : value;
        }
        return parsePrimary();
    }

    double parsePrimary() {
        const QChar c = peek();
        if (c == QLatin1Char('(')) {
            // Tested before going deeper, so the 201st open level throws instead of using more
            // stack. A throw may leave depth_ raised, because the parser is discarded with it.
            if (depth_ >= kMaxBracketDepth)
                fail(kTooDeep);
            ++pos_;
            ++depth_;
            const double value = parseSum();
            --depth_;
            if (peek() != QLatin1Char(')'))
                fail(kSyntaxError);
            ++pos_;
            return value;
        }
        // isDigit also accepts digits of other scripts; parseNumber then counts no ASCII digit and
        // reports a syntax error.
        if (c.isDigit() || c == QLatin1Char('.'))
            return parseNumber();
        fail(kSyntaxError);
    }

    double parseNumber() {
        const qsizetype start = pos_;
        qsizetype digits = 0;
        while (pos_ < text_.size() && isAsciiDigit(text_.at(pos_))) {
            ++pos_;
            ++digits;
        }
        if (peek() == QLatin1Char('.')) {
            ++pos_;
            while (pos_ < text_.size() && isAsciiDigit(text_.at(pos_))) {
                ++pos_;
                ++digits;
            }
        }
        // Digits on either side of the point count together, so ".5" and "5." are numbers and a
        // lone "." is not.
        if (digits == 0)
            fail(kSyntaxError);
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            ++pos_;
            if (peek() == QLatin1Char('+') || peek() == QLatin1Char('-'))
                ++pos_;
            qsizetype exponentDigits = 0;
            while (pos_ < text_.size() && isAsciiDigit(text_.at(pos_))) {
                ++pos_;
                ++exponentDigits;
            }
            if (exponentDigits == 0)
                fail(kSyntaxError);
        }
        // The text is well formed by now, so a failure concerns its range: 1e999 overflows and is
        // reported as an invalid operation, not as a syntax error.
        bool ok = false;
        const double value = text_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok)
            fail(kInvalidOperation);
        return checked(value);
    }

    static bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    QString text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
};

QString withoutBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

} // namespace

double ExpressionEvaluator::evaluate(const QString& expression) const {
    return Parser(withoutBlanks(expression)).parseAll();
}

// Takes the rounded digits and the exponent from scientific notation and places the separator
// itself. For 1234.5 the digits are "12345" and the exponent 3, so four digits go before the
// separator.
QString formatGeneral(double value, QChar decimalSeparator) {
    constexpr int kDigits = 15;
    // Catches negative zero too, which would otherwise get a minus sign.
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value);
    char buffer[64];
    // d.dddddddddddddde[+-]xx: the 15 significant digits, rounded, and the exponent.
    std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, std::fabs(value));
    const QString scientific = QString::fromLatin1(buffer);
    const qsizetype ePos = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(ePos).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result;
    // The exponent is the one after rounding: 999999999999999.9 rounds to 15 digits as 1.0 with
    // exponent 15 and so becomes 1E15.
    if (exponent >= kDigits || exponent < -5) {
        result = digits.left(1);
        if (digits.size() > 1)
            result += decimalSeparator + digits.mid(1);
        result += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // For 0.00012 the exponent is -4, so three zeros go between the separator and "12".
        result = QStringLiteral("0") + decimalSeparator + QString(-exponent - 1, QLatin1Char('0')) +
                 digits;
    } else if (digits.size() <= exponent + 1) {
        // Puts back zeros that were trimmed but carry place value: 1200 has digits "12" and
        // exponent 3, so two zeros are added.
        result = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        result = digits.left(exponent + 1) + decimalSeparator + digits.mid(exponent + 1);
    }
    // The digits came from the absolute value, so the sign is added last, for every notation.
    return value < 0 ? QLatin1Char('-') + result : result;
}

QChar systemDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

} // namespace vnt
