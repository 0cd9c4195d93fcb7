#include "pupil/presentation/StartScreenModel.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Session.h"

namespace vnt::pupil {

namespace {
const QString& kCentral = kCentralAlias;
const QString& kProduct = kProductAlias;

// The cursor keeps its place while a list is read through it.
class KeepPlace {
public:
    explicit KeepPlace(db::Table& table)
        : table_(table), mark_(table.isEmpty() ? db::kNoBookmark : table.bookmark()) {}
    ~KeepPlace() {
        if (mark_ != db::kNoBookmark && table_.bookmarkValid(mark_))
            table_.gotoBookmark(mark_);
        else if (!table_.isEmpty())
            table_.first();
    }

private:
    db::Table& table_;
    db::Bookmark mark_;
};
} // namespace

StartScreenModel::StartScreenModel(db::Session& session) : session_(session) {
}

StartScreenModel::~StartScreenModel() {
    close();
}

void StartScreenModel::open(const TCFG& cfg) {
    close();
    tbGP_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("gp"));
    tbGP_->open();

    tbExerciseMaps_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("emaps"));
    tbExerciseMaps_->setReadOnly(true);
    tbExerciseMaps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    tbExerciseMaps_->open();

    tbPupilMaps_ = std::make_unique<db::Table>(session_, kCentral, QStringLiteral("pmaps"));
    tbPupilMaps_->setReadOnly(true);
    tbPupilMaps_->setIndexFieldNames(QStringLiteral("OrderNo"));
    tbPupilMaps_->open();

    tbPupils_ = std::make_unique<db::Table>(session_, kCentral, QStringLiteral("pupils"));
    tbPupils_->setReadOnly(true);
    tbPupils_->setIndexFieldNames(QStringLiteral("FirstName"));
    AddFullNameField(*tbPupils_);
    // Only pupils the teacher admitted to the product (they have a settings record) are
    // listed when the list shows one group.
    tbPupils_->setFilterCallback([this](db::Table& pupils) {
        return hasSettingsRecordFor(pupils[QStringLiteral("PupilNo")].asInteger());
    });
    if (cfg.LastPupilMapWorked > 0) {
        tbPupils_->setFilter(QStringLiteral("PupilMapNo=%1").arg(cfg.LastPupilMapWorked));
        tbPupils_->setFiltered(true);
        filteredGroupNo_ = cfg.LastPupilMapWorked;
        tbPupilMaps_->locate(QStringLiteral("PupilMapNo"), {cfg.LastPupilMapWorked});
    }

    tbTempPupilSettings_ =
        std::make_unique<db::Table>(session_, kProduct, QStringLiteral("psettings"));
    tbTempPupilSettings_->setReadOnly(true);
    tbTempPupilSettings_->setIndexFieldNames(QStringLiteral("PupilNo"));
    tbTempPupilSettings_->open();
    tbPupils_->open();
    if (cfg.LastPupilWorked > 0)
        tbPupils_->locate(QStringLiteral("PupilNo"), {cfg.LastPupilWorked});

    tbResults_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("results"));
    tbResults_->setIndexFieldNames(QStringLiteral("PupilNo"));
    tbResults_->setMasterSource(tbPupils_.get(), QStringLiteral("PupilNo"));
    tbResults_->open();

    tbPupilSettings_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("psettings"));
    tbPupilSettings_->setIndexFieldNames(QStringLiteral("PupilNo"));
    tbPupilSettings_->setMasterSource(tbPupils_.get(), QStringLiteral("PupilNo"));
    tbPupilSettings_->onDataChange = [this](db::Table&, const QString& field) {
        if (field.isEmpty())
            pupilChanged();
    };
    tbPupilSettings_->open();

    tbExercises_ = std::make_unique<db::Table>(session_, kProduct, QStringLiteral("exer"));
    tbExercises_->setReadOnly(true);
    tbExercises_->setIndexFieldNames(QStringLiteral("ExerciseMapNo;OrderNo"));
    tbExercises_->setMasterSource(tbExerciseMaps_.get(), QStringLiteral("ExerciseMapNo"));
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
    if (!listing_ && onPupilChanged)
        onPupilChanged();
}

