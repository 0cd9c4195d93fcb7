/*
 * Moves a height between two values on a repeating timer. toggle() fixes the direction and starts
 * the timer, and each timeout calls step(). open_ changes only at the last step, so until then
 * isOpen() and linkText() still give the old state.
 */
#include "tools/cdb/core/PanelGrowth.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace vnt::cdb {

PanelGrowth::PanelGrowth(int openHeight, int pauseMs, bool open, QObject* parent)
    : QObject(parent), openHeight_(openHeight), height_(open ? openHeight : kClosedHeight),
      open_(open), timer_(makeTimer(this)) {
    timer_->setInterval(pauseMs);
    timer_->setSingleShot(false);
    connect(timer_.get(), &Timer::timeout, this, &PanelGrowth::step);
}

PanelGrowth::~PanelGrowth() = default;

bool PanelGrowth::isMoving() const {
    return timer_->isActive();
}

QString PanelGrowth::linkText() const {
    return open_ ? QStringLiteral("Minder instellingen") : QStringLiteral("Meer instellingen");
}

void PanelGrowth::toggle() {
    if (isMoving())
        return;
    opening_ = !open_;
    stepsDone_ = 0;
    timer_->start();
}

void PanelGrowth::step() {
    ++stepsDone_;
    const int grown = stepsDone_ * kStep;
    height_ = std::max(kClosedHeight, opening_ ? grown : openHeight_ - grown);
    emit heightChanged(height_);
    if (stepsDone_ < openHeight_ / kStep)
        return;
    timer_->stop();
    open_ = opening_;
    // The division rounds down: a height of 155 grows in 15 steps to 150 and gets its last 5
    // pixels here.
    height_ = open_ ? openHeight_ : kClosedHeight;
    emit heightChanged(height_);
    emit finished(open_);
}

} // namespace vnt::cdb
