/*
 * Keeps the cursors behind the pupil settings form and makes its changes to one pupil's settings
 * record or to a whole group's. Groups drive pupils and pupils drive settings, so the row chosen
 * higher up decides which record the other methods see. Most actions take two steps: a test before
 * the dialog opens, then an apply method that tests the lock again and writes. Picks, repeat runs
 * and resets share write(); the group actions use a second cursor and refresh the shown one
 * afterwards.
 */
#include "teacher/presentation/PupilSettingsModel.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

namespace T = PupilSettingsTexts;

namespace {
const QStringList kRights = {fields::psettings::CanPrintPaper, fields::psettings::CanCreateDisk,
                             fields::psettings::CanSeeProgress,
                             fields::psettings::CanPrintDiplomas};

void Warn(const QString& text) {
    messageDlg(text, MessageKind::Warning, Button::Ok);
}
} // namespace

// Tests the values in turn with the single-field overload and returns the first refusal, so with
// two values out of range the teacher hears only about the one listed first.
std::optional<QString> RangeRefusal(const TestSettings& s) {
    for (const auto& [field, value] :
         {std::pair{fields::psettings::ToetsPercCorrect, s.ToetsPercCorrect},
          std::pair{fields::psettings::ToetsMaxItems, s.ToetsMaxItems},
          std::pair{fields::psettings::ToetsDenktijd, s.ToetsDenktijd},
          std::pair{fields::psettings::ToetsSkipWordCount, s.ToetsSkipWordCount}})
        if (auto refusal = RangeRefusal(field, value))
            return refusal;
    return std::nullopt;
}

PupilSettingsModel::PupilSettingsModel(db::Session& session) : session_(session) {
    pupilMaps_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pmaps);
    db::openWith(*pupilMaps_, db::OpenOptions().forReading().byFields(fields::pmaps::OrderNo));

    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pupils);
    AddFullNameField(*pupils_);
    // pupils_ holds only the current group's pupils, and the link on settings_ below does the same
    // for the current pupil. A search therefore has to go from group to pupil.
    pupils_->setMasterSource(pupilMaps_.get(), fields::pmaps::PupilMapNo);
    db::openWith(*pupils_, db::OpenOptions().forReading().byFields(
                               FieldOrder({fields::pupils::PupilMapNo, fields::pupils::FirstName,
                                           fields::pupils::PupilNo})));

    settings_ = std::make_unique<db::Table>(session, kProductAlias, tables::psettings);
    settings_->setMasterSource(pupils_.get(), fields::pupils::PupilNo);
    guardSettings(*settings_);
    db::openWith(*settings_, db::OpenOptions().byFields(fields::psettings::PupilNo));

    exerciseMaps_ =
        db::openTable(session, kProductAlias, tables::emaps,
                      db::OpenOptions().forReading().byIndex(indexes::emaps::ind_ExerciseMapNo));
    exercises_ = db::openTable(session, kProductAlias, tables::exer,
                               db::OpenOptions().forReading().byFields(fields::exer::ExerciseNo));
}

// An edit still open is cancelled, not posted; to keep it, savePending() has to be called first.
// Details are closed before the cursors they follow: settings_, then pupils_, then pupilMaps_.
PupilSettingsModel::~PupilSettingsModel() {
    for (auto* table : {&settings_, &exercises_, &exerciseMaps_, &pupils_, &pupilMaps_}) {
        if (*table) {
            if ((*table)->isEditing())
                (*table)->cancel();
            (*table)->close();
        }
    }
}

// Every cursor on psettings refuses an edit of a record another user holds, with the
// form's own words, and a post without a map or an exercise.
void PupilSettingsModel::guardSettings(db::Table& settings) {
    settings.onNewRecord = [](db::Table& t) {
        t[fields::emaps::Tag].setInteger(0);
        t[fields::emaps::ExerciseMapNo].setInteger(0);
        t[fields::exer::ExerciseNo].setInteger(0);
        t[fields::psettings::Status].setString(kPractise);
    };
    settings.beforeEdit = [this](db::Table& t) {
        // pupils_ stands on the pupil shown, so its lock matters to settings_ only. The second
        // cursor of a group action visits other pupils and is tested by its own record alone.
        if (t.isRecordLocked() || (&t == settings_.get() && pupils_->isRecordLocked()))
            throw db::DbError(db::DbError::Code::RecordLocked, T::kLocked);
    };
    settings.beforePost = [](db::Table& t) {
        if (auto refusal = PostRefusal(ReadPupilSettingsRow(t)))
            throw db::DbError(db::DbError::Code::Other, *refusal);
    };
}

