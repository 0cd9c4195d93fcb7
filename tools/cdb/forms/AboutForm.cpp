/*
 * Builds a fixed-size dialog whose version label starts empty and is filled in showEvent, so
 * versionText() gives an empty string until the dialog has first been shown.
 */
#include "tools/cdb/forms/AboutForm.h"

#include "platform/ui/TitleFont.h"

#include <QLabel>
#include <QPushButton>

namespace vnt::cdb {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Informatie Zaxo Software Centrale Database"));
    setFixedSize(380, 150);
    auto* name = new QLabel(QStringLiteral("Zaxo Centrale Leerlingendatabase"), this);
    name->setFont(TitleFont(name->font(), TitleSize::points(12)));
    name->setGeometry(16, 16, 350, 28);
    auto* versionLabel = new QLabel(QStringLiteral("Versie:"), this);
    versionLabel->setGeometry(16, 56, 80, 22);
    // Owned by the dialog as its parent, like the other widgets here; kept in a member because
    // showEvent and versionText need it later.
    lbVersion = new QLabel(this);
    lbVersion->setGeometry(100, 56, 200, 22);
    auto* close = new QPushButton(QStringLiteral("&Afsluiten"), this);
    close->setGeometry(270, 108, 96, 28);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QString TAboutForm::versionText() const {
    return lbVersion->text();
}

void TAboutForm::showEvent(QShowEvent* event) {
    lbVersion->setText(QStringLiteral("3.0"));
    QDialog::showEvent(event);
}

} // namespace vnt::cdb
