/*
 * Stands in for the pupil's tables with plain members that a test fills beforehand and reads
 * afterwards. Exercises are kept per map, and locateMap() chooses the map that choicesOfMap(),
 * exercisesOfMap() and exerciseFrom() then work on, so it has to succeed before those give
 * anything useful. Changes to the route and the rows take effect at once in the public members.
 */
#pragma once

#include "pupil/presentation/RunRepository.h"

#include <QMap>
#include <algorithm>

namespace vnt::test {

// A pupil's route kept in memory, for the run loop's rules without an installation. The
// plug-ins of a test write their rows into `rows` as the real ones write into the table.
class MemoryRunRepository final : public pupil::RunRepository {
public:
    struct Exercise {
        ExerciseRow row;
        int ExercisePageNo = 2;
        QString Name;
    };
    struct Map {
        pupil::RunMap map;
        QList<Exercise> exercises;
    };

    int pupilNo = 1001;
    bool settingsRecord = true;
    QString folder;
    bool locked = false;
    PupilSettingsRow route;
    QMap<int, Map> maps;
    QList<ResultRow> rows;
    QMap<int, QString> sumLists;
    QList<pupil::PageVisit> visits;
    // Counts the calls of reread(), so a test can see that the tables were asked for again.
    int rereads = 0;

    // Adds an exercise to a map (made when missing) in route order.
    void addExercise(int mapNo, int exerciseNo, int tag = 0, int screen = 2) {
        Exercise e;
        e.row.ExerciseNo = exerciseNo;
        e.row.ExerciseMapNo = mapNo;
        // The size before the append plus one: the first exercise of a map gets 1, the third gets
        // 3. The page number follows it.
        e.row.OrderNo = int(maps[mapNo].exercises.size()) + 1;
        e.row.Page = e.row.OrderNo;
        e.row.Tag = tag;
        e.ExercisePageNo = screen;
        e.Name = QStringLiteral("Oefening %1").arg(exerciseNo);
        maps[mapNo].exercises << e;
    }
    // A row as a plug-in writes it.
    void writeRow(int exerciseNo, bool passed) {
        // One above the highest number in use, so gaps and order do not matter: rows 4 and 9 give
        // 10, an empty list gives 1.
        int next = 1;
        for (const ResultRow& r : rows)
            next = std::max(next, r.ResultNo + 1);
        // The row takes the status the route has at this moment, so a plug-in must write its row
        // before the route is changed.
        rows << ResultRow{next, exerciseNo, passed, route.status, QStringLiteral("Nee")};
    }

    int currentPupilNo() override { return pupilNo; }
    bool hasOneSettingsRecord() override { return settingsRecord; }
    QString productFolder() override { return folder; }
    bool isPupilRecordLocked() override { return locked; }
    PupilSettingsRow settings() override { return route; }
    // The record as it was before is ignored; the new one replaces the whole route.
    void writeSettings(const PupilSettingsRow&, const PupilSettingsRow& after) override {
        route = after;
    }
    // An unknown number returns nothing and leaves the map located earlier as the current one.
    std::optional<pupil::RunMap> locateMap(int exerciseMapNo) override {
        if (!maps.contains(exerciseMapNo))
            return std::nullopt;
        current_ = exerciseMapNo;
        return maps[exerciseMapNo].map;
    }
    QList<pupil::ExerciseChoice> choicesOfMap() override {
        QList<pupil::ExerciseChoice> list;
        // Rows with a tag other than 0 are listed too; exerciseFrom() is what steps over them.
        for (const Exercise& e : maps.value(current_).exercises)
            list << pupil::ExerciseChoice{e.row.ExerciseNo, e.row.Page, e.Name, e.row.Tag};
        return list;
    }
    QList<ExerciseRow> exercisesOfMap() override {
        QList<ExerciseRow> list;
        for (const Exercise& e : maps.value(current_).exercises)
            list << e.row;
        return list;
    }
    std::optional<pupil::RunExercise> exerciseFrom(int exerciseNo) override {
        // A named copy, since value() returns a temporary and the iterators below must stay valid
        // until the return.
        const QList<Exercise> list = maps.value(current_).exercises;
        auto at = std::ranges::find_if(
            list, [exerciseNo](const Exercise& e) { return e.row.ExerciseNo == exerciseNo; });
        // Goes on from the exercise found to the first one with tag 0: with 9000 tagged 2 and 9001
        // tagged 0, asking for 9000 gives 9001. For an unknown number the search starts at the end
        // and stays there.
        at = std::find_if(at, list.end(), [](const Exercise& e) { return e.row.Tag == 0; });
        if (at == list.end())
            return std::nullopt;
        return pupil::RunExercise{at->row, at->ExercisePageNo, 0, at->Name};
    }
    QString sumListText(int wordListNo) override { return sumLists.value(wordListNo); }
    void addPageVisit(const pupil::PageVisit& visit) override { visits << visit; }
    QList<ResultRow> results() override { return rows; }
    void setTerugGezet(int resultNo, const QString& value) override {
        for (ResultRow& r : rows)
            if (r.ResultNo == resultNo)
                r.TerugGezet = value;
    }
    void reread() override { ++rereads; }
    // Has nothing to do, as no change is held back here.
    void postPending() override {}

private:
    int current_ = 0;
};

} // namespace vnt::test
