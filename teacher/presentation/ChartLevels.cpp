/*
 * Reads from the database what two charts of pupil levels show: a group histogram with one bar per
 * pupil, and a line diagram of one pupil's turns. A level is the Page of an exercise, so both
 * readers first find the pupil's current map and exercise in its settings record and then look
 * exercise numbers up in that map. A pupil without a settings record yields no bar and no points.
 * MapReader keeps the maps it has read for as long as one chart is being built.
 */
#include "teacher/presentation/ChartLevels.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QHash>
#include <algorithm>

namespace vnt::teacher {

namespace {

// An exercise number that is not a key of pageOfNumber has no level. Headings are entered there
// too; only the count leaves them out.
struct MapExercises {
    QString name;
    int exercises = 0;            // the rows that are exercises, not headings
    QHash<int, int> pageOfNumber; // ExerciseNo -> Page
};

// The exercises of the maps met so far, each map read once with a range on its key.
class MapReader {
public:
    explicit MapReader(db::Session& session)
        : maps_(session, kProductAlias, tables::emaps),
          exercises_(session, kProductAlias, tables::exer) {}

    // Returns a reference into the cache. A later call may insert another map and move the
    // entries, so use the result before calling this again.
    const MapExercises& map(int mapNo) {
        auto found = cache_.find(mapNo);
        if (found != cache_.end())
            return found.value();
        MapExercises map;
        // The same two tables serve one map after another, so the range of the previous map is
        // closed before the next one opens.
        maps_.close();
        db::openWith(maps_, db::OpenOptions()
                                .byIndex(indexes::emaps::ind_ExerciseMapNo)
                                .inRange({mapNo}, {mapNo})
                                .reading({fields::emaps::Name}));
        // A map number without a row leaves the name empty instead of failing.
        if (!maps_.isEmpty())
            map.name = maps_[fields::emaps::Name].asString();
        exercises_.close();
        db::openWith(exercises_, db::OpenOptions()
                                     .byIndex(indexes::exer::ind_MapNo_ExerciseNo)
                                     .inRange({mapNo}, {mapNo})
                                     .reading({fields::exer::Page, fields::exer::Tag}));
        for (int row = 0; row < exercises_.recordCount(); ++row) {
            // When two rows share an ExerciseNo, the Page of the later row replaces the earlier
            // one.
            map.pageOfNumber.insert(exercises_.valueAt(row, fields::exer::ExerciseNo).toInt(),
                                    exercises_.valueAt(row, fields::exer::Page).toInt());
            if (exercises_.valueAt(row, fields::exer::Tag).toInt() <= 0)
                ++map.exercises;
        }
        // A map without rows is stored as well, with no name and no exercises, so asking for it
        // again does not read the tables again.
        return cache_.insert(mapNo, map).value();
    }

private:
    db::Table maps_;
    db::Table exercises_;
    QHash<int, MapExercises> cache_;
};

// hasSettings tells a real record from the default value that a hash lookup returns for an unknown
// pupil; the numbers mean something only when it is true.
struct CurrentExercise {
    bool hasSettings = false;
    int mapNo = 0;
    int exerciseNo = 0;
};

// The current exercise of each of the pupils that has a settings record (the first
// record of a pupil counts), read in one statement with only the two fields it needs.
QHash<int, CurrentExercise> currentExercisesOf(db::Session& session, const QVariantList& pupilNos) {
    namespace ps = fields::psettings;
    const QList<db::Row> rows = db::selectFields(
        session.database(kProductAlias),
        db::FieldSelect(tables::psettings, {ps::PupilNo, ps::ExerciseMapNo, ps::ExerciseNo})
            .whereOneOf(ps::PupilNo, pupilNos)
            .orderBy({ps::PupilNo}));
    QHash<int, CurrentExercise> current;
    // The columns of a row follow the select list: 0 is PupilNo, 1 the map and 2 the exercise.
    // Later rows of a pupil already present are passed over.
    for (const db::Row& row : rows)
        if (!current.contains(row[0].toInt()))
            current.insert(row[0].toInt(), {true, row[1].toInt(), row[2].toInt()});
    return current;
}

// Without a settings record, value() gives a default CurrentExercise, whose hasSettings is false.
CurrentExercise currentExerciseOf(db::Session& session, int pupilNo) {
    return currentExercisesOf(session, {pupilNo}).value(pupilNo);
}

} // namespace

// First name Anna, map Tafels, level 3 of 12 gives "Anna  Tafels (niveau 3 van 12)", with two
// spaces after the first name.
QString BarNameText(const QString& firstName, const QString& mapName, int level, int levels) {
    return firstName +
           QStringLiteral("  %1 (niveau %2 van %3)").arg(mapName).arg(level).arg(levels);
}

QString NoModuleNameText(const QString& firstName) {
    return firstName + QStringLiteral(" (de oefenmodule bestaat niet)");
}

QString LineDiagramCaption(const QString& firstName) {
    return QStringLiteral("Vooruitgang van ") + firstName;
}

QList<HistogramBar> ReadGroupLevels(db::Session& session, int pupilMapNo) {
    db::Table pupils(session, kCentralAlias, tables::pupils);
    db::openWith(
        pupils,
        db::OpenOptions().byIndex(indexes::pupils::ind_Group).inRange({pupilMapNo}, {pupilMapNo}));
    // All the pupil numbers are gathered first, so that the settings come from one statement
    // instead of one per pupil.
    QVariantList pupilNos;
    for (int row = 0; row < pupils.recordCount(); ++row)
        pupilNos << pupils.valueAt(row, fields::pupils::PupilNo);
    const QHash<int, CurrentExercise> exercises = currentExercisesOf(session, pupilNos);
    // One reader serves the whole loop: pupils working in the same map cost one read of it.
    MapReader maps(session);

    QList<HistogramBar> bars;
    for (int row = 0; row < pupils.recordCount(); ++row) {
        HistogramBar bar;
        bar.pupilNo = pupils.valueAt(row, fields::pupils::PupilNo).toInt();
        bar.firstName = pupils.valueAt(row, fields::pupils::FirstName).toString();
        const CurrentExercise current = exercises.value(bar.pupilNo);
        // Pupils that never practised this product have no place in its histogram.
        if (!current.hasSettings)
            continue;
        const MapExercises& map = maps.map(current.mapNo);
        const auto page = map.pageOfNumber.constFind(current.exerciseNo);
        // An exercise that is not in the map still gives a bar: hasLevel stays false, level stays
        // 0 and the text says why.
        if (page != map.pageOfNumber.constEnd()) {
            bar.hasLevel = true;
            bar.level = page.value();
            bar.name = BarNameText(bar.firstName, map.name, bar.level, map.exercises);
        } else {
            bar.name = NoModuleNameText(bar.firstName);
        }
        bars << bar;
    }
    return bars;
}

// Bars without a level are skipped, and because the search starts at 0 the result is never
// negative.
int MaxLevel(const QList<HistogramBar>& bars) {
    int max = 0;
    for (const HistogramBar& bar : bars)
        if (bar.hasLevel)
            max = std::max(max, bar.level);
    return max;
}

// A point past kMaxLevels is dropped without a sign to the caller; the points already held stay as
// they are.
void LevelList::add(int level, qint64 resultNo) {
    if (points_.size() < kMaxLevels)
        points_.append({level, resultNo});
}

int LevelList::maxLevel() const {
    int max = 0;
    for (const LevelPoint& point : points_)
        max = std::max(max, point.level);
    return max;
}

// Both early returns leave hasTurns false and the levels empty. A pupil with settings but no turns
// in the map therefore gets no point for its current level either.
PupilLevels ReadPupilLevels(db::Session& session, int pupilNo) {
    PupilLevels result;
    const CurrentExercise current = currentExerciseOf(session, pupilNo);
    if (!current.hasSettings)
        return result;

    // The turns in the order they were made, with only the two fields a point needs.
    namespace rs = fields::results;
    const QList<db::Row> turns =
        db::selectFields(session.database(kProductAlias),
                         db::FieldSelect(tables::results, {rs::ExerciseNo, rs::ResultNo})
                             .where(rs::PupilNo, pupilNo)
                             .where(rs::ExerciseMapNo, current.mapNo));
    result.hasTurns = !turns.isEmpty();
    if (!result.hasTurns)
        return result;

    MapReader maps(session);
    const MapExercises& map = maps.map(current.mapNo);
    for (const db::Row& turn : turns) {
        // Once the list is full, add() would ignore the remaining turns, so looking them up is
        // pointless.
        if (result.levels.count() >= LevelList::kMaxLevels)
            break;
        const auto page = map.pageOfNumber.constFind(turn[0].toInt());
        if (page != map.pageOfNumber.constEnd())
            result.levels.add(page.value(), turn[1].toLongLong());
    }
    // This point is added without a result number, so it keeps the default -1 that sets it apart
    // from a turn. A current exercise that is not in the map adds nothing.
    const auto now = map.pageOfNumber.constFind(current.exerciseNo);
    if (now != map.pageOfNumber.constEnd())
        result.levels.add(now.value());
    return result;
}

} // namespace vnt::teacher
