/*
 * Adds three flickering laser beams to the glide screen as its danger. A timer runs from
 * construction on and throws the dice at each tick; the throw shows or hides one beam, whatever
 * the session is doing. isDanger() recognises a beam by its cell and does not ask whether it is
 * shown.
 */
#include "plugins/lists/glide/ui/LaserForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/glide/ui/GlidePictures.h"

#include <QLabel>

namespace vnt::lists {

namespace {
constexpr CellSpec kLasers[] = {
    {"Laser2", {808, 180, 35, 341}},
    {"Laser3", {790, 190, 38, 328}},
    {"Laser4", {800, 183, 37, 335}},
};
// This makes 20 throws a second. A throw touches one beam of the three and may repeat the state it
// has, so the flicker is irregular.
constexpr int kFlickerMs = 50;
} // namespace

TExercise38Form::TExercise38Form(QWidget* parent)
    : TGlideForm(GlideGameOf(kLaserScreen), QStringLiteral("TExercise_38Form"),
                 QRect(40, 269, 217, 49), QRect(30, 24, 315, 121),
                 LaserScenePicture(QSize(1010, 695)), parent) {
    // The pupil's name stands on the dark night sky: white, as it is readable there.
    statusLabel()->setStyleSheet(QStringLiteral("color: white"));
    const CellSheet cells(this, kLasers);
    int id = 1;
    for (TWordBankCell* laser : cells.cells()) {
        laser->SetCellID(QString::number(id++));
        laser->SetTransparentBackColor(true);
        laser->SetLineStyle(psClear);
        laser->SetStretchPicture(true);
        laser->SetPicture(LaserBeamPicture(laser->size()));
        laser->setAttribute(Qt::WA_TransparentForMouseEvents);
        lasers_ << laser;
    }
    // FlickerStep() expects this range: each beam then has one throw that shows it and one that
    // hides it.
    dice_.SetRange(1, 6);
    timer_ = makeTimer();
    timer_->setInterval(kFlickerMs);
    connect(timer_.get(), &Timer::timeout, this, [this] { flicker(); });
    timer_->start();
}

TExercise38Form::~TExercise38Form() = default;

void TExercise38Form::flicker() {
    const LaserFlick flick = FlickerStep(dice_.Throw());
    if (TWordBankCell* laser = lasers_.value(flick.laser))
        laser->setVisible(flick.visible);
}

bool TExercise38Form::isDanger(const TWordBankCell& cell) const {
    // The cast only fits the list's element type; the cell is looked up by its address and not
    // changed.
    return lasers_.contains(const_cast<TWordBankCell*>(&cell));
}

} // namespace vnt::lists
