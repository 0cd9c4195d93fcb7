/*
 * Turns a field's value into the text a user reads and turns typed text back into a value, with a
 * switch on the field type in each direction. Both directions use the same date and time patterns,
 * so a shown date can be typed back unchanged. Text that does not fit its type leaves as a DbError
 * from badText, not as a default value.
 */
#include "platform/dbwidgets/FieldText.h"

#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vnt::db {

namespace {

const QString kDate = QStringLiteral("d-M-yyyy");
const QString kTime = QStringLiteral("H:mm:ss");

// The three-argument arg fills the places in one pass, so a typed "%2" is not itself replaced.
// Being noreturn, it can end a case without a break.
[[noreturn]] void badText(const QString& text, const QString& fieldName, const QString& what) {
    throw DbError(DbError::Code::Other,
                  QStringLiteral("\"%1\" is geen geldige %2 voor het veld \"%3\".")
                      .arg(text, what, fieldName));
}

} // namespace

QString fieldDisplayText(FieldType type, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads 0,3. From 1e15 up the
        // text has an exponent, which fieldValueFromText also reads.
        return QString::number(value.toDouble(), 'g', 15)
            .replace(QLatin1Char('.'), QLatin1Char(','));
    case FieldType::Date:
        return value.toDate().toString(kDate);
    case FieldType::Time:
        return value.toTime().toString(kTime);
    case FieldType::DateTime:
        return value.toDateTime().toString(kDate + QLatin1Char(' ') + kTime);
    case FieldType::Blob:
    case FieldType::Graphic:
        return {};
    default:
        return value.toString();
    }
}

QVariant fieldValueFromText(FieldType type, const QString& text, const QString& fieldName) {
    const QString t = text.trimmed();
    // Blank input is NULL here, but String and Memo fields go on to the default case and keep
    // their text, spaces included.
    if (t.isEmpty() && type != FieldType::String && type != FieldType::Memo)
        return {};
    bool ok = true;
    switch (type) {
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc: {
        const qlonglong v = t.toLongLong(&ok);
        if (!ok)
            badText(text, fieldName, QStringLiteral("gehele waarde"));
        return v;
    }
    case FieldType::Float: {
        // Comma and point both count as the decimal sign: "3,5" gives 3.5, while "1.234,5" becomes
        // "1.234.5" and is refused.
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            badText(text, fieldName, QStringLiteral("getalwaarde"));
        return v;
    }
    case FieldType::Boolean: {
        const QString l = t.toLower();
        if (l == QLatin1String("true") || l == QLatin1String("ja") || l == QLatin1String("1"))
            return true;
        if (l == QLatin1String("false") || l == QLatin1String("nee") || l == QLatin1String("0"))
            return false;
        badText(text, fieldName, QStringLiteral("waarde (ja of nee)"));
    }
    case FieldType::Date: {
        const QDate d = QDate::fromString(t, kDate);
        if (!d.isValid())
            badText(text, fieldName, QStringLiteral("datum"));
        return d;
    }
    case FieldType::Time: {
        QTime v = QTime::fromString(t, kTime);
        if (!v.isValid())
            v = QTime::fromString(t, QStringLiteral("H:mm"));
        if (!v.isValid())
            badText(text, fieldName, QStringLiteral("tijd"));
        return v;
    }
    case FieldType::DateTime: {
        QDateTime v = QDateTime::fromString(t, kDate + QLatin1Char(' ') + kTime);
        // A date alone stands for the start of that day. An invalid date gives an invalid start,
        // which the next check catches.
        if (!v.isValid())
            v = QDate::fromString(t, kDate).startOfDay();
        if (!v.isValid())
            badText(text, fieldName, QStringLiteral("datum en tijd"));
        return v;
    }
    case FieldType::Blob:
    case FieldType::Graphic:
        return text.toUtf8();
    default:
        return text;
    }
}

} // namespace vnt::db
