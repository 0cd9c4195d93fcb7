/*
 * Builds the small pieces the settings dialogs have in common: ini paths, labels, the help button,
 * the bottom button row and one-button messages. Widgets are created with the caller's parent or
 * dialog, which owns them through Qt's parent rule. The button row handles cancelling and help
 * itself but hands OK back to the caller.
 */
#include "teacher/forms/SetUpParts.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/Shell.h"
#include "platform/ui/TitleFont.h"
#include "teacher/presentation/DashboardLinks.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vnt::teacher {

QString SettingsIniFile() {
    return MainDir() + QStringLiteral("/vnt.ini");
}

QString MailIniFile() {
    return CentralToolFile(MainDir(), QStringLiteral("mail.ini"));
}

QLabel* SettingsNote(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* SettingsTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(TitleFont(label->font(), TitleSize::times(1.6)));
    return label;
}

QPushButton* SettingsHelpButton(QWidget* parent) {
    auto* help = new QPushButton(QStringLiteral("&Help"), parent);
    // The parent is the context object, so the connection ends with it. The manual's path is
    // worked out at each click, not when the button is made.
    QObject::connect(help, &QPushButton::clicked, parent,
                     [] { openWithDesktop(ManualFile(MainDir())); });
    return help;
}

// The ok argument must point to a valid pointer, as it is written at once. OK is left unconnected:
// the caller decides what has to succeed before the dialog closes.
QHBoxLayout* SettingsButtonRow(QDialog* dialog, QPushButton** ok, QList<QPushButton*> extra) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    *ok = new QPushButton(QStringLiteral("OK"), dialog);
    (*ok)->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Annuleren"), dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(*ok);
    row->addWidget(cancel);
    row->addWidget(SettingsHelpButton(dialog));
    for (QPushButton* button : extra)
        row->addWidget(button);
    return row;
}

void SettingsInfo(const QString& text) {
    prompter().message({text, {}, MessageKind::Information, Button::Ok});
}

void SettingsError(const QString& text) {
    prompter().message({text, {}, MessageKind::Error, Button::Ok});
}

} // namespace vnt::teacher
