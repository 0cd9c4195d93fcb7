#pragma once

#include "common/homework/presentation/HuiswerkRec.h"
#include "common/homework/presentation/StickLists.h"

#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::homework {

// What a stick of one pupil is made from, read from both databases.
struct StickPupil {
    bool hasSettings = false;
    int tag = 0; // of the settings record: not 0 when the pupil has finished the map
    int exerciseMapNo = 0;
    int exerciseNo = 0;
    // Filled but for the checksums and the list count; the map name, the current
    // exercise's random order and the settings of screen 4 (thinking time: the pupil's own
    // when UseAllenDenktijd is set).
    THuiswerkRec rec;
};

StickPupil ReadStickPupil(db::Session& session, int pupilNo);

// The exercises of a map from the given exercise on, in order, read from the product
// database; each sum list read by its number when asked.
class DbStickRoute final : public StickRoute {
public:
    DbStickRoute(db::Session& session, int exerciseMapNo, int exerciseNo);
    ~DbStickRoute() override;

    std::optional<StickExercise> nextExercise() override;
    QString sumListLines(int wordListNo) override;

private:
    db::Session& session_;
    int exerciseMapNo_;
    int exerciseNo_;
    std::unique_ptr<db::Table> exer_;
    bool started_ = false;
};

} // namespace vnt::homework
