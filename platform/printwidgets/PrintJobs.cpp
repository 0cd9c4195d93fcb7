/*
 * Takes printouts from the print dialog to the drawing. RunPrintJob asks for a target, hands it to
 * the job and shows print and database errors as a message. PrintLines and PrintDataSet first
 * check that there is something to print, so the dialog does not appear for nothing.
 */
#include "platform/printwidgets/PrintJobs.h"

#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/FieldText.h"
#include "platform/print/PrintError.h"
#include "platform/printwidgets/PrintDialog.h"

#include <QGuiApplication>

namespace vnt::print {

TableRows::TableRows(db::Table& table, const QList<PrintColumn>& columns)
    : table_(table), columns_(columns) {
    // No columns given means all fields, and an empty label becomes the field name. types_ gets
    // one entry per column in the same order, which text relies on.
    if (columns_.isEmpty())
        for (const QString& name : table.fieldNames())
            columns_.append({name, name});
    for (PrintColumn& column : columns_) {
        if (column.label.isEmpty())
            column.label = column.field;
        types_.append(static_cast<int>(table.fieldByName(column.field).type()));
    }
}

QStringList TableRows::labels() const {
    QStringList labels;
    for (const PrintColumn& column : columns_)
        labels.append(column.label);
    return labels;
}

int TableRows::rowCount() const {
    return table_.recordCount();
}

QString TableRows::text(int row, int column) const {
    return db::fieldDisplayText(static_cast<db::FieldType>(types_[column]),
                                table_.valueAt(row, columns_[column].field));
}

// False means cancelled as well as failed, but only a failure shows a message. By then the target
// is already destroyed, since it lives inside the try block. Other exceptions go on to the caller.
bool RunPrintJob(const QString& documentTitle, const std::function<void(PrintCanvas&)>& job) {
    try {
        std::unique_ptr<PrintCanvas> target = printDialog().choose(documentTitle);
        if (!target)
            return false;
        job(*target);
        return true;
    } catch (const PrintError& error) {
        messageDlg(error.message(), MessageKind::Error, Button::Ok);
    } catch (const db::DbError& error) {
        messageDlg(error.message(), MessageKind::Error, Button::Ok);
    }
    return false;
}

bool PrintLines(const QStringList& lines, const QString& title) {
    if (lines.isEmpty())
        return false;
    return RunPrintJob(title, [&](PrintCanvas& target) {
        TPrintText printer(target);
        printer.PrintLines(lines, title);
    });
}

bool PrintDataSet(db::Table& table, const QString& title, const QList<PrintColumn>& columns) {
    if (table.recordCount() == 0)
        return false;
    const TableRows rows(table, columns);
    return RunPrintJob(title,
                       [&](PrintCanvas& target) { print::PrintDataSet(target, rows, title); });
}

} // namespace vnt::print
