#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;

namespace vnt::homework {
class WorkReportList;
} // namespace vnt::homework

namespace vnt::teacher {

// "Resultaten huiswerk usb-stick": the lines of results.txt as a work report.
class THuiswerkTekstVerslagForm : public QDialog {
    Q_OBJECT
public:
    explicit THuiswerkTekstVerslagForm(const QStringList& lines, QWidget* parent = nullptr);

    homework::WorkReportList* lbResults = nullptr;
    QPushButton* btOK = nullptr;
};

} // namespace vnt::teacher