void PupilSettingsModel::showLast(const TCFG& cfg) {
    showGiven(cfg.LastPupilMap, cfg.LastPupil);
}

// What is not found falls back to the first row. If the group is gone, the pupil is looked up in
// the first group, and if it is not there either, that group's first pupil is shown.
void PupilSettingsModel::showGiven(int pupilMapNo, int pupilNo) {
    if (!pupilMaps_->locate(fields::pmaps::PupilMapNo, {pupilMapNo}))
        pupilMaps_->first();
    if (!pupils_->locate(fields::pupils::PupilNo, {pupilNo}))
        pupils_->first();
}

void PupilSettingsModel::rememberPlace(TCFG& cfg) const {
    cfg.LastPupilMap = groupNo();
    cfg.LastPupil = pupilNo();
}

int PupilSettingsModel::groupNo() const {
    return pupilMaps_->isEmpty() ? 0 : (*pupilMaps_)[fields::pmaps::PupilMapNo].asInteger();
}

int PupilSettingsModel::pupilNo() const {
    return pupils_->isEmpty() ? 0 : (*pupils_)[fields::pupils::PupilNo].asInteger();
}

QString PupilSettingsModel::groupName() const {
    return pupilMaps_->isEmpty() ? QString() : (*pupilMaps_)[fields::pmaps::Name].asString();
}

bool PupilSettingsModel::hasRecord() const {
    return !pupils_->isEmpty() && !settings_->isEmpty();
}

PupilSettingsRow PupilSettingsModel::plan() const {
    return hasRecord() ? ReadPupilSettingsRow(*settings_) : PupilSettingsRow{};
}

// Although const, this moves the two lookup cursors, since mapText() and exerciseText() search
// them. A record whose exercise number is not found leaves exerciseShown false.
PupilView PupilSettingsModel::view() const {
    PupilView v;
    v.groupHasPupils = !pupils_->isEmpty();
    v.hasRecord = hasRecord();
    v.firstName = v.groupHasPupils ? (*pupils_)[fields::pupils::FirstName].asString() : QString();
    v.record = plan();
    v.mapShown = !mapText().isEmpty();
    v.exerciseShown = !exerciseText().isEmpty();
    return v;
}

QString PupilSettingsModel::mapText() const {
    if (!hasRecord() ||
        !exerciseMaps_->findKey({(*settings_)[fields::psettings::ExerciseMapNo].asInteger()}))
        return {};
    return (*exerciseMaps_)[fields::emaps::Name].asString();
}

namespace {
QString ExerciseLookUp(db::Table& exercises, int exerciseNo) {
    if (exerciseNo == 0 || !exercises.findKey({exerciseNo}))
        return {};
    return ExerciseText(exercises[fields::exer::Page].asInteger(),
                        exercises[fields::exer::Name].asString());
}
} // namespace

QString PupilSettingsModel::exerciseText() const {
    return hasRecord() ? ExerciseLookUp(*exercises_,
                                        (*settings_)[fields::psettings::ExerciseNo].asInteger())
                       : QString();
}

QString PupilSettingsModel::endExerciseText() const {
    return hasRecord() ? ExerciseLookUp(*exercises_,
                                        (*settings_)[fields::psettings::EndExerciseNo].asInteger())
                       : QString();
}

// An edit already open has passed beforeEdit, so it is not tested again. Otherwise a lock on
// either the pupil or the settings record refuses. The error box is shown here, so callers just
// return.
bool PupilSettingsModel::lockTestPasses() const {
    if (settings_->isEditing())
        return true;
    const bool locked = (!pupils_->isEmpty() && pupils_->isRecordLocked()) ||
                        (hasRecord() && settings_->isRecordLocked());
    if (locked)
        messageDlg(T::kLocked, MessageKind::Error, Button::Ok);
    return !locked;
}

// The lock comes first, so a locked pupil gives one message and no set-back warning on top. The
// plan judged here is the one on the form; write() judges the fresh record again.
bool PupilSettingsModel::mayChange(PlanAction action) const {
    if (!lockTestPasses())
        return false;
    if (auto warning = SetBackRefusal(action, plan())) {
        Warn(*warning);
        return false;
    }
    return true;
}

// Needs a pupil but no record, because write() appends one for a pupil who has none.
bool PupilSettingsModel::mayPick() const {
    return !pupils_->isEmpty() && mayChange(PlanAction::Pick);
}

