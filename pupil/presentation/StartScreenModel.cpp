#include "pupil/presentation/StartScreenModel.h"

#include "common/report/presentation/ReportData.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"

namespace vnt::pupil {

namespace {
const QString& kCentral = kCentralAlias;
const QString& kProduct = kProductAlias;

} // namespace

class StartScreenModel::GroupSettings : public report::SettingsRecordProbe {
    using SettingsRecordProbe::SettingsRecordProbe;
};

StartScreenModel::StartScreenModel(db::Session& session) : session_(session) {
}

StartScreenModel::~StartScreenModel() {
    close();
}

void StartScreenModel::open(const TCFG& cfg) {
    close();
    tbGP_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("gp"));
    tbGP_->open();

    tbExerciseMaps_ =
        db::openTable(session_, kProduct, QStringLiteral("emaps"),
                      db::OpenOptions().forReading().byFields(fields::emaps::OrderNo));
    tbPupilMaps_ = db::openTable(session_, kCentral, QStringLiteral("pmaps"),
                                 db::OpenOptions().forReading().byFields(fields::pmaps::OrderNo));

    tbPupils_ = std::make_unique<db::Table>(session_, kCentral, tables::pupils);
    tbPupils_->setReadOnly(true);
    tbPupils_->setIndexFieldNames(fields::pupils::FirstName);
    AddFullNameField(*tbPupils_);
    // Only pupils the teacher admitted to the product (they have a settings record) are
    // listed when the list shows one group.
    tbPupils_->setFilterCallback([this](db::Table& pupils) {
        return filteredGroupNo_ == 0 ||
               hasSettingsRecordFor(pupils[fields::pupils::PupilMapNo].asInteger(),
                                    pupils[fields::pupils::PupilNo].asInteger());
    });
    withSettings_ = std::make_unique<GroupSettings>(session_);
    if (cfg.LastPupilMapWorked > 0) {
        withSettings_->readGroup(cfg.LastPupilMapWorked);
        tbPupils_->setFilter(QStringLiteral("PupilMapNo=%1").arg(cfg.LastPupilMapWorked));
        filteredGroupNo_ = cfg.LastPupilMapWorked;
        tbPupilMaps_->locate(fields::pmaps::PupilMapNo, {cfg.LastPupilMapWorked});
    }
    // Without a group every pupil is listed, still through the callback: a view read
    // through it is read in one pass, rows and all, where the whole school's list would
    // otherwise be read in part, then by its keys, then again in pages.
    tbPupils_->setFiltered(true);

    tbTempPupilSettings_ =
        db::openTable(session_, kProduct, tables::psettings,
                      db::OpenOptions().forReading().byFields(fields::psettings::PupilNo));
    tbPupils_->open();
    if (cfg.LastPupilWorked > 0)
        tbPupils_->locate(fields::pupils::PupilNo, {cfg.LastPupilWorked});

    tbResults_ = std::make_unique<db::Table>(session_, kProduct, tables::results);
    tbResults_->setIndexFieldNames(fields::results::PupilNo);
    tbResults_->setMasterSource(tbPupils_.get(), fields::pupils::PupilNo);
    tbResults_->open();

    tbPupilSettings_ = std::make_unique<db::Table>(session_, kProduct, tables::psettings);
    tbPupilSettings_->setIndexFieldNames(fields::psettings::PupilNo);
    tbPupilSettings_->setMasterSource(tbPupils_.get(), fields::pupils::PupilNo);
    tbPupilSettings_->onDataChange = [this](db::Table&, const QString& field) {
        if (field.isEmpty())
            pupilChanged();
    };
    tbPupilSettings_->open();

    tbExercises_ = std::make_unique<db::Table>(session_, kProduct, tables::exer);
    tbExercises_->setReadOnly(true);
    tbExercises_->setIndexFieldNames(
        FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}));
    tbExercises_->setMasterSource(tbExerciseMaps_.get(), fields::emaps::ExerciseMapNo);
    tbExercises_->open();
}

void StartScreenModel::close() {
    // Details first, the sentinel last: while it is held the teacher program knows that
    // a pupil program works on the data.
    for (auto* table : {&tbResults_, &tbExercises_, &tbPupilSettings_, &tbPupils_, &tbPupilMaps_,
                        &tbExerciseMaps_, &tbTempPupilSettings_, &tbGP_}) {
        if (*table)
            (*table)->close();
        table->reset();
    }
    filteredGroupNo_ = 0;
}

