#include "teacher/presentation/PupilBrowseModel.h"

#include "common/report/presentation/ReportData.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

class PupilBrowseModel::GroupSettings : public report::SettingsRecordProbe {
    using SettingsRecordProbe::SettingsRecordProbe;
};

PupilBrowseModel::PupilBrowseModel(db::Session& session)
    : withSettings_(std::make_unique<GroupSettings>(session)) {
    groups_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pmaps);

    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pupils);
    pupils_->setMasterSource(groups_.get(), fields::pmaps::PupilMapNo);
    AddFullNameField(*pupils_);
    // Whether a pupil has a settings record is read for the whole group when the group
    // becomes current, before its pupils are read; the pupils' rows come from the central
    // database, which cannot be asked anything else while they are read.
    pupils_->setFilterCallback([this](db::Table& pupil) {
        return withSettings_->has(pupil[fields::pupils::PupilMapNo].asInteger(),
                                  pupil[fields::pupils::PupilNo].asInteger());
    });
    // Before the group's pupils follow it; not while a walk holds the controls still.
    groups_->afterScroll = [this](db::Table& groups) {
        if (!groups.controlsDisabled() && groupNo() != withSettings_->group())
            withSettings_->readGroup(groupNo());
    };
    pupils_->setFiltered(true);

    settings_ = std::make_unique<db::Table>(session, kProductAlias, tables::psettings);
    settings_->setMasterSource(pupils_.get(), fields::pupils::PupilNo);

    const db::OpenOptions bySettingsKey = db::OpenOptions().byIndex(indexes::psettings::ByPupilNo);
    db::openWith(*groups_, db::OpenOptions().forReading().byIndex(indexes::pmaps::ByOrderNo));
    db::openWith(*pupils_, db::OpenOptions().forReading().byFields(
                               FieldOrder({fields::pupils::PupilMapNo, fields::pupils::FirstName,
                                           fields::pupils::PupilNo})));
    db::openWith(*settings_, bySettingsKey);
}

PupilBrowseModel::~PupilBrowseModel() = default;

void PupilBrowseModel::locate(int pupilMapNo, int pupilNo) {
    if (!groups_->locate(fields::pmaps::PupilMapNo, {pupilMapNo}))
        return;
    pupils_->locate(fields::pupils::PupilNo, {pupilNo});
}

int PupilBrowseModel::groupNo() {
    return groups_->isEmpty() ? 0 : (*groups_)[fields::pmaps::PupilMapNo].asInteger();
}

int PupilBrowseModel::pupilNo() {
    return pupils_->isEmpty() ? 0 : (*pupils_)[fields::pupils::PupilNo].asInteger();
}

} // namespace vnt::teacher
