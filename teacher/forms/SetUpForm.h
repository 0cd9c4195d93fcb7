#pragma once

#include <QDialog>

namespace vnt::teacher {

// "Instellingen Vennolt": the hub from which the teacher reaches the mail account, the
// diploma picture, the diploma texts and the report options.
class TSetUpForm : public QDialog {
    Q_OBJECT
public:
    explicit TSetUpForm(QWidget* parent = nullptr);
};

} // namespace vnt::teacher
