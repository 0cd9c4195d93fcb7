#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vnt::pupil {

class TMainFormVNTNETPupil;
struct DiplomaTexts;

// What the menu windows ask outside the program; tests put their own answers in.
struct MenuFormHooks {
    // The drive of the homework stick: true with drive set to its mount folder, false on
    // Cancel. Empty: the pupil program's drive dialog.
    std::function<bool(QString& drive, QWidget* parent)> askStickDrive;
    // Prints a diploma on the worksheet form's diploma page; true when it was printed.
    // Empty: the worksheet form with its printer dialog.
    std::function<bool(const DiplomaTexts& texts, QWidget* owner)> printDiploma;
    // Shows the worksheet form on the hand-over file with the footer name; true when it
    // printed. Empty: the worksheet form.
    std::function<bool(const QString& sheetFile, const QString& footerName, QWidget* owner)>
        showWorksheet;
};

// The diploma page of the worksheet form filled with the texts and printed after the
// printer dialog; true when the page was printed.
bool PrintDiplomaOnSheetsForm(const DiplomaTexts& texts, QWidget* owner);

// Gives the start screen's optional cells their windows: the progress view, the homework
// stick, and the others as they come.
void InstallMenuForms(TMainFormVNTNETPupil& form, MenuFormHooks hooks = {});

} // namespace vnt::pupil