bool StartScreenModel::isOpen() const {
    return tbPupils_ && tbPupils_->isActive();
}

void StartScreenModel::pupilChanged() {
    if (onPupilChanged)
        onPupilChanged();
}

// The group's pupils with a settings record are read when the group is chosen, in one
// statement, rather than the settings table searched for every pupil.
bool StartScreenModel::hasSettingsRecordFor(int pupilMapNo, int pupilNo) {
    return withSettings_ && withSettings_->has(pupilMapNo, pupilNo);
}

QList<PupilEntry> StartScreenModel::pupils() {
    // The walk holds the settings record still, so no pupil change is announced.
    return db::readRecords<PupilEntry>(*tbPupils_, [](db::Table& pupils) {
        return PupilEntry{pupils[fields::pupils::PupilNo].asInteger(),
                          pupils[fields::pupils::FullName].asString()};
    });
}

int StartScreenModel::currentPupilNo() {
    if (tbPupils_->isEmpty())
        return 0;
    return (*tbPupils_)[fields::pupils::PupilNo].asInteger();
}

QString StartScreenModel::currentFirstName() {
    if (tbPupils_->isEmpty())
        return {};
    return (*tbPupils_)[fields::pupils::FirstName].asString();
}

bool StartScreenModel::selectPupil(int pupilNo) {
    if (pupilNo == currentPupilNo() && !tbPupils_->isEmpty())
        return true;
    return tbPupils_->locate(fields::pupils::PupilNo, {pupilNo});
}

bool StartScreenModel::hasSettingsRecord() {
    return !tbPupils_->isEmpty() && !tbPupilSettings_->isEmpty();
}

std::optional<PupilRights> StartScreenModel::currentRights() {
    if (!hasSettingsRecord())
        return std::nullopt;
    db::Table& settings = *tbPupilSettings_;
    PupilRights rights;
    rights.CanCreateDisk = settings[fields::psettings::CanCreateDisk].asBoolean();
    rights.CanPrintPaper = settings[fields::psettings::CanPrintPaper].asBoolean();
    rights.CanSeeProgress = settings[fields::psettings::CanSeeProgress].asBoolean();
    rights.CanPrintDiplomas = settings[fields::psettings::CanPrintDiplomas].asBoolean();
    return rights;
}

QList<GroupEntry> StartScreenModel::groups() {
    return db::readRecords<GroupEntry>(*tbPupilMaps_, [](db::Table& groups) {
        return GroupEntry{groups[fields::pmaps::PupilMapNo].asInteger(),
                          groups[fields::pmaps::Name].asString()};
    });
}

int StartScreenModel::currentGroupNo() {
    if (tbPupilMaps_->isEmpty())
        return 0;
    return (*tbPupilMaps_)[fields::pmaps::PupilMapNo].asInteger();
}

db::Bookmark StartScreenModel::positionGroupsOnSelectedPupil() {
    if (!tbPupils_->isEmpty())
        locateGroup((*tbPupils_)[fields::pupils::PupilMapNo].asInteger());
    return tbPupilMaps_->isEmpty() ? db::kNoBookmark : tbPupilMaps_->bookmark();
}

void StartScreenModel::locateGroup(int pupilMapNo) {
    tbPupilMaps_->locate(fields::pmaps::PupilMapNo, {pupilMapNo});
}

void StartScreenModel::restoreGroups(db::Bookmark mark) {
    if (mark != db::kNoBookmark && tbPupilMaps_->bookmarkValid(mark))
        tbPupilMaps_->gotoBookmark(mark);
}

void StartScreenModel::chooseGroup(int pupilMapNo, TCFG& cfg) {
    cfg.LastPupilWorked = 0;
    cfg.LastPupilMapWorked = pupilMapNo;
    locateGroup(pupilMapNo);
    filterOnGroup(pupilMapNo);
}

void StartScreenModel::filterOnGroup(int pupilMapNo) {
    // The list is read once, on the new group: never the whole school in between.
    withSettings_->readGroup(pupilMapNo);
    filteredGroupNo_ = pupilMapNo;
    tbPupils_->setFilter(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo));
    tbPupils_->setFiltered(true);
}

QString StartScreenModel::remoteDatabaseName() const {
    const db::Database* product = session_.findDatabase(kProduct);
    return product ? product->remoteName() : QString();
}

} // namespace vnt::pupil
