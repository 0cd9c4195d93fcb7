#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace vnt::db {
class Table;
class TableModel;
} // namespace vnt::db

// Writes the chosen fields of every record of the cursor's view to a ";"-separated text
// file (Windows-1252, CRLF, overwritten): a header of the titles, then one line per
// record with the fields' texts, "ja"/"nee" for true/false, every ";" removed. A view
// without records writes nothing and makes no file. The cursor stays where it was.
// False when the file could not be written.
bool ExportDataSet(vnt::db::Table& table, const QList<QPair<QString, QString>>& fieldsAndTitles,
                   const QString& fileName);
// The fields a grid shows, with its titles.
bool ExportDataSet(const vnt::db::TableModel& grid, const QString& fileName);
