#include "teacher/presentation/PupilBrowseModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

PupilBrowseModel::PupilBrowseModel(db::Session& session) {
    groups_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pmaps);
    settingsProbe_ = std::make_unique<db::Table>(session, kProductAlias, tables::psettings);

    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pupils);
    pupils_->setMasterSource(groups_.get(), fields::pmaps::PupilMapNo);
    AddFullNameField(*pupils_);
    db::Table* probe = settingsProbe_.get();
    pupils_->setFilterCallback([probe](db::Table& pupil) {
        return probe->findKey({pupil[fields::pupils::PupilNo].asInteger()});
    });
    pupils_->setFiltered(true);

    settings_ = std::make_unique<db::Table>(session, kProductAlias, tables::psettings);
    settings_->setMasterSource(pupils_.get(), fields::pupils::PupilNo);

    const db::OpenOptions bySettingsKey = db::OpenOptions().byIndex(QStringLiteral("ByPupilNo"));
    db::openWith(*settingsProbe_, db::OpenOptions(bySettingsKey).forReading());
    db::openWith(*groups_, db::OpenOptions().forReading().byIndex(QStringLiteral("ByOrderNo")));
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
