#pragma once

#include <QWidget>

class QLabel;

namespace vnt::sheets {

// The page of "Oefenbladen" for an exercise that has no sheet: a line that says so.
class NoSheetPage final : public QWidget {
public:
    explicit NoSheetPage(const QString& caption);

    // The line within the narrow form, whose pages are inner wide.
    void fitNarrow(bool narrow, int inner);

    QLabel* Label7 = nullptr;
};

} // namespace vnt::sheets
