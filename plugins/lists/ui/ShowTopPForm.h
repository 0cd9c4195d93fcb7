#pragma once

#include <QDialog>

namespace vnt::lists {

// The hardest-sums window: tells the pupil that some sums of this run are still hard.
class TShowTopPForm final : public QDialog {
    Q_OBJECT
public:
    explicit TShowTopPForm(QWidget* parent = nullptr);
};

} // namespace vnt::lists
