#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// One pupil's bar in the group histogram.
struct HistogramBar {
    int pupilNo = 0;
    QString firstName;
    bool hasLevel = false; // the pupil's current exercise was found
    int level = 0;         // its Page
    QString name;          // the text beside the bar
};

// The text beside a bar: the first name with the map, the level and the number of
// exercises of the map; or why there is no level.
QString BarNameText(const QString& firstName, const QString& mapName, int level, int levels);
QString NoModuleNameText(const QString& firstName);

// The pupils of a group that have a settings record, by first name, each with the level
// of the exercise it works on now. Reads the group's pupils, their settings records and
// the exercises of their maps; never the results.
QList<HistogramBar> ReadGroupLevels(db::Session& session, int pupilMapNo);
// The highest level of the bars; 0 when no bar has one.
int MaxLevel(const QList<HistogramBar>& bars);

// A point of the line diagram: a level and the turn it stands for; the last point is the
// level the pupil works on now and stands for no turn (resultNo -1).
struct LevelPoint {
    int level = 0;
    qint64 resultNo = -1;
};

// The levels of the line diagram, at most 300: a level past them is ignored.
class LevelList {
public:
    static constexpr int kMaxLevels = 300;
    void clear() { points_.clear(); }
    void add(int level, qint64 resultNo = -1);
    int count() const { return int(points_.size()); }
    const QList<LevelPoint>& points() const { return points_; }
    int maxLevel() const;

private:
    QList<LevelPoint> points_;
};

// The pupil's turns in its current map as levels, in the order they were made, then the
// level of its current exercise. A turn whose exercise is no longer in the map adds no
// point. Reads only that pupil's rows of that map.
struct PupilLevels {
    bool hasTurns = false; // the pupil made a turn in the map
    LevelList levels;
};
PupilLevels ReadPupilLevels(db::Session& session, int pupilNo);

inline const QString kNoTurnsInMapText =
    QStringLiteral("Deze leerling heeft nog nooit met de oefeningenmap gewerkt, die nu voor hem "
                   "ingesteld is.");
inline const QString kCurrentLevelPointText =
    QStringLiteral("Van deze beurt zijn nog geen resultaten bekend; het is het huidige niveau "
                   "van de leerling.");
QString LineDiagramCaption(const QString& firstName);

} // namespace vnt::teacher
