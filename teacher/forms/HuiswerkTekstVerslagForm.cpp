/*
 * Shows the given result lines in a list with an OK button; the caller reads the lines and runs
 * the dialog.
 */
#include "teacher/forms/HuiswerkTekstVerslagForm.h"

#include "common/homework/forms/WorkReportList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

THuiswerkTekstVerslagForm::THuiswerkTekstVerslagForm(const QStringList& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("HuiswerkTekstVerslagForm"));
    setWindowTitle(QStringLiteral("Resultaten huiswerk usb-stick"));
    lbResults = new homework::WorkReportList(this);
    lbResults->setLines(lines);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    // The default button answers to Enter, so the keyboard closes the report too.
    btOK->setDefault(true);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOK);
    auto* layout = new QVBoxLayout(this);
    // The stretch factor gives the list the extra height when the window grows; the button row
    // keeps its own.
    layout->addWidget(lbResults, 1);
    layout->addLayout(buttons);
    resize(520, 460);
}

} // namespace vnt::teacher