bool StartScreenModel::hasSettingsRecordFor(int pupilNo) {
    return tbTempPupilSettings_ && tbTempPupilSettings_->isActive() &&
           tbTempPupilSettings_->locate(QStringLiteral("PupilNo"), {pupilNo});
}

QList<PupilEntry> StartScreenModel::pupils() {
    QList<PupilEntry> list;
    listing_ = true;
    {
        KeepPlace place(*tbPupils_);
        for (tbPupils_->first(); !tbPupils_->eof(); tbPupils_->next())
            list.append({(*tbPupils_)[QStringLiteral("PupilNo")].asInteger(),
                         (*tbPupils_)[QStringLiteral("FullName")].asString()});
    }
    listing_ = false;
    return list;
}

int StartScreenModel::currentPupilNo() {
    if (tbPupils_->isEmpty())
        return 0;
    return (*tbPupils_)[QStringLiteral("PupilNo")].asInteger();
}

QString StartScreenModel::currentFirstName() {
    if (tbPupils_->isEmpty())
        return {};
    return (*tbPupils_)[QStringLiteral("FirstName")].asString();
}

bool StartScreenModel::selectPupil(int pupilNo) {
    if (pupilNo == currentPupilNo() && !tbPupils_->isEmpty())
        return true;
    return tbPupils_->locate(QStringLiteral("PupilNo"), {pupilNo});
}

bool StartScreenModel::hasSettingsRecord() {
    return !tbPupils_->isEmpty() && !tbPupilSettings_->isEmpty();
}

std::optional<PupilRights> StartScreenModel::currentRights() {
    if (!hasSettingsRecord())
        return std::nullopt;
    db::Table& settings = *tbPupilSettings_;
    PupilRights rights;
    rights.CanCreateDisk = settings[QStringLiteral("CanCreateDisk")].asBoolean();
    rights.CanPrintPaper = settings[QStringLiteral("CanPrintPaper")].asBoolean();
    rights.CanSeeProgress = settings[QStringLiteral("CanSeeProgress")].asBoolean();
    rights.CanPrintDiplomas = settings[QStringLiteral("CanPrintDiplomas")].asBoolean();
    return rights;
}

QList<GroupEntry> StartScreenModel::groups() {
    QList<GroupEntry> list;
    KeepPlace place(*tbPupilMaps_);
    for (tbPupilMaps_->first(); !tbPupilMaps_->eof(); tbPupilMaps_->next())
        list.append({(*tbPupilMaps_)[QStringLiteral("PupilMapNo")].asInteger(),
                     (*tbPupilMaps_)[QStringLiteral("Name")].asString()});
    return list;
}

int StartScreenModel::currentGroupNo() {
    if (tbPupilMaps_->isEmpty())
        return 0;
    return (*tbPupilMaps_)[QStringLiteral("PupilMapNo")].asInteger();
}

db::Bookmark StartScreenModel::positionGroupsOnSelectedPupil() {
    if (!tbPupils_->isEmpty())
        locateGroup((*tbPupils_)[QStringLiteral("PupilMapNo")].asInteger());
    return tbPupilMaps_->isEmpty() ? db::kNoBookmark : tbPupilMaps_->bookmark();
}

void StartScreenModel::locateGroup(int pupilMapNo) {
    tbPupilMaps_->locate(QStringLiteral("PupilMapNo"), {pupilMapNo});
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
    tbPupils_->setFiltered(false);
    tbPupils_->setFilter(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo));
    tbPupils_->setFiltered(true);
    filteredGroupNo_ = pupilMapNo;
}

QString StartScreenModel::remoteDatabaseName() const {
    const db::Database* product = session_.findDatabase(kProduct);
    return product ? product->remoteName() : QString();
}

} // namespace vnt::pupil
