#pragma once

#include "platform/db/Table.h"
#include "pupil/presentation/MenuLayout.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vnt {
struct TCFG;
namespace db {
class Session;
}
} // namespace vnt

namespace vnt::pupil {

struct PupilEntry {
    int PupilNo = 0;
    QString FullName;
};

struct GroupEntry {
    int PupilMapNo = 0;
    QString Name;
};

// The tables of the start screen and what the screen shows of them: the pupils of the
// chosen group that the teacher admitted (they have a settings record), the selected
// pupil's rights, and the groups. The tables stay open while the program runs; the
// exercise run loop works on the same cursors.
class StartScreenModel {
public:
    explicit StartScreenModel(db::Session& session);
    db::Session& session() { return session_; }
    ~StartScreenModel();
    StartScreenModel(const StartScreenModel&) = delete;
    StartScreenModel& operator=(const StartScreenModel&) = delete;

    // Opens the tables in their start-up order, holds the sentinel table shared, and
    // returns to the group and pupil of the last run.
    void open(const TCFG& cfg);
    void close();
    bool isOpen() const;

    // --- pupils ----------------------------------------------------------------------
    // The pupils as the list shows them, in the order of their first names.
    QList<PupilEntry> pupils();
    // The selected pupil; 0 when the list is empty.
    int currentPupilNo();
    QString currentFirstName();
    bool selectPupil(int pupilNo);
    bool hasSettingsRecord();
    // Empty when the selected pupil has no settings record.
    std::optional<PupilRights> currentRights();
    MenuLayout menuLayout() { return PlaceOptionalCells(currentRights()); }
    // Raised when another pupil (and so another settings record) became current.
    std::function<void()> onPupilChanged;

    // --- groups ----------------------------------------------------------------------
    QList<GroupEntry> groups();
    // The group under the groups cursor; 0 when there is none.
    int currentGroupNo();
    // Puts the groups cursor on the selected pupil's group and returns that place, so
    // that a cancelled choice can go back to it.
    db::Bookmark positionGroupsOnSelectedPupil();
    void locateGroup(int pupilMapNo);
    void restoreGroups(db::Bookmark mark);
    // The list shows the chosen group; the choice is remembered in cfg for the next run.
    void chooseGroup(int pupilMapNo, TCFG& cfg);
    // The group the list is filtered on; 0 when it shows every pupil.
    int filteredGroupNo() const { return filteredGroupNo_; }

    // The remote name of the product database; empty in local mode.
    QString remoteDatabaseName() const;

    // The cursors, for the exercise run loop and the other menu forms.
    db::Table& tbPupilMaps() { return *tbPupilMaps_; }
    db::Table& tbPupils() { return *tbPupils_; }
    db::Table& tbPupilSettings() { return *tbPupilSettings_; }
    db::Table& tbTempPupilSettings() { return *tbTempPupilSettings_; }
    db::Table& tbResults() { return *tbResults_; }
    db::Table& tbExerciseMaps() { return *tbExerciseMaps_; }
    db::Table& tbExercises() { return *tbExercises_; }

private:
    void filterOnGroup(int pupilMapNo);
    bool hasSettingsRecordFor(int pupilMapNo, int pupilNo);
    void pupilChanged();

    db::Session& session_;
    std::unique_ptr<db::Table> tbGP_;
    std::unique_ptr<db::Table> tbPupilMaps_;
    std::unique_ptr<db::Table> tbPupils_;
    std::unique_ptr<db::Table> tbPupilSettings_;
    std::unique_ptr<db::Table> tbTempPupilSettings_;
    std::unique_ptr<db::Table> tbResults_;
    std::unique_ptr<db::Table> tbExerciseMaps_;
    std::unique_ptr<db::Table> tbExercises_;
    int filteredGroupNo_ = 0;
    class GroupSettings; // which pupils of the chosen group have a settings record
    std::unique_ptr<GroupSettings> withSettings_;
};

} // namespace vnt::pupil
