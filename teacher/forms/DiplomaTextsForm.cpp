/*
 * Lets the user edit the school texts and the lines of several diplomas through one set of edit
 * fields. The values are loaded into values_, which serves as the working copy, and shown_
 * remembers which diploma the fields belong to. Choosing another diploma first stores the fields
 * under the old index and then fills them from the new one. OK stores the visible diploma as well
 * and writes everything to the ini file; cancelling leaves that file untouched.
 */
#include "teacher/forms/DiplomaTextsForm.h"

#include "foundation/DiplomaTexts.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/Shell.h"
#include "teacher/presentation/DashboardLinks.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

QString vntIni() {
    return MainDir() + QStringLiteral("/vnt.ini");
}

QLineEdit* addEdit(QFormLayout* form, const QString& label, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMinimumWidth(460);
    auto* caption = new QLabel(label, parent);
    // The buddy makes the & shortcut in the caption move the focus to this edit field.
    caption->setBuddy(edit);
    form->addRow(caption, edit);
    return edit;
}

} // namespace

TDiplomaTextsForm::TDiplomaTextsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kDiplomaTextsCaption);
    auto* layout = new QVBoxLayout(this);

    auto* school = new QGroupBox(QStringLiteral("School"), this);
    auto* schoolForm = new QFormLayout(school);
    edSchool = addEdit(schoolForm, QStringLiteral("Naam van de &school:"), this);
    edSignatureTeacher = addEdit(schoolForm, QStringLiteral("Handtekening &leerkracht:"), this);
    edSignatureHead = addEdit(schoolForm, QStringLiteral("Handtekening &directeur:"), this);
    layout->addWidget(school);

    auto* diploma = new QGroupBox(QStringLiteral("Diploma"), this);
    auto* diplomaForm = new QFormLayout(diploma);
    cbDiploma = new QComboBox(this);
    // The position in this list is also the index into values_.diplomas, so both must keep the
    // same order.
    for (const diplomas::DiplomaSection& section : diplomas::DiplomaSections())
        cbDiploma->addItem(section.caption);
    auto* which = new QLabel(QStringLiteral("&Diploma:"), this);
    which->setBuddy(cbDiploma);
    diplomaForm->addRow(which, cbDiploma);
    edAanhef = addEdit(diplomaForm, QStringLiteral("&Aanhef:"), this);
    edUitleg1 = addEdit(diplomaForm, QStringLiteral("Uitleg &1:"), this);
    edUitleg2 = addEdit(diplomaForm, QStringLiteral("Uitleg &2:"), this);
    layout->addWidget(diploma);

    auto* note = new QLabel(kDiplomaTextsPlaceholders, this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &TDiplomaTextsForm::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { openWithDesktop(ManualFile(MainDir())); });

    values_ = LoadDiplomaTexts(vntIni());
    edSchool->setText(values_.school);
    edSignatureTeacher->setText(values_.signatureTeacher);
    edSignatureHead->setText(values_.signatureHead);
    showDiploma(0);
    // Connected after the first showDiploma call: filling the combo box already made entry 0
    // current, at a moment when the edit fields did not exist yet.
    connect(cbDiploma, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The combo box has already moved on, so only shown_ still tells whose text is in the
        // fields. Going from 0 to 2 stores the fields under 0, then loads 2; the other order would
        // lose the edits.
        keepDiploma(shown_);
        showDiploma(index);
    });
}

// Copies the fields back into the working copy. An index outside the list, such as the initial -1
// of shown_, is ignored.
void TDiplomaTextsForm::keepDiploma(int index) {
    if (index < 0 || index >= values_.diplomas.size())
        return;
    values_.diplomas[index] = {edAanhef->text(), edUitleg1->text(), edUitleg2->text()};
}

void TDiplomaTextsForm::showDiploma(int index) {
    shown_ = index;
    // An index outside the list yields empty lines here, which clears the fields.
    const DiplomaLines lines = values_.diplomas.value(index);
    edAanhef->setText(lines.aanhef);
    edUitleg1->setText(lines.uitleg1);
    edUitleg2->setText(lines.uitleg2);
}

void TDiplomaTextsForm::okClicked() {
    // The diploma on screen has its latest edits only in the fields, so they are collected before
    // saving.
    keepDiploma(shown_);
    values_.school = edSchool->text().trimmed();
    values_.signatureTeacher = edSignatureTeacher->text().trimmed();
    values_.signatureHead = edSignatureHead->text().trimmed();
    if (!SaveDiplomaTexts(vntIni(), values_)) {
        prompter().message({QStringLiteral("Ik kan %1 niet bewaren.").arg(vntIni()),
                            {},
                            MessageKind::Error,
                            Button::Ok});
        // Leaves the dialog open with everything typed still in it, so that the user can try again
        // or cancel.
        return;
    }
    accept();
}

} // namespace vnt::teacher
