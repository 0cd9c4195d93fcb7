#pragma once

#include "teacher/presentation/PupilSettingsRules.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vnt {
struct TCFG;
namespace db {
class Session;
class Table;
} // namespace db
} // namespace vnt

namespace vnt::teacher {

// The test mode's own settings, edited on a copy so that "Annuleren" leaves them alone.
struct TestSettings {
    int ToetsPercCorrect = 0;
    int ToetsMaxItems = 0;
    int ToetsDenktijd = 0;
    int ToetsSkipWordCount = 0;
};
std::optional<QString> RangeRefusal(const TestSettings& settings);

// The cursors of the pupil settings form and what its buttons do to a pupil's settings
// record. Every change first tests whether another user edits the pupil; a refusal or a
// warning goes to the prompter and the action returns false.
class PupilSettingsModel {
public:
    explicit PupilSettingsModel(db::Session& session);
    ~PupilSettingsModel();

    db::Table& PupilMaps() { return *pupilMaps_; }
    db::Table& Pupils() { return *pupils_; }
    db::Table& PupilSettings() { return *settings_; }

    // Show: the group and pupil of the settings record, or those an opener gave.
    void showLast(const TCFG& cfg);
    void showGiven(int pupilMapNo, int pupilNo);
    // Close: the group and pupil shown are kept in the settings record.
    void rememberPlace(TCFG& cfg) const;
    int groupNo() const;
    int pupilNo() const;
    QString groupName() const;

    bool hasRecord() const;
    PupilSettingsRow plan() const;
    PupilView view() const;
    QString statusText() const { return StatusText(view()); }
    Enabling enabling() const { return EnablingFor(view()); }

    // The planning fields: the map's name, the exercise and the repeat end as
    // Page + ". " + Name; empty when not found.
    QString mapText() const;
    QString exerciseText() const;
    QString endExerciseText() const;

    // Record-lock test: false (and the error box) when another user edits the pupil.
    bool lockTestPasses() const;

    // Pick an exercise: first the test (lock, set-back), then the chosen exercise.
    bool mayPick() const;
    bool applyPick(int mapNo, int exerciseNo);
    // The per-screen settings: may they be edited now.
    bool mayEditPractiseSettings() const;
    // Test mode: the settings to show, then OK with what the teacher typed.
    bool mayEnterTestMode() const;
    TestSettings testSettings() const;
    bool applyTestMode(const TestSettings& settings);
    // Repeat mode: the stretch chosen in the repeat picker.
    bool mayEnterRepeatMode() const;
    bool applyRepeatMode(int mapNo, int startExerciseNo, int endExerciseNo);
    bool reset();
    // The group change: each pupil (by number) that this form's group holds gets the map
    // and exercise; the others are skipped. Returns the number changed.
    int assignToGroup(const QList<int>& pupilNos, int mapNo, int exerciseNo);
    // Copies the four rights to every pupil of the group with a settings record; returns
    // the report text, or nothing when the teacher said No.
    std::optional<QString> copyRightsToGroup();
    // Deletes the pupil's settings record after the teacher's Yes.
    bool deleteSettings();
    // One numeric setting of the per-screen dialog or the thinking time: refused with a
    // message when outside its range or when another user edits the pupil.
    bool writeSetting(const QString& field, int value);
    // Posts an edit still open (a close, a print, a group change).
    void savePending();

private:
    // The record-lock test, then the set-back warning of the action.
    bool mayChange(PlanAction action) const;
    // The new plan from the record as it is when the change is made.
    using PlanChange = std::function<PupilSettingsRow(const PupilSettingsRow& fresh)>;
    bool write(std::optional<PlanAction> action, const PlanChange& change);
    void guardSettings(db::Table& settings);

    db::Session& session_;
    std::unique_ptr<db::Table> pupilMaps_, pupils_, settings_, exerciseMaps_, exercises_;
};

} // namespace vnt::teacher
