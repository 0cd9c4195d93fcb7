/*
 * Builds a small fixed-size window with a title, a waiting text and the caller's prompt below each
 * other, and places it in the middle of its screen.
 */
#include "pupil/forms/SplashPPForm.h"

#include "engine/cell/CellSheet.h"
#include "pupil/presentation/PupilTexts.h"

#include <QScreen>
#include <QVBoxLayout>

namespace vnt::pupil {

TSplashPPForm::TSplashPPForm(const QString& prompt, QWidget* parent)
    // A plain window, not one that stays on top: the exercise opens over it while it waits.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashPPForm"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background: #FFFFB0; border: 1px solid #69A000;"));
    setFixedSize(320, 150);

    auto* layout = new QVBoxLayout(this);
    lbTitle = new QLabel(kWaitTitle, this);
    lbTitle->setFont(FormFont(26, true));
    lbWait = new QLabel(kWaitText, this);
    lbPrompt = new QLabel(prompt, this);
    lbWait->setFont(FormFont(17));
    lbPrompt->setFont(FormFont(17));
    for (QLabel* label : {lbTitle, lbWait, lbPrompt}) {
        label->setAlignment(Qt::AlignCenter);
        // The window's style sheet has no selector and so reaches its children too; without this
        // each label would get a border of its own.
        label->setStyleSheet(QStringLiteral("border: none;"));
        layout->addWidget(label);
    }
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace vnt::pupil
