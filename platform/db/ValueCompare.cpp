/*
 * Compares two field values by the type of their field, once to sort a view and once to test a
 * condition. Both ways deal with NULL first and then leave the values to compareNonNull. They
 * differ in a NULL field against a real value: compareOrdered puts it first, while comparesTrue
 * lets it fail.
 */
#include "platform/db/ValueCompare.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vnt::db {

namespace {

// Both values must be non-null. Callers may use only the sign of the result: the branch that
// ignores case returns what QString::compare gives, which need not be -1, 0 or 1.
int compareNonNull(FieldType type, const QVariant& a, const QVariant& b, bool ignoreCase) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::Boolean:
        return int(a.toBool()) - int(b.toBool());
    case FieldType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FieldType::String:
    case FieldType::Memo: {
        if (ignoreCase)
            return a.toString().toLower().compare(b.toString().toLower());
        const int c = a.toString().compare(b.toString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Blob:
    case FieldType::Graphic: {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::Date:
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    case FieldType::Time:
        return a.toTime() < b.toTime() ? -1 : (b.toTime() < a.toTime() ? 1 : 0);
    case FieldType::DateTime:
        return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
    }
    return 0;
}

} // namespace

bool isNullValue(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The order of the view: NULL before every value.
int compareOrdered(FieldType type, const QVariant& a, const QVariant& b) {
    const bool na = isNullValue(a), nb = isNullValue(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    return compareNonNull(type, a, b, false);
}

// A comparison as SQL evaluates it, so that the client and the server agree on which
// records belong to a view.
bool comparesTrue(FieldType type, const QVariant& field, const QString& op, const QVariant& value,
                  bool ignoreCase) {
    // A NULL in the condition ranks below every value, as in compareOrdered. A field of 5 then
    // meets "<>", ">" and ">="; a NULL field meets "=", "<=" and ">=".
    if (isNullValue(value)) {
        const bool fieldNull = isNullValue(field);
        if (op == QLatin1String("="))
            return fieldNull;
        if (op == QLatin1String("<>") || op == QLatin1String(">"))
            return !fieldNull;
        if (op == QLatin1String(">="))
            return true;
        if (op == QLatin1String("<="))
            return fieldNull;
        return false;
    }
    // A NULL field meets no condition on a real value, not even "<>": NULL <> 5 gives false.
    if (isNullValue(field))
        return false;
    const int c = compareNonNull(type, field, value, ignoreCase);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

} // namespace vnt::db
