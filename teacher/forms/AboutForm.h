#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vnt::teacher {

// "Over Vennolt 3": the version, the program's path (a click opens its folder), the
// database on the server, and the maker's and illustrator's addresses.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(const QString& remoteDatabase, QWidget* parent = nullptr);

    QLabel* lbVersion = nullptr;
    QLabel* lbPath = nullptr;
    QLabel* lbDatabase = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vnt::teacher
