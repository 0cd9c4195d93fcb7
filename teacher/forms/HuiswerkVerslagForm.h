#pragma once

#include "common/homework/presentation/StickReport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace vnt::teacher {

// "Verslag huiswerk usb-stick": the pupil record of a stick brought back, with how far the
// pupil came at home; "Resultaten" shows what the home program wrote down.
class THuiswerkVerslagForm : public QDialog {
    Q_OBJECT
public:
    THuiswerkVerslagForm(const QString& mount, const homework::THuiswerkRec& rec,
                         const QDateTime& written, QWidget* parent = nullptr);

    void btResultatenClick();

    QLabel* lbNaam = nullptr;
    QLabel* lbDatum = nullptr;
    QLabel* lbVooruitgang = nullptr;
    QLabel* lbMapNaam = nullptr;
    QLabel* lbAantaloef = nullptr;
    QLabel* lbAantalSom = nullptr;
    QLabel* lbMaxDenktijd = nullptr;
    QLabel* lbHerkansing = nullptr;
    QLabel* lbNorm7 = nullptr;
    QPushButton* btResultaten = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

    // Shows a window modally; tests look at it instead.
    std::function<void(QDialog&)> showModal;

private:
    QString mount_;
    homework::THuiswerkRec rec_;
};

// The dashboard's "BekijkResultatenHuiswerkDisk": asks the drive, keeps it as LastDrive
// and shows the report of the stick, or tells why it cannot. askDrive replaces the drive
// dialog in tests.
void ShowHomeDiskReport(QWidget* parent, const std::function<bool(QString& drive)>& askDrive = {},
                        const std::function<void(QDialog&)>& showModal = {});

} // namespace vnt::teacher