// The change is made on the record as the edit reads it under its lock, never on the copy
// the form showed: a pupil may have passed a test meanwhile, another teacher may have set a
// repeat run. A set-back or a mode set meanwhile refuses the action as the form would have;
// either way the form shows the record as it is now.
bool PupilSettingsModel::write(std::optional<PlanAction> action, const PlanChange& change) {
    if (!lockTestPasses())
        return false;
    // Declared outside the lambda because a refusal leaves it by a plain return, which does not
    // count as a database error. The result in written cannot tell the two apart, so refusal is
    // looked at first below.
    std::optional<QString> refusal;
    const bool written = db::reportingDbErrors([&] {
        // An edit that was already open is joined: its unsaved values are part of fresh and go
        // along in the post. On a refusal such an edit stays open; only one started here is
        // cancelled.
        const bool editing = settings_->isEditing();
        if (!editing) {
            if (settings_->isEmpty())
                settings_->append();
            else
                settings_->edit();
        }
        const PupilSettingsRow fresh = ReadPupilSettingsRow(*settings_);
        if (action)
            refusal = SetBackRefusal(*action, fresh);
        // Another teacher put the pupil in test or repeat mode meanwhile: the form would not
        // have offered the action; it says why, as its status text does.
        if (!refusal && action && fresh.status != kPractise)
            refusal = StatusText(view());
        if (refusal) {
            if (!editing)
                settings_->cancel();
            return;
        }
        WritePupilRoute(*settings_, change(fresh));
        try {
            settings_->post();
        } catch (...) {
            // The refused record stays in the form; nothing half-written reaches the table.
            settings_->cancel();
            throw;
        }
    });
    if (refusal) {
        Warn(*refusal);
        return false;
    }
    return written;
}

bool PupilSettingsModel::applyPick(int mapNo, int exerciseNo) {
    return write(PlanAction::Pick, [&](const PupilSettingsRow& fresh) {
        return PickExercise(fresh, mapNo, exerciseNo);
    });
}

bool PupilSettingsModel::mayEditPractiseSettings() const {
    return hasRecord() && mayChange(PlanAction::PractiseSettings);
}

bool PupilSettingsModel::mayEnterTestMode() const {
    return hasRecord() && mayChange(PlanAction::TestMode);
}

TestSettings PupilSettingsModel::testSettings() const {
    if (!hasRecord())
        return {};
    db::Table& t = *settings_;
    // Filled by position, so the order has to match the declaration of TestSettings. All four are
    // integers: a swapped pair would still compile and put ToetsMaxItems into ToetsPercCorrect.
    return {t[fields::psettings::ToetsPercCorrect].asInteger(),
            t[fields::psettings::ToetsMaxItems].asInteger(),
            t[fields::psettings::ToetsDenktijd].asInteger(),
            t[fields::psettings::ToetsSkipWordCount].asInteger()};
}

// The range test comes before the record is touched, so a refused value leaves nothing to undo.
// The four settings and the new route then go in one post.
bool PupilSettingsModel::applyTestMode(const TestSettings& s) {
    if (auto refusal = RangeRefusal(s)) {
        messageDlg(*refusal, MessageKind::Error, Button::Ok);
        return false;
    }
    if (!hasRecord() || !lockTestPasses())
        return false;
    return db::reportingDbErrors([&] {
        db::Table& t = *settings_;
        t.edit();
        t[fields::psettings::ToetsPercCorrect].setInteger(s.ToetsPercCorrect);
        t[fields::psettings::ToetsMaxItems].setInteger(s.ToetsMaxItems);
        t[fields::psettings::ToetsDenktijd].setInteger(s.ToetsDenktijd);
        t[fields::psettings::ToetsSkipWordCount].setInteger(s.ToetsSkipWordCount);
        WritePupilRoute(t, EnterTestMode(ReadPupilSettingsRow(t)));
        try {
            t.post();
        } catch (...) {
            t.cancel();
            throw;
        }
    });
}

bool PupilSettingsModel::mayEnterRepeatMode() const {
    return hasRecord() && mayChange(PlanAction::RepeatMode);
}

bool PupilSettingsModel::applyRepeatMode(int mapNo, int startExerciseNo, int endExerciseNo) {
    // Without this test write() would append a record for a pupil who has none.
    if (!hasRecord())
        return false;
    return write(PlanAction::RepeatMode, [&](const PupilSettingsRow& fresh) {
        return EnterRepeatMode(fresh, mapNo, startExerciseNo, endExerciseNo);
    });
}

