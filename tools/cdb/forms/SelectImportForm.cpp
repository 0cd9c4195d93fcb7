#include "tools/cdb/forms/SelectImportForm.h"

#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "tools/cdb/core/CdbOptions.h"
#include "tools/cdb/core/CentralTables.h"
#include "tools/cdb/core/EdexImport.h"
#include "tools/cdb/forms/EdexImportForm.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vnt::cdb {

const QString TSelectImportForm::kOldVersionUnavailableText = QStringLiteral(
    "Het overnemen van de groepen en leerlingen van Vennolt 1.2.x is in deze versie niet "
    "mogelijk: de gegevens van die versie kunnen hier niet worden gelezen. U kunt de "
    "leerlingen wel via edex-bestanden importeren.");

QString TSelectImportForm::introductionHtml() {
    return QStringLiteral(
        "U kunt op twee manieren leerlingen importeren. Als u nog geen leerlingen heeft "
        "ingevoerd en u heeft ook versie 1.2.x van Vennolt, dan kunt u de <br><a "
        "href=\"OvernemenVanOudeVersie\">groepen en leerlingen van Vennolt 1.2.x overnemen</a>. "
        "Vennolt neemt dan ook de niveauinstellingen van Vennolt over. <br><br>De "
        "leerlinggegevens kunnen niet van Scintor 1.x of Scintor 2.x worden overgenomen.<br><br>"
        "De leerlingen kunnen ook via zogenaamde <a href=\"ImporteerViaEdex\">edex-bestanden</a> "
        "worden geïmporteerd. Dan worden alleen de namen van de groepen en de leerlingen "
        "geïmporteerd. De meeste schooladministratiepakketten kunnen edex-bestanden aanmaken. De "
        "latere versies van Vennolt, Scintor, Pellonis en Dralvenik kunnen ook edex-bestanden "
        "aanmaken (zie Instellingen &gt; Groepen).");
}

TSelectImportForm::TSelectImportForm(CentralTables& tables, TZAXOCFG& cfg, QWidget* parent)
    : QDialog(parent), tables_(tables), cfg_(cfg) {
    setWindowTitle(QStringLiteral("Importeren leerlingen"));
    setFixedSize(480, 300);
    runEdexDialog_ = [](TEdexImportForm& form) { return form.exec() == QDialog::Accepted; };

    htmResults = new QLabel(introductionHtml(), this);
    htmResults->setWordWrap(true);
    htmResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    htmResults->setTextFormat(Qt::RichText);
    htmResults->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    htmResults->setGeometry(16, 16, 448, 220);
    connect(htmResults, &QLabel::linkActivated, this, &TSelectImportForm::anchorClicked);

    pb = new QProgressBar(this);
    pb->setGeometry(16, 236, 448, 16);
    pb->hide();

    btCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    btCancel->setGeometry(374, 260, 90, 28);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    btOk = new QPushButton(QStringLiteral("Annuleren"), this);
    btOk->setGeometry(374, 260, 90, 28);
    btOk->hide();
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TSelectImportForm::anchorClicked(const QString& anchor) {
    if (anchor == QLatin1String("ImporteerViaEdex"))
        ImportFromEdex();
    else if (anchor == QLatin1String("OvernemenVanOudeVersie"))
        ImportFromOldVersion();
}

void TSelectImportForm::ImportFromOldVersion() {
    messageDlg(kOldVersionUnavailableText, MessageKind::Information, Button::Ok);
}

void TSelectImportForm::ImportFromEdex() {
    TEdexImportForm form(cfg_.EdexPath, this);
    if (!runEdexDialog_(form) || form.edex().groupNames().isEmpty() ||
        form.selectedGroup().isEmpty())
        return;
    importGroup(form.edex(), form.selectedGroup());
}

void TSelectImportForm::importGroup(const EdexExport& edex, const QString& groupName) {
    const QList<EdexPupil> pupils = edex.pupilsOf(groupName);
    const QString question = QStringLiteral("U wilt %1 leerlingen importeren in de groep \"%2\"?")
                                 .arg(pupils.size())
                                 .arg(groupName);
    if (messageDlg(question, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return;
    cfg_.EdexPath = edex.folder() + QLatin1Char('/');
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const EdexImportResult result = ImportEdexGroup(tables_.database(), groupName, pupils);
        QApplication::restoreOverrideCursor();
        QString text = QStringLiteral("Er zijn %1 leerlingen geïmporteerd in de groep \"%2\".")
                           .arg(result.imported)
                           .arg(groupName);
        const QStringList notes = edex.reportFor(groupName);
        if (!notes.isEmpty())
            text += QStringLiteral("\n\n") + notes.join(QLatin1Char('\n'));
        messageDlg(text, MessageKind::Information, Button::Ok);
    } catch (const db::DbError& error) {
        QApplication::restoreOverrideCursor();
        messageDlg(QStringLiteral("De import is niet gelukt; er is niets ingelezen.\n") +
                       error.message(),
                   MessageKind::Error, Button::Ok);
    }
    btCancel->hide();
    btOk->show();
}

} // namespace vnt::cdb
