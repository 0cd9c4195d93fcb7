#pragma once

#include "platform/print/PrintTable.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace vnt::db {
class Table;
} // namespace vnt::db

namespace vnt::print {

// A column of a printed dataset: the field and the title above it (the field's name when
// empty).
struct PrintColumn {
    QString field;
    QString label;
};

// The rows of a table cursor's view as a printout reads them: each field's text as grids
// show it, read without moving the cursor, so no record events fire and the cursor stays.
class TableRows final : public TPrintRows {
public:
    // No columns: every field of the table, titled by its name.
    TableRows(db::Table& table, const QList<PrintColumn>& columns = {});
    QStringList labels() const override;
    int rowCount() const override;
    QString text(int row, int column) const override;

private:
    db::Table& table_;
    QList<PrintColumn> columns_;
    QList<int> types_;
};

// Asks the print dialog for a target and runs the job on it. False when the user cancelled
// or the job failed; a failure reaches the user as a message.
bool RunPrintJob(const QString& documentTitle, const std::function<void(PrintCanvas&)>& job);

// The printouts as forms call them: the print dialog asks where to, then the lines or
// the dataset are printed. False when the user cancelled, when there was nothing to print
// or when printing failed (the user has then seen a message).
bool PrintLines(const QStringList& lines, const QString& title);
bool PrintDataSet(db::Table& table, const QString& title, const QList<PrintColumn>& columns = {});

} // namespace vnt::print
