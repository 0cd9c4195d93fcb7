/*
 * Builds a small read-only window that lists one turn's mistakes as plain text, under the name of
 * the exercise they belong to.
 */
#include "pupil/forms/ErrorForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/core/Colors.h"
#include "pupil/presentation/ProgressView.h"
#include "pupil/presentation/PupilTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::pupil {

TErrorForm::TErrorForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kErrorFormCaption);
    resize(420, 380);
    Label1 = new QLabel(kErrorFormLabel, this);
    Label1->setFont(FormFont(15, true));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFont(DesignFont("Verdana", 16));
    btOk = new QPushButton(kOkButtonText, this);
    // As the default button it also answers the Enter key.
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    // The stretch of 1 gives the list the extra height when the window grows.
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
}

// Each call replaces the whole text, so nothing of an earlier turn stays in the list.
void TErrorForm::showTurn(const TurnMistakes& turn) {
    QStringList lines{turn.exerciseName};
    lines << MistakeLines(turn.report, turn.afgebroken);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace vnt::pupil
