#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vnt::print {

// "Tekst bewerken": a small modal text editor. The caller fills Memo, shows the form and
// reads Memo back after OK. "Afdrukken" prints the text with the caption as its title.
class TEdTextForm : public QDialog {
    Q_OBJECT
public:
    explicit TEdTextForm(QWidget* owner = nullptr);

    void PrintButtonClick();

    QPlainTextEdit* Memo = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* PrintBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vnt::print
