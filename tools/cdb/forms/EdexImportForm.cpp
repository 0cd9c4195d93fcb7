/*
 * Lets the user pick a file, loads the folder it lies in into edex_, and shows the groups, the
 * pupils of the current group and the report. Data flows one way: loadFolder fills edex_ and the
 * group list, a change of the current row calls showPupils, and that refills the pupil list from
 * edex_. The dialog itself stores nothing; its buttons close it with accept or reject, and the
 * caller can read edex() and selectedGroup() afterwards.
 */
#include "tools/cdb/forms/EdexImportForm.h"

#include "platform/core/Folders.h"

#include "platform/core/Prompter.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vnt::cdb {

TEdexImportForm::TEdexImportForm(const QString& startFolder, QWidget* parent)
    : QDialog(parent), startFolder_(startFolder) {
    setWindowTitle(QStringLiteral("Importeren edexbestand"));
    setFixedSize(580, 440);

    auto* btSearch = new QPushButton(QStringLiteral("&Open edex..."), this);
    btSearch->setToolTip(QStringLiteral("Selecteer een nieuw edex-bestand"));
    btSearch->setGeometry(10, 10, 130, 28);
    connect(btSearch, &QPushButton::clicked, this, &TEdexImportForm::btSearchClick);

    auto* groupsLabel = new QLabel(QStringLiteral("&Groepen:"), this);
    groupsLabel->setGeometry(10, 48, 200, 20);
    PupilMapsLB = new QListWidget(this);
    PupilMapsLB->setGeometry(10, 70, 200, 220);
    PupilMapsLB->setSelectionMode(QAbstractItemView::SingleSelection);
    groupsLabel->setBuddy(PupilMapsLB);
    // Can be connected before PupilsLB exists, because the group list is still empty and its
    // current row cannot change until loadFolder adds groups.
    connect(PupilMapsLB, &QListWidget::currentRowChanged, this, [this] { showPupils(); });

    auto* pupilsLabel = new QLabel(QStringLiteral("&Leerlingen:"), this);
    pupilsLabel->setGeometry(220, 48, 200, 20);
    PupilsLB = new QListWidget(this);
    PupilsLB->setGeometry(220, 70, 350, 220);
    // Room above and below each name, so accents on capitals ("Ömer") are not cut off.
    for (QListWidget* list : {PupilMapsLB, PupilsLB})
        list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 2px 0px; }"));
    pupilsLabel->setBuddy(PupilsLB);

    auto* reportLabel = new QLabel(QStringLiteral("Meldingen:"), this);
    reportLabel->setGeometry(10, 298, 200, 20);
    memReport = new QPlainTextEdit(this);
    memReport->setReadOnly(true);
    memReport->setGeometry(10, 320, 560, 72);

    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    help->setGeometry(10, 402, 90, 28);
    connect(help, &QPushButton::clicked, this, [] {
        messageDlg(QStringLiteral("De help van de centrale database is niet geïnstalleerd."),
                   MessageKind::Information, Button::Ok);
    });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(380, 402, 90, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cancel->setGeometry(480, 402, 90, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TEdexImportForm::btSearchClick() {
    FileRequest request;
    request.mode = FileRequest::Open;
    request.caption = QStringLiteral("Open edex");
    request.directory = StartFolderFor(QStringLiteral("edex"), startFolder_);
    request.filter = QStringLiteral("Tekstbestanden (*.txt)");
    const QString file = prompter().chooseFile(request);
    RememberFolderFor(QStringLiteral("edex"), file);
    // An empty name means that nothing was chosen, and the lists stay as they were. Of a chosen
    // file only the folder counts.
    if (!file.isEmpty())
        loadFolder(QFileInfo(file).absolutePath());
}

void TEdexImportForm::loadFolder(const QString& folder) {
    // Clearing the groups can itself change the current row and so refill PupilsLB from the export
    // loaded before; that is why PupilsLB is cleared second.
    PupilMapsLB->clear();
    PupilsLB->clear();
    const QStringList failures = edex_.load(folder);
    // Each failure gets its own message, but none ends the loading: whatever edex_ holds is still
    // shown.
    for (const QString& failure : failures)
        messageDlg(failure, MessageKind::Error, Button::Ok);
    memReport->setPlainText(edex_.report().join(QLatin1Char('\n')));
    PupilMapsLB->addItems(edex_.groupNames());
    // Selecting the first row runs showPupils through currentRowChanged. Without groups the pupil
    // list stays empty.
    if (PupilMapsLB->count() > 0)
        PupilMapsLB->setCurrentRow(0);
}

bool TEdexImportForm::selectGroup(const QString& name) {
    // Case counts: "3a" does not find "3A". When nothing matches the selection is left alone; with
    // double names the first row wins.
    const auto found = PupilMapsLB->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    PupilMapsLB->setCurrentItem(found.first());
    return true;
}

QString TEdexImportForm::selectedGroup() const {
    // No row is current before a folder with groups is loaded, hence the empty name.
    const QListWidgetItem* item = PupilMapsLB->currentItem();
    return item ? item->text() : QString();
}

QStringList TEdexImportForm::shownGroups() const {
    QStringList names;
    for (int i = 0; i < PupilMapsLB->count(); ++i)
        names << PupilMapsLB->item(i)->text();
    return names;
}

QStringList TEdexImportForm::shownPupils() const {
    QStringList names;
    for (int i = 0; i < PupilsLB->count(); ++i)
        names << PupilsLB->item(i)->text();
    return names;
}

QString TEdexImportForm::shownReport() const {
    return memReport->toPlainText();
}

void TEdexImportForm::showPupils() {
    // With repainting off, a long group is drawn once at the end rather than row by row.
    PupilsLB->setUpdatesEnabled(false);
    PupilsLB->clear();
    for (const EdexPupil& pupil : edex_.pupilsOf(selectedGroup()))
        PupilsLB->addItem(pupil.shownName());
    PupilsLB->setUpdatesEnabled(true);
}

} // namespace vnt::cdb
