#pragma once

#include <QWidget>

class QLabel;

namespace vnt::sheets {

// The money page of "Oefenbladen": the level's money sheet is a document of the program
// folder ("geld/<level>.pdf"), shown by its picture ("geld/<level>.bmp") and a note, and
// opened for printing.
class MoneySheetPage final : public QWidget {
public:
    explicit MoneySheetPage(const QString& caption);

    // The picture and the note of the level's sheet.
    void showLevel(int level);
    // Opens the level's document to print it; false (and told) when it is not there or
    // could not be opened.
    bool openDocument(int level);
    // The picture and note within the narrow form, whose pages are inner wide.
    void fitNarrow(bool narrow, int inner);

    QLabel* Image1 = nullptr;
    QLabel* MoneyNote = nullptr;
};

} // namespace vnt::sheets
