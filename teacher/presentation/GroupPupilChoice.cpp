/*
 * Lets a group and one of its pupils be chosen through a chain of linked tables: pupils follow the
 * current group, settings follow the current pupil. Only pupils with a settings record are shown,
 * which a second, separate table on the settings decides.
 */
#include "teacher/presentation/GroupPupilChoice.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

GroupPupilChoice::GroupPupilChoice(db::Session& session) {
    groups_ = std::make_unique<db::Table>(session, kCentralAlias, QStringLiteral("PMAPS.DAT"));
    groups_->setIndexName(QStringLiteral("ByOrderNo"));
    groups_->setReadOnly(true);

    settingsProbe_ = std::make_unique<db::Table>(session, kProductAlias, tables::psettings);
    settingsProbe_->setIndexName(QStringLiteral("ByPupilNo"));
    settingsProbe_->setReadOnly(true);

    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, QStringLiteral("Pupils.DAT"));
    // The group number leads for the link; first name and then number sort the pupils inside the
    // group.
    pupils_->setIndexFieldNames(FieldOrder(
        {fields::pupils::PupilMapNo, fields::pupils::FirstName, fields::pupils::PupilNo}));
    pupils_->setMasterSource(groups_.get(), fields::pmaps::PupilMapNo);
    pupils_->setReadOnly(true);
    AddFullNameField(*pupils_);
    // The filter searches its own table, so testing pupils never moves settings_, which must stay
    // with the current pupil. The callback holds a plain pointer, so settingsProbe_ has to live as
    // long as the filter is used.
    db::Table* probe = settingsProbe_.get();
    pupils_->setFilterCallback([probe](db::Table& pupil) {
        return probe->findKey({pupil[fields::pupils::PupilNo].asInteger()});
    });
    pupils_->setFiltered(true);

    settings_ = std::make_unique<db::Table>(session, kProductAlias, QStringLiteral("PSettings"));
    settings_->setIndexName(QStringLiteral("ByPupilNo"));
    settings_->setMasterSource(pupils_.get(), fields::pupils::PupilNo);

    // The probe opens first because the pupil filter searches it; after that each master opens
    // before its detail.
    settingsProbe_->open();
    groups_->open();
    pupils_->open();
    settings_->open();
}

GroupPupilChoice::~GroupPupilChoice() = default;

// An unknown group leaves both cursors alone. The pupil is searched only among the visible pupils
// of the group just found.
void GroupPupilChoice::locate(int pupilMapNo, int pupilNo) {
    if (!groups_->locate(fields::pmaps::PupilMapNo, {pupilMapNo}))
        return;
    pupils_->locate(fields::pupils::PupilNo, {pupilNo});
}

int GroupPupilChoice::groupNo() {
    return groups_->isEmpty() ? 0 : (*groups_)[fields::pmaps::PupilMapNo].asInteger();
}

int GroupPupilChoice::pupilNo() {
    return pupils_->isEmpty() ? 0 : (*pupils_)[fields::pupils::PupilNo].asInteger();
}

} // namespace vnt::teacher
