#pragma once

#include "teacher/presentation/PupilSettingsModel.h"

#include <QDialog>

class QLineEdit;

namespace vnt::teacher {

// "Instellingen toetsstand": the test settings, typed on a copy; only OK keeps them.
class TToetsSetUpForm : public QDialog {
    Q_OBJECT
public:
    TToetsSetUpForm(const TestSettings& settings, QWidget* parent);
    // What the teacher typed; empty fields read as 0 and are refused by the range check.
    TestSettings settings() const;

    QLineEdit* edPerc = nullptr;
    QLineEdit* edMax = nullptr;
    QLineEdit* edTime = nullptr;
    QLineEdit* edSkip = nullptr;
};

} // namespace vnt::teacher
