/*
 * Shows the progress of writing a stick and stays up until its owner takes it away. Each progress
 * call sets its widget and then handles the waiting events, without which the window would not
 * redraw until control got back to the event loop.
 */
#include "common/homework/forms/WritingHuiswerkdiskForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vnt::homework {

TWritingHuiswerkdiskForm::TWritingHuiswerkdiskForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WritingHuiswerkdiskForm"));
    setWindowTitle(QStringLiteral("Aanmaken huiswerk usb-stick"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // The steps let the screen repaint; nothing else may be clicked meanwhile.
    setWindowModality(Qt::ApplicationModal);
    lbActivity = new QLabel(QStringLiteral("Ik schrijf de gegevens."), this);
    pbGauge = new QProgressBar(this);
    pbGauge->setRange(0, 100);
    pbGauge->setValue(0);
    lbNote = new QLabel(QStringLiteral("De eerste keer duurt het kopiëren altijd wat langer, "
                                       "omdat dan ook nog het oefenprogramma gekopieerd moet "
                                       "worden."),
                        this);
    lbNote->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbActivity);
    layout->addWidget(pbGauge);
    layout->addWidget(lbNote);
    setFixedWidth(420);
}

void TWritingHuiswerkdiskForm::ShowActivity(const QString& text) {
    lbActivity->setText(text);
    // Timers and queued calls can also run in here, so a caller must be in a consistent state
    // before reporting a step.
    QCoreApplication::processEvents();
}

// The bar ignores a position outside 0 to 100 and keeps its last value.
void TWritingHuiswerkdiskForm::ShowProgress(int position) {
    pbGauge->setValue(position);
    QCoreApplication::processEvents();
}

// The window goes when the writing is done, never halfway.
void TWritingHuiswerkdiskForm::closeEvent(QCloseEvent* event) {
    // This refuses close() from code as well, so the owner has to hide or destroy the window.
    event->ignore();
}

// QDialog answers Escape with reject(), which closeEvent does not stop, so the key is swallowed
// here.
void TWritingHuiswerkdiskForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace vnt::homework
