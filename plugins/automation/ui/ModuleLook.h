#pragma once

#include "plugins/automation/core/AutomationModule.h"

#include <QRect>

class QPainter;

namespace vnt::automation {

// The free corner of the drill screen where a module's motif stands, right of the sum and
// above the thinking-time bar.
inline constexpr QRect MotifPlace{740, 440, 240, 190};

// Draws a module's motif in soft colours that stay behind everything else: a die with
// five dots (to 5), a frame of ten (to 10), a bead frame of twenty (to 20), a jump over
// the ten (over the ten), a square of a hundred (to 100), an array of dots (the tables).
void PaintModuleMotif(QPainter& painter, ModuleMotif motif, const QRect& place);

} // namespace vnt::automation
