#pragma once

#include <QString>

namespace vnt::lists {

// What sets the two glide screens apart: their texts, the danger's collision size, the
// pause before a glide, and the small differences in how they answer.
struct GlideGame {
    int screen = 0;
    QString openingText;
    QString helpText;
    QString endTextFormat; // %1: the number right
    QString answerPrefix;  // before the right answer in the balloon
    QString arrivalText;   // before the answer when the sum reaches the danger
    int minCollisionSize = 0;
    int pauseBeforeGlideMs = 0;
    bool crossOnArrival = false;
    bool beepOnEmptyEnter = false;
    // The balloon goes before the next sum is set (else after it).
    bool hideBalloonFirst = true;
    // How far the balloon glides past its own width off the left edge.
    int balloonAwayMargin = 0;
    int hardestSumsOffsetX = 0;
};

inline constexpr int kLaserScreen = 38;
inline constexpr int kSharkScreen = 32;

// The game of screen 38 or 32; any other screen number is taken as 38.
const GlideGame& GlideGameOf(int screen);

// The glide's timer interval in milliseconds per 2-pixel step: the thinking time in seconds
// x 20. A thinking time of 0 (or less) gives 0: then the sum does not glide at all.
int GlideInterval(int thinkingTimeSeconds);

// One tick of the laser flicker: which laser (0 to 2) a throw of the dice (1 to 6) touches
// and whether it is shown (4 to 6) or hidden (1 to 3).
struct LaserFlick {
    int laser = 0;
    bool visible = false;
};
LaserFlick FlickerStep(int throwValue);

} // namespace vnt::lists
