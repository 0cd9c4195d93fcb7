#include "platform/db/Dialect.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace vnt::db {

namespace {

// Declared column types. SQLite keeps the declared name, so it also carries what the
// layer needs to know when it reads a table back (a string's size, an auto-numbered
// field); the names are chosen so that SQLite gives each the right storage affinity.
struct TypeName {
    FieldType type;
    const char* name;
};
constexpr TypeName kTypeNames[] = {
    {FieldType::Integer, "INTEGER"},
    {FieldType::SmallInt, "SMALLINT"},
    {FieldType::AutoInc, "INTEGER_AUTOINC"},
    {FieldType::Boolean, "BOOLEAN"},
    {FieldType::Float, "REAL"},
    {FieldType::Memo, "TEXT"},
    {FieldType::Blob, "BLOB"},
    {FieldType::Graphic, "GRAPHIC_BLOB"},
    {FieldType::Date, "DATETEXT"},
    {FieldType::Time, "TIMETEXT"},
    {FieldType::DateTime, "DATETIMETEXT"},
};

class SqliteDialect final : public Dialect {
public:
    Engine engine() const override { return Engine::Sqlite; }
    QString driverName() const override { return QStringLiteral("QSQLITE"); }

    void configure(QSqlDatabase& db) const override {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }

    QString rowKeyColumn() const override { return QStringLiteral("INTEGER PRIMARY KEY"); }

    QString columnType(const FieldDef& field) const override {
        if (field.type == FieldType::String)
            return QStringLiteral("VARCHAR(%1)").arg(field.size);
        for (const TypeName& t : kTypeNames)
            if (t.type == field.type)
                return QString::fromLatin1(t.name);
        return QStringLiteral("TEXT");
    }

    QString autoIncValue(const QString& quotedTable, const QString& quotedColumn) const override {
        return QStringLiteral("(SELECT coalesce(max(%1), 0) + 1 FROM %2)")
            .arg(quotedColumn, quotedTable);
    }

    QString orderTerm(const QString& quotedColumn, FieldType) const override {
        return quotedColumn;
    }

    // Qt's SQLite driver looks up the declared type and the table of every column of a
    // result each time a statement runs, about 0.2 us a column: a third of the time one
    // pupil's settings (160 fields) take to read. A column read through the no-op "+" is
    // an expression, which has neither, so the driver skips the look-up; the value comes
    // back as stored. The layer never asks the driver for column types: a value's type is
    // its field's.
    QString selectTerm(const QString& quotedColumn) const override {
        return QLatin1Char('+') + quotedColumn;
    }

    QString compare(const QString& quotedColumn, FieldType type, const QString& op,
                    bool ignoreCase) const override {
        QString sql = quotedColumn + QLatin1Char(' ') + op + QStringLiteral(" ?");
        if (ignoreCase && isStringType(type))
            sql += QStringLiteral(" COLLATE NOCASE");
        return sql;
    }

    QStringList createTableStatements(const TableDef& def) const override {
        QStringList statements = Dialect::createTableStatements(def);
        // max() of an auto-numbered field must not scan the table.
        for (const FieldDef& f : def.fields)
            if (f.type == FieldType::AutoInc)
                statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                  .arg(quote(storedIndexName(def.name,
                                                             QStringLiteral("_auto_") + f.name)),
                                       quote(storedTableName(def.name)), quote(f.name));
        return statements;
    }

    QString tableListQuery() const override {
        return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                              "LIKE 'sqlite_%' ORDER BY name");
    }

    bool readTable(QSqlDatabase& db, const QString& table, TableDef& out) const override {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                 "lower(name) = lower(?)"));
        q.addBindValue(table);
        if (!q.exec() || !q.next())
            return false;
        out = TableDef{q.value(0).toString(), {}, {}};
        q.finish();
        QSqlQuery cols(db);
        cols.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quote(out.name)));
        static const QRegularExpression sized(QStringLiteral("^VARCHAR\\((\\d+)\\)$"),
                                              QRegularExpression::CaseInsensitiveOption);
        while (cols.next()) {
            const QString name = cols.value(1).toString();
            if (name == QLatin1String(kRowKey))
                continue;
            FieldDef f;
            f.name = name;
            const QString declared = cols.value(2).toString().toUpper();
            if (const auto m = sized.match(declared); m.hasMatch()) {
                f.type = FieldType::String;
                f.size = m.captured(1).toInt();
            } else {
                f.type = FieldType::Memo;
                for (const TypeName& t : kTypeNames)
                    if (declared == QLatin1String(t.name))
                        f.type = t.type;
            }
            f.required = cols.value(3).toInt() != 0;
            f.defaultValue = parseDefault(cols.value(4).toString(), f.type);
            out.fields << f;
        }
        QSqlQuery idx(db);
        idx.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                   "tbl_name = ? ORDER BY name"));
        idx.addBindValue(out.name);
        idx.exec();
        QStringList stored;
        while (idx.next())
            stored << idx.value(0).toString();
        for (const QString& s : stored) {
            const QString name = indexNameFromStored(out.name, s);
            if (name.isEmpty() || name.startsWith(QStringLiteral("_auto_")))
                continue;
            IndexDef index{name, {}};
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA index_info(%1)").arg(quote(s)));
            while (info.next())
                index.fields << info.value(2).toString();
            out.indexes << index;
        }
        return true;
    }
};

} // namespace

std::unique_ptr<Dialect> makeSqliteDialect() {
    return std::make_unique<SqliteDialect>();
}

} // namespace vnt::db
