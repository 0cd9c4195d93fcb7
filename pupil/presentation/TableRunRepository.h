#pragma once

#include "pupil/presentation/RunRepository.h"

namespace vnt::pupil {

class StartScreenModel;

// The run loop's rows on the start screen's cursors: the selected pupil, its settings
// record and results, the maps and the exercises of the located map. Reading a list keeps
// the cursor's place; the exercises cursor follows the located map.
class TableRunRepository final : public RunRepository {
public:
    explicit TableRunRepository(StartScreenModel& model);

    int currentPupilNo() override;
    bool hasOneSettingsRecord() override;
    QString productFolder() override;
    bool isPupilRecordLocked() override;

    PupilSettingsRow settings() override;
    void writeSettings(const PupilSettingsRow& before, const PupilSettingsRow& after) override;

    std::optional<RunMap> locateMap(int exerciseMapNo) override;
    QList<ExerciseChoice> choicesOfMap() override;
    QList<ExerciseRow> exercisesOfMap() override;
    std::optional<RunExercise> exerciseFrom(int exerciseNo) override;

    QString sumListText(int wordListNo) override;
    void addPageVisit(const PageVisit& visit) override;
    QList<ResultRow> results() override;
    QList<ResultRow> newestResults(int count) override;
    void setTerugGezet(int resultNo, const QString& value) override;

    void reread() override;
    void postPending() override;

private:
    StartScreenModel& model_;
};

} // namespace vnt::pupil
