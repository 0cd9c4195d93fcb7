/*
 * Builds a dialog with a text field above a row of buttons. OK and Annuleren close it with accept
 * and reject; Afdrukken sends the present text to the free function PrintLines and leaves the
 * dialog open.
 */
#include "platform/printwidgets/EdTextForm.h"

#include "platform/printwidgets/PrintJobs.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::print {

TEdTextForm::TEdTextForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Tekst bewerken"));
    resize(480, 360);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"), this);
    PrintBtn = new QPushButton(QStringLiteral("Afdrukken"), this);
    // Push buttons in a dialog are auto-default: with the focus on one, Enter would press it. With
    // this switched off, OK stays the default.
    PrintBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrintBtn, &QPushButton::clicked, this, &TEdTextForm::PrintButtonClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo);
    layout->addLayout(buttons);
}

void TEdTextForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Memo->setFocus();
}

void TEdTextForm::PrintButtonClick() {
    // The memo's lines, one printed line each; an empty memo prints nothing.
    const QString text = Memo->toPlainText();
    // Splitting an empty text gives a list with one empty line, which PrintLines would not take
    // for empty, hence the test.
    PrintLines(text.isEmpty() ? QStringList() : text.split(u'\n'), windowTitle());
}

} // namespace vnt::print
