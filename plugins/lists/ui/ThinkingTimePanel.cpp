/*
 * Creates a progress bar in a panel and a clickable cell on the given form, and passes progress,
 * visibility and clicks between them and the caller. Both start inactive: the panel hidden, the
 * cell disabled.
 */
#include "plugins/lists/ui/ThinkingTimePanel.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListStyles.h"

#include <QProgressBar>

namespace vnt::lists {

ThinkingTimePanel::ThinkingTimePanel(QWidget* form, const QRect& bar, const QRect& timerCell)
    : QObject(form) {
    panel_ = new QWidget(form);
    panel_->setObjectName(QStringLiteral("pnThinkingTime"));
    panel_->setGeometry(bar);
    bar_ = new QProgressBar(panel_);
    bar_->setObjectName(QStringLiteral("pb"));
    bar_->setGeometry(0, 0, bar.width(), bar.height());
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    panel_->hide();

    const CellSpec cell[] = {{"btShowTimer", timerCell, &liststyle::Button, 0, "Tijd"}};
    timerCell_ = CellSheet(form, cell)["btShowTimer"];
    timerCell_->setEnabled(false);
}

// QProgressBar ignores a value outside 0 to 100.
void ThinkingTimePanel::setProgress(int percent) {
    bar_->setValue(percent);
}

void ThinkingTimePanel::setVisible(bool visible) {
    panel_->setVisible(visible);
}

bool ThinkingTimePanel::isVisible() const {
    // Asks for the panel's own hidden flag, because QWidget::isVisible is also false while the
    // form itself is not yet shown.
    return !panel_->isHidden();
}

void ThinkingTimePanel::setTimerCellEnabled(bool enabled) {
    timerCell_->setEnabled(enabled);
}

void ThinkingTimePanel::onTimerCellClicked(std::function<void()> handler) {
    // Replaces an earlier handler; an empty one makes the click do nothing.
    timerCell_->OnClick = [handler = std::move(handler)](TWordBankCell*) {
        if (handler)
            handler();
    };
}

} // namespace vnt::lists
