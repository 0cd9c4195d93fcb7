#pragma once

#include "platform/print/PrintText.h"

#include <QStringList>

namespace vnt::print {

// The rows a table printout reads: the column titles and each row's texts as the user
// sees them. A dataset adapter supplies them without moving its cursor.
class TPrintRows {
public:
    virtual ~TPrintRows() = default;
    virtual QStringList labels() const = 0;
    virtual int rowCount() const = 0;
    virtual QString text(int row, int column) const = 0;
};

// Prints rows as a table: a bold underlined title, an underlined header, and columns as
// wide as their widest text with a gap of one "w" between them. Tab characters separate
// the columns of a line; brace codes are plain text here.
class TDBPrintTable : public TPrintText {
public:
    using TPrintText::TPrintText;

    // Nothing for rows without records or without columns.
    void PrintTable(const TPrintRows& rows, const QString& title,
                    const QString& documentTitle = {});
    void WriteText(QStringView text) override;
};

// A table printer on the canvas that prints the rows once.
void PrintDataSet(PrintCanvas& canvas, const TPrintRows& rows, const QString& title,
                  const QString& documentTitle = {});

} // namespace vnt::print
