/*
 * Builds the lines of a semicolon-separated text in memory and hands them to writeWin1252Lines in
 * one call. Values are read by row number with valueAt, so the export does not walk the cursor
 * through the records. The overload for a grid turns its columns into pairs of field and title and
 * passes them to the overload for a table.
 */
#include "platform/dbwidgets/DataSetExport.h"

#include "platform/db/Table.h"
#include "platform/dbwidgets/FieldText.h"
#include "platform/dbwidgets/TableModel.h"
#include "platform/text/Win1252.h"

namespace {

// Semicolons are dropped instead of quoted, so that a value cannot shift the columns: "a;b"
// becomes "ab". The test looks at the text alone, so a text field holding "True" also becomes
// "ja".
QString exportText(QString text) {
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        text = QStringLiteral("ja");
    else if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        text = QStringLiteral("nee");
    return text.remove(QLatin1Char(';'));
}

} // namespace

bool ExportDataSet(vnt::db::Table& table, const QList<QPair<QString, QString>>& fieldsAndTitles,
                   const QString& fileName) {
    if (!table.isActive() || table.isEmpty())
        return true;
    // A pending change is part of the data, as when the records are walked.
    if (table.isEditing())
        table.post();
    QStringList header;
    QList<vnt::db::FieldType> types;
    for (const auto& [field, title] : fieldsAndTitles) {
        header << QString(title.isEmpty() ? field : title).remove(QLatin1Char(';'));
        types << table.fieldByName(field).type();
    }
    QStringList lines{header.join(QLatin1Char(';'))};
    for (int row = 0; row < table.recordCount(); ++row) {
        QStringList texts;
        for (int i = 0; i < fieldsAndTitles.size(); ++i)
            texts << exportText(
                vnt::db::fieldDisplayText(types[i], table.valueAt(row, fieldsAndTitles[i].first)));
        lines << texts.join(QLatin1Char(';'));
    }
    return vnt::writeWin1252Lines(fileName, lines);
}

bool ExportDataSet(const vnt::db::TableModel& grid, const QString& fileName) {
    QList<QPair<QString, QString>> fields;
    const int columns = grid.columnCount();
    const QList<vnt::db::TableModel::Column> chosen = grid.columns();
    // Past the chosen columns, the field is taken from the table's own list by the same index.
    for (int i = 0; i < columns; ++i)
        fields << qMakePair(i < chosen.size() ? chosen[i].field
                                              : grid.table().fieldNames().value(i),
                            grid.headerData(i, Qt::Horizontal).toString());
    return ExportDataSet(grid.table(), fields, fileName);
}
