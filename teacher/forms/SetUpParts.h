#pragma once

#include <QList>
#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace vnt::teacher {

// What the settings hub "Instellingen Vennolt" and its dialogs share.

// The files they write: vnt.ini of the program folder, mail.ini of the central tool's.
QString SettingsIniFile();
QString MailIniFile();

// A wrapped explanation.
QLabel* SettingsNote(const QString& text, QWidget* parent);
// The large title at the top of the hub and of "Plaatje bij diploma".
QLabel* SettingsTitle(const QString& text, QWidget* parent);
// "&Help": the manual, opened by the desktop.
QPushButton* SettingsHelpButton(QWidget* parent);
// OK, "&Annuleren" and "&Help" at the bottom right; extra buttons go after them.
QHBoxLayout* SettingsButtonRow(QDialog* dialog, QPushButton** ok, QList<QPushButton*> extra = {});

// A message box with OK.
void SettingsInfo(const QString& text);
void SettingsError(const QString& text);

} // namespace vnt::teacher
