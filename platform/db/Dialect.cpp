/*
 * Writes the SQL that creates tables, indexes and columns, and converts values between the
 * program's field types and their stored form. engine() selects the few spots where SQLite and
 * PostgreSQL differ, such as booleans and index columns. toStorage() and fromStorage() are a pair,
 * as are defaultLiteral() and parseDefault(), and storedIndexName() and indexNameFromStored(): a
 * change to the form one writes must be matched in the one that reads it. Dates and times are
 * stored as fixed-width text.
 */
#include "platform/db/Dialect.h"

#include <QSqlQuery>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdio>

namespace vnt::db {

namespace {
// Existing indexes carry this separator in their names; with another one indexNameFromStored()
// would no longer recognise them.
const QString kIndexSeparator = QStringLiteral("__");

// Digits at [from, from + count) as a number; -1 when one is not a digit.
int digits(QStringView text, int from, int count) {
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        // Accepts the ASCII digits only, where QChar::isDigit() would also let digits of other
        // scripts through.
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "yyyy-MM-dd" and "HH:mm:ss.zzz", the stored forms, written and read by hand: they are
// converted often enough that Qt's format parser shows in the profile.
QString formatDate(const QDate& date) {
    if (!date.isValid())
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return QString::fromLatin1(text);
}

QString formatTime(const QTime& time) {
    if (!time.isValid())
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.hour(), time.minute(),
                  time.second(), time.msec());
    return QString::fromLatin1(text);
}

// "yyyy-MM-dd", read often enough that a format parser shows in the profile.
QDate parseDate(QStringView text) {
    // The parts are taken by position: the year at 0 to 3, the month at 5 and 6, the day at 8 and
    // 9. The separators are not looked at, and text after the tenth character is ignored. An
    // impossible day or month gives an invalid QDate.
    const int y = digits(text, 0, 4), m = digits(text, 5, 2), d = digits(text, 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}

// "HH:mm:ss" with optional ".zzz".
QTime parseTime(QStringView text) {
    const int h = digits(text, 0, 2), m = digits(text, 3, 2), s = digits(text, 6, 2);
    if (h < 0 || m < 0 || s < 0)
        return {};
    // Milliseconds count only when three digits can follow the point: "08:05:30.250" has 12
    // characters and gives 250, while "08:05:30" gives 0. Three characters that are not all digits
    // also end up as 0.
    const int ms = text.size() >= 12 ? digits(text, 9, 3) : 0;
    return QTime(h, m, s, std::max(ms, 0));
}
} // namespace

QString Dialect::quote(const QString& identifier) const {
    QString escaped = identifier;
    // A quote inside a name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Dialect::storedIndexName(const QString& table, const QString& index) {
    // Index names share one namespace across tables in both engines, so the table name goes in
    // front: a stored table t with index Naam gives t__Naam.
    return storedTableName(table) + kIndexSeparator + index;
}

QString Dialect::indexNameFromStored(const QString& table, const QString& stored) {
    const QString prefix = storedTableName(table) + kIndexSeparator;
    // An index that was not named by storedIndexName() for this table gives an empty name.
    if (!stored.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    return stored.mid(prefix.size());
}

QString Dialect::defaultLiteral(const FieldDef& field) const {
    const QVariant& v = field.defaultValue;
    // An empty result means no DEFAULT clause. A default that is an empty text still yields two
    // quotes, so the two cases stay apart.
    if (!v.isValid() || v.isNull())
        return {};
    switch (field.type) {
    case FieldType::Boolean: {
        // A string counts as on only when it spells "true", in any case; other types go through
        // toBool().
        const bool on = v.typeId() == QMetaType::QString
                            ? v.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0
                            : v.toBool();
        return engine() == Engine::Sqlite ? QString::number(on ? 1 : 0)
                                          : QString(on ? "true" : "false");
    }
    case FieldType::Integer:
    case FieldType::SmallInt:
        return QString::number(v.toLongLong());
    case FieldType::Float:
        return QString::number(v.toDouble());
    default: {
        // Passes through toStorage() so that a default has the same form as a value saved later;
        // dates and times thus become quoted text.
        QString text = toStorage(field.type, v).toString();
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

QVariant Dialect::parseDefault(QString text, FieldType type) {
    // Tested before the quotes come off, so a quoted 'NULL' stays an ordinary text.
    if (text.isEmpty() || text.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0)
        return {};
    // PostgreSQL adds a cast: 'Oefenen'::character varying
    if (text.startsWith(QLatin1Char('\''))) {
        // The last quote closes the literal, which drops a cast behind it: in 'it''s'::text it
        // stands at 6, the 5 characters from 1 are it''s, and undoubling gives it's.
        const int end = text.lastIndexOf(QLatin1Char('\''));
        text = text.mid(1, end - 1).replace(QStringLiteral("''"), QStringLiteral("'"));
    } else if (const int cast = text.indexOf(QStringLiteral("::")); cast > 0) {
        // An unquoted default can have a cast too: 0::smallint becomes 0.
        text = text.left(cast);
    }
    switch (type) {
    case FieldType::Boolean:
        return text == QStringLiteral("1") ||
               text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return text.toInt();
    case FieldType::Float:
        return text.toDouble();
    default:
        return text;
    }
}

QStringList Dialect::createTableStatements(const TableDef& def) const {
    const QString table = storedTableName(def.name);
    // The row key is always the first column, ahead of the fields of the definition.
    QStringList columns{quote(QString::fromLatin1(kRowKey)) + QLatin1Char(' ') + rowKeyColumn()};
    for (const FieldDef& f : def.fields) {
        QString column = quote(f.name) + QLatin1Char(' ') + columnType(f);
        const QString literal = defaultLiteral(f);
        if (!literal.isEmpty())
            column += QStringLiteral(" DEFAULT ") + literal;
        if (f.required)
            column += QStringLiteral(" NOT NULL");
        columns << column;
    }
    QStringList statements{QStringLiteral("CREATE TABLE ") + quote(table) + QStringLiteral(" (") +
                           columns.join(QStringLiteral(", ")) + QLatin1Char(')')};
    for (const IndexDef& index : def.indexes) {
        QStringList cols;
        for (const QString& name : index.fields) {
            // Takes the spelling from the field definition, since a quoted name must match the
            // column's case exactly in PostgreSQL. A name without a definition is used as given.
            const FieldDef* f = def.field(name);
            cols << quote(f ? f->name : name);
        }
        // With the row key as last column, records with equal index fields lie in row-key order
        // within the index.
        if (engine() == Engine::Postgres)
            cols << quote(QString::fromLatin1(kRowKey));
        statements << QStringLiteral("CREATE INDEX ") + quote(storedIndexName(table, index.name)) +
                          QStringLiteral(" ON ") + quote(table) + QStringLiteral(" (") +
                          cols.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return statements;
}

// Leaves out NOT NULL even for a required field: rows already in the table get the default or
// NULL, and a NOT NULL column without a default would be refused for them.
QString Dialect::addColumnStatement(const QString& table, const FieldDef& field) const {
    QString sql = QStringLiteral("ALTER TABLE ") + quote(storedTableName(table)) +
                  QStringLiteral(" ADD COLUMN ") + quote(field.name) + QLatin1Char(' ') +
                  columnType(field);
    const QString literal = defaultLiteral(field);
    if (!literal.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + literal;
    return sql;
}

QStringList Dialect::tableNames(QSqlDatabase& db) const {
    QSqlQuery q(db);
    q.exec(tableListQuery());
    QStringList names;
    // The engine's list query must give the table name as its first column; names come back as
    // stored.
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QVariant Dialect::toStorage(FieldType type, const QVariant& value) const {
    // Null and invalid values both become an invalid QVariant, so no type turns a missing value
    // into 0 or an empty text.
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case FieldType::Boolean:
        if (engine() == Engine::Sqlite)
            return value.toBool() ? 1 : 0;
        return value.toBool();
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return value.toLongLong();
    case FieldType::Float:
        return value.toDouble();
    case FieldType::String:
    case FieldType::Memo:
        return value.toString();
    case FieldType::Blob:
    case FieldType::Graphic:
        return value.toByteArray();
    case FieldType::Date:
        return formatDate(value.toDate());
    case FieldType::Time:
        return formatTime(value.toTime());
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        // The "T" and the three-digit milliseconds give the ISO form that fromStorage() reads
        // back. No time zone is written, just the value's own clock reading.
        return formatDate(dt.date()) + QLatin1Char('T') + formatTime(dt.time());
    }
    }
    return value;
}

QVariant Dialect::fromStorage(FieldType type, const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return {};
    switch (type) {
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::Integer:
    case FieldType::SmallInt:
    case FieldType::AutoInc:
        return value.toInt();
    case FieldType::Float:
        return value.toDouble();
    case FieldType::String:
    case FieldType::Memo:
        return value.toString();
    case FieldType::Blob:
    case FieldType::Graphic:
        return value.toByteArray();
    case FieldType::Date:
        // A driver may already deliver a QDate, which passes unchanged; stored text is parsed.
        // Time and DateTime work the same way.
        if (value.typeId() == QMetaType::QDate)
            return value;
        return parseDate(value.toString());
    case FieldType::Time:
        if (value.typeId() == QMetaType::QTime)
            return value;
        return parseTime(value.toString());
    case FieldType::DateTime:
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    }
    return value;
}

} // namespace vnt::db