bool PupilSettingsModel::reset() {
    if (!hasRecord())
        return false;
    // Passing no action skips both the set-back test and the status test in write(), so a pupil
    // whose status is not kPractise can still be reset.
    return write(std::nullopt, [](const PupilSettingsRow& fresh) { return Reset(fresh); });
}

// Each pupil is posted separately, and an error ends the loop while earlier posts stay. Given 3, 8
// and 9 for a group that holds 3 and 9, pupil 8 is skipped and the result is 2; if the post for 9
// fails, it is 1.
int PupilSettingsModel::assignToGroup(const QList<int>& pupilNos, int mapNo, int exerciseNo) {
    savePending();
    QList<int> groupPupils;
    // Read by row number instead of stepping the cursor, because settings_ would follow each step.
    for (int row = 0; row < pupils_->recordCount(); ++row)
        groupPupils << pupils_->valueAt(row, fields::pupils::PupilNo).toInt();
    db::Table all(session_, kProductAlias, tables::psettings);
    guardSettings(all);
    db::openWith(all, db::OpenOptions().byFields(fields::psettings::PupilNo));
    int changed = 0;
    db::reportingDbErrors([&] {
        for (int pupilNo : pupilNos) {
            if (!groupPupils.contains(pupilNo))
                continue;
            PupilSettingsRow record;
            if (all.findKey({pupilNo})) {
                all.edit(); // the record as it is now, under its lock
                record = ReadPupilSettingsRow(all);
            } else {
                all.append();
                all[fields::psettings::PupilNo].setInteger(pupilNo);
                record = NewPlanRecord();
            }
            WritePupilRoute(all, AssignByGroup(record, mapNo, exerciseNo));
            all.post();
            ++changed;
        }
    });
    if (all.isEditing())
        all.cancel();
    // The changes went through the other cursor, so the shown one has to read its record again.
    settings_->refresh();
    return changed;
}

// In a group of 5 where 2 pupils have no record, 3 records are written and notChanged is 2. The
// shown pupil is part of both counts. A group of one writes nothing but still gets the report.
std::optional<QString> PupilSettingsModel::copyRightsToGroup() {
    savePending();
    if (!askYesNo(T::kCopyRightsQuestion))
        return std::nullopt;
    QList<bool> rights;
    for (const QString& right : kRights)
        rights << (hasRecord() && (*settings_)[right].asBoolean());
    const int groupSize = pupils_->recordCount();
    int notChanged = 0;
    if (groupSize > 1) {
        db::Table all(session_, kProductAlias, tables::psettings);
        guardSettings(all);
        db::openWith(all, db::OpenOptions().byFields(fields::psettings::PupilNo));
        db::reportingDbErrors([&] {
            for (int row = 0; row < groupSize; ++row) {
                if (!all.findKey({pupils_->valueAt(row, fields::pupils::PupilNo)})) {
                    ++notChanged;
                    continue;
                }
                all.edit();
                for (int i = 0; i < kRights.size(); ++i)
                    all[kRights[i]].setBoolean(rights[i]);
                all.post();
            }
        });
        if (all.isEditing())
            all.cancel();
        settings_->refresh();
    }
    const QString report = CopyRightsReport(notChanged, groupSize);
    messageDlg(report, MessageKind::Information, Button::Ok);
    return report;
}

// The lock is tested before the question, so the teacher is not asked about a deletion that would
// then be refused. The pupil must have exactly one record.
bool PupilSettingsModel::deleteSettings() {
    if (!hasRecord() || settings_->recordCount() != 1 || !lockTestPasses())
        return false;
    if (!askYesNo(T::kDeleteQuestion))
        return false;
    return db::reportingDbErrors([&] { settings_->deleteRecord(); });
}

// If an edit is already open, the value joins it and is not posted here; savePending() or another
// later post does that. Otherwise this one field gets its own edit and post.
bool PupilSettingsModel::writeSetting(const QString& field, int value) {
    if (auto refusal = RangeRefusal(field, value)) {
        messageDlg(*refusal, MessageKind::Error, Button::Ok);
        return false;
    }
    if (!hasRecord() || !lockTestPasses())
        return false;
    return db::reportingDbErrors([&] {
        db::Table& t = *settings_;
        const bool started = !t.isEditing();
        if (started)
            t.edit();
        t[field].setInteger(value);
        if (started)
            t.post();
    });
}

void PupilSettingsModel::savePending() {
    if (settings_->isEditing())
        db::reportingDbErrors([&] { settings_->post(); });
}

} // namespace vnt::teacher
