#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

class QProgressBar;

namespace vnt {
class TWordBankCell;
}

namespace vnt::lists {

// The thinking-time bar of a timed list game (pnThinkingTime with its bar pb) and the
// "Tijd" cell beside it (btShowTimer). The cell stays disabled unless the game lets the
// pupil switch the bar; its click then calls the given handler.
class ThinkingTimePanel final : public QObject {
    Q_OBJECT
public:
    ThinkingTimePanel(QWidget* form, const QRect& bar, const QRect& timerCell);

    void setProgress(int percent);
    void setVisible(bool visible);
    bool isVisible() const;
    void setTimerCellEnabled(bool enabled);
    void onTimerCellClicked(std::function<void()> handler);

    QWidget* panel() const { return panel_; }
    QProgressBar* bar() const { return bar_; }
    TWordBankCell* timerCell() const { return timerCell_; }

private:
    QWidget* panel_ = nullptr;
    QProgressBar* bar_ = nullptr;
    TWordBankCell* timerCell_ = nullptr;
};

} // namespace vnt::lists
