#pragma once

#include "common/homework/presentation/StickWriter.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vnt::homework {

// The window that shows how far writing a stick has come; it lives only while the stick is
// written, and each step repaints it at once.
class TWritingHuiswerkdiskForm : public QDialog, public StickProgress {
    Q_OBJECT
public:
    explicit TWritingHuiswerkdiskForm(QWidget* parent = nullptr);

    void ShowActivity(const QString& text);
    void ShowProgress(int position);
    void showActivity(const QString& text) override { ShowActivity(text); }
    void showProgress(int position) override { ShowProgress(position); }

    QLabel* lbActivity = nullptr;
    QProgressBar* pbGauge = nullptr;
    QLabel* lbNote = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vnt::homework
