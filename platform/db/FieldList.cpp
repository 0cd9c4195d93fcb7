/*
 * Turns a table definition and a dialect into the names, select terms and defaults that reads and
 * writes of the table use, and splits semicolon-separated field lists. The layout's lists all
 * follow the order of def.fields.
 */
#include "platform/db/FieldList.h"

#include "platform/db/Dialect.h"
#include "platform/db/Schema.h"
#include "platform/db/ValueCompare.h"

namespace vnt::db {

QStringList splitFieldList(const QString& list) {
    QStringList names;
    for (const QString& part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            names << part.trimmed();
    return names;
}

FieldLayout makeFieldLayout(const TableDef& def, const Dialect& dialect) {
    FieldLayout layout;
    const int count = def.fields.size();
    layout.defaults = QList<QVariant>(count);
    // The row key goes in first, so field i is column i + 1 of selectList.
    QStringList columns{dialect.selectTerm(dialect.quote(QString::fromLatin1(Dialect::kRowKey)))};
    for (int i = 0; i < count; ++i) {
        const FieldDef& f = def.fields[i];
        layout.byLowerName.insert(f.name.toLower(), i);
        layout.byName.insert(f.name, i);
        layout.quotedNames << dialect.quote(f.name);
        layout.selectTerms << dialect.selectTerm(layout.quotedNames.last());
        columns << layout.selectTerms.last();
        // Passing through storage and back gives a default the form a read value has; a field
        // without one keeps an invalid QVariant.
        if (f.defaultValue.isValid() && !isNullValue(f.defaultValue))
            layout.defaults[i] =
                dialect.fromStorage(f.type, dialect.toStorage(f.type, f.defaultValue));
    }
    layout.selectList = columns.join(QStringLiteral(", "));
    return layout;
}

} // namespace vnt::db
