#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vnt::pupil {

struct TurnMistakes;

// "Foutenoverzicht": the sums the child answered wrongly in one turn.
class TErrorForm : public QDialog {
    Q_OBJECT
public:
    explicit TErrorForm(QWidget* parent = nullptr);

    // The turn's exercise, then its mistakes.
    void showTurn(const TurnMistakes& turn);

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btOk = nullptr;
};

} // namespace vnt::pupil
