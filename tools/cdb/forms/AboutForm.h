#pragma once

#include <QDialog>

class QLabel;

namespace vnt::cdb {

// "Informatie": the tool's name and version.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    QString versionText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lbVersion = nullptr;
};

} // namespace vnt::cdb
