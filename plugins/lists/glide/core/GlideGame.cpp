/*
 * Holds the fixed settings of the two glide games and the small calculations that go with them:
 * how fast a sum glides and which laser flickers. A session picks its settings once, by screen
 * number, and keeps the reference, which stays valid because both sets are statics built on the
 * first call.
 */
#include "plugins/lists/glide/core/GlideGame.h"

#include "plugins/lists/core/ListSession.h"

namespace vnt::lists {

namespace {
const QString kLaserHelp =
    QStringLiteral("Pas op de laser! Reken de som op tijd uit. \rKlik hier.");
const QString kSharkHelp = QStringLiteral("Pas op de haai. Reken de som op tijd uit.");
const QString kBegin = QStringLiteral("\r\nKlik hier om te beginnen.");
} // namespace

const GlideGame& GlideGameOf(int screen) {
    static const GlideGame laser{
        .screen = kLaserScreen,
        .openingText = kLaserHelp + kBegin,
        .helpText = kLaserHelp,
        .endTextFormat =
            QStringLiteral("Alle sommen zijn klaar. Je hebt er %1 goed.") + PressStopText,
        .answerPrefix = QStringLiteral("Het moet zijn "),
        .arrivalText = QStringLiteral("Brrr!\r"),
        .minCollisionSize = 30,
        .pauseBeforeGlideMs = 500,
        .crossOnArrival = true,
        .beepOnEmptyEnter = false,
        .hideBalloonFirst = true,
        .balloonAwayMargin = 5,
        .hardestSumsOffsetX = -100,
    };
    static const GlideGame shark{
        .screen = kSharkScreen,
        .openingText = kSharkHelp + kBegin,
        .helpText = kSharkHelp,
        .endTextFormat = QStringLiteral("De sommen zijn op.\rJe had er %1 goed.") + PressStopText,
        .answerPrefix = QStringLiteral("Het moet zijn: "),
        .arrivalText = QStringLiteral("Hap!\r"),
        .minCollisionSize = 45,
        .pauseBeforeGlideMs = 0,
        .crossOnArrival = false,
        .beepOnEmptyEnter = true,
        .hideBalloonFirst = false,
        .balloonAwayMargin = 30,
        .hardestSumsOffsetX = -115,
    };
    return screen == kSharkScreen ? shark : laser;
}

int GlideInterval(int thinkingTimeSeconds) {
    constexpr int kMsPerSecondOfThought = 20;
    // A step is 2 pixels, so the thinking time is how long 100 pixels take: 5 seconds give 100 ms
    // a step, and 50 steps last 5 seconds.
    return thinkingTimeSeconds > 0 ? thinkingTimeSeconds * kMsPerSecondOfThought : 0;
}

LaserFlick FlickerStep(int throwValue) {
    // The second remainder keeps the face at 0 to 5 for a throw below 1 as well. Throw 5 gives
    // face 4: laser 1, shown. Throw 2 gives face 1: the same laser, hidden.
    const int face = ((throwValue - 1) % 6 + 6) % 6; // 0..5
    return {face % 3, face >= 3};
}

} // namespace vnt::lists
