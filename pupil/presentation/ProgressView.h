#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace vnt {
class TMakeRTF;
namespace db {
class Session;
}
} // namespace vnt

// "Hoe ver ben je al?": what the child reads about its last turns in the current exercise
// map, the chart of the levels of those turns, and the mistakes of one turn. The texts are
// written from a snapshot read beforehand, so every rule is tried on plain values.
namespace vnt::pupil {

inline const QString kProgressCaption = QStringLiteral("Hoe ver ben je al?");
inline const QString kProgressHowLabel = QStringLiteral("Hoe gaat het?");
inline const QString kErrorFormCaption = QStringLiteral("Foutenoverzicht");
inline const QString kErrorFormLabel = QStringLiteral("Sommen die je fout hebt gemaakt:");
inline const QString kNextLevelInfoText =
    QStringLiteral("Volgende keer ga je op dit niveau aan het werk, daar kan ik dus nog niks "
                   "over vertellen.");
// The log line of a look at the progress view.
inline const QString kProgressLogAction = QStringLiteral("bekijkt de vooruitgang");

// The last turns every judgement looks at.
inline constexpr int kProgressTurns = 8;
// The chart shows at most this many markers.
inline constexpr int kMaxMarkers = 10;
// The height of the chart's paint box in pixels.
inline constexpr int kChartHeight = 267;

// One results row of the pupil in its current map.
struct ProgressTurn {
    int resultNo = 0;
    int exerciseNo = 0;
    int screen = 0; // ExercisePageNo
    bool passed = false;
    int itemCount = 0;
    int bt = 0; // items answered too late
    int afgebroken = 0;
    QString status;
    QString exerciseName;
};

// A point of the chart: the level of a turn (its exercise's Page), or of the exercise the
// pupil works on next.
struct ChartPoint {
    int level = 0;
    int resultNo = 0;     // the turn's row; 0 for the current exercise
    bool current = false; // the exercise of the next turn
};

// What the view reads of one pupil, beforehand.
struct ProgressSnapshot {
    int pupilNo = 0;
    QString firstName;
    bool locked = false; // another program holds the pupil's record now
    bool hasSettings = false;
    int exerciseMapNo = 0;
    int exerciseNo = 0;
    int tag = 0;
    QString status;
    int deltaThinkingTime = 0;
    int teruggezet = 0;
    std::optional<QString> setBackFromName; // the exercise of Teruggezet1VanExerciseNo
    std::optional<QString> currentExerciseName;
    std::optional<int> currentLevel; // the Page of the current exercise in the current map
    std::optional<QString> mapName;  // empty when the current map is not found
    QList<bool> diplomas;            // per automation module, in the modules' order
    QString personalSums;
    int turnCount = 0;             // the pupil's rows in the current map
    QList<ProgressTurn> lastTurns; // the last kProgressTurns rows, oldest first
    QList<ChartPoint> turnPoints;  // the chart's turns whose exercise is in the map
};

// Reads the snapshot: the pupil's central and settings records, the newest rows of its
// current map (only those), and the exercises they name.
ProgressSnapshot ReadProgressSnapshot(db::Session& session, int pupilNo);

// --- chart --------------------------------------------------------------------------------

// The title over the chart for the number of rows in the map.
QString ChartTitle(int turnCount);

// The points to draw: the turns, then the current exercise.
QList<ChartPoint> ChartPoints(const ProgressSnapshot& snapshot);

// The level axis of a chart whose highest level is maxLevel.
struct ChartAxis {
    int step = 10;         // S: the level between two lines
    int top = 10;          // T
    int steps = 1;         // N: lines above the bottom one
    int pixelsPerStep = 0; // P
    // The height above the bottom of the paint box of a level.
    int heightOf(int level) const;
};
ChartAxis ChartAxisFor(int maxLevel, int paintBoxHeight = kChartHeight);

// A marker of the chart: the point it stands for and its tag (1 .. 10, or -1 for the
// current exercise, which has no turn to show).
struct ChartMarker {
    ChartPoint point;
    int tag = 0;
    int height = 0; // of its centre above the bottom of the paint box
};
QList<ChartMarker> ChartMarkers(const QList<ChartPoint>& points, const ChartAxis& axis);

// --- sentences ------------------------------------------------------------------------------

// The sentences of the view. adaptThinkingTime: vnt.ini's adaptive thinking time.
void WriteProgressSentences(const ProgressSnapshot& snapshot, bool adaptThinkingTime,
                            TMakeRTF& out);

// --- the mistakes of one turn -------------------------------------------------------------

struct TurnMistakes {
    QString exerciseName;
    QString report;
    int afgebroken = 0;
};
// The row of a marker, read by its number; empty when it is gone.
std::optional<TurnMistakes> ReadTurnMistakes(db::Session& session, int resultNo);
// The lines of the error overview: the wrong answers of the work report without their
// markers and answer slots, then why there are none.
QStringList MistakeLines(const QString& report, int afgebroken);

} // namespace vnt::pupil
