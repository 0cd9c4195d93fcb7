/*
 * Reads a filter text from left to right with a small hand-written parser and returns its
 * comparisons as separate field, operator and value. One position, pos_, is shared by all the
 * steps: each reads its piece from there and leaves the position just behind it. The first piece
 * that does not fit ends the parse with BadFilter, so a caller gets the whole list or an
 * exception, never part of a filter.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/DbError.h"

namespace vnt::db {

namespace {

class FilterParser {
public:
    explicit FilterParser(const QString& text) : text_(text) {}

    QList<FilterCondition> parse() {
        QList<FilterCondition> conditions;
        skipSpace();
        // Blank text is valid and gives an empty list; a caller for whom no condition is dangerous
        // must test for that.
        if (atEnd())
            return conditions;
        for (;;) {
            conditions << condition();
            skipSpace();
            if (atEnd())
                return conditions;
            // Only "and" may follow a comparison. Any other sign yields an empty word and fails,
            // and a trailing "and" fails in condition, which then finds no field name.
            const QString word = identifier();
            if (word.compare(QStringLiteral("and"), Qt::CaseInsensitive) != 0)
                fail();
        }
    }

private:
    FilterCondition condition() {
        FilterCondition c;
        skipSpace();
        // Brackets allow names that identifier would cut short, such as [Pupil No]. The first
        // closing bracket ends the name; there is no way to escape one.
        if (peek() == QLatin1Char('[')) {
            ++pos_;
            const int end = text_.indexOf(QLatin1Char(']'), pos_);
            if (end < 0)
                fail();
            c.field = text_.mid(pos_, end - pos_).trimmed();
            pos_ = end + 1;
        } else {
            c.field = identifier();
        }
        if (c.field.isEmpty())
            fail();
        skipSpace();
        c.op = op();
        skipSpace();
        c.value = literal();
        return c;
    }

    QString op() {
        // The two-character operators must come first: otherwise "<=5" would match "<" and leave
        // "=5", which is no literal.
        static const QStringList ops{QStringLiteral("<>"), QStringLiteral("<="),
                                     QStringLiteral(">="), QStringLiteral("="),
                                     QStringLiteral("<"),  QStringLiteral(">")};
        for (const QString& candidate : ops)
            if (QStringView(text_).mid(pos_).startsWith(candidate)) {
                pos_ += candidate.size();
                return candidate;
            }
        fail();
    }

    QVariant literal() {
        const QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return quoted(c);
        const int start = pos_;
        if (c == QLatin1Char('-') || c == QLatin1Char('+'))
            ++pos_;
        while (!atEnd() && (peek().isDigit() || peek() == QLatin1Char('.')))
            ++pos_;
        const QString number = text_.mid(start, pos_ - start);
        if (number.isEmpty() || number == QLatin1String("-") || number == QLatin1String("+")) {
            const QString word = identifier();
            if (word.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (word.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
                return false;
            fail();
        }
        bool ok = false;
        // Whole numbers stay integers, so 12 is a qlonglong and 12.5 a double. A whole number too
        // large for 64 bits falls through to double, and "1.2.3" is refused there.
        if (!number.contains(QLatin1Char('.'))) {
            const qlonglong whole = number.toLongLong(&ok);
            if (ok)
                return whole;
        }
        const double real = number.toDouble(&ok);
        if (!ok)
            fail();
        return real;
    }

    QString quoted(QChar quote) {
        ++pos_;
        QString value;
        for (;;) {
            if (atEnd())
                fail();
            const QChar c = text_.at(pos_++);
            if (c == quote) {
                // A doubled quote stands for one quote inside the text: 'it''s' reads as it's. The
                // other kind of quote is an ordinary character, and text that ends before the
                // closing quote fails.
                if (!atEnd() && peek() == quote) {
                    value += quote;
                    ++pos_;
                    continue;
                }
                return value;
            }
            value += c;
        }
    }

    QString identifier() {
        const int start = pos_;
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == QLatin1Char('_')))
            ++pos_;
        return text_.mid(start, pos_ - start);
    }

    void skipSpace() {
        while (!atEnd() && peek().isSpace())
            ++pos_;
    }
    bool atEnd() const { return pos_ >= text_.size(); }
    // At the end this gives a null character, which matches none of the tests, so callers may peek
    // without asking atEnd first.
    QChar peek() const { return atEnd() ? QChar() : text_.at(pos_); }

    [[noreturn]] void fail() const {
        throw DbError(DbError::Code::BadFilter,
                      QStringLiteral("Het filter \"%1\" is niet geldig.").arg(text_));
    }

    // A reference, not a copy: the text must outlive the parser, as it does within parseFilter's
    // single expression.
    const QString& text_;
    int pos_ = 0;
};

} // namespace

QList<FilterCondition> parseFilter(const QString& text) {
    return FilterParser(text).parse();
}

} // namespace vnt::db
