/*
 * Holds the cursor over the groups and the bars last read for one of them. Moving the cursor does
 * not read bars; the caller compares the group numbers and then calls readBars.
 */
#include "teacher/presentation/HistogramModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

HistogramModel::HistogramModel(db::Session& session)
    : session_(session),
      groups_(db::openTable(session, kCentralAlias, tables::pmaps,
                            db::OpenOptions().forReading().byIndex(indexes::pmaps::ByOrderNo))) {
}

HistogramModel::~HistogramModel() = default;

int HistogramModel::groupNo() const {
    return groups_->isEmpty() ? 0 : (*groups_)[fields::pmaps::PupilMapNo].asInteger();
}

void HistogramModel::showGroup(int pupilMapNo) {
    groups_->locate(fields::pmaps::PupilMapNo, {pupilMapNo});
}

void HistogramModel::readBars() {
    // Without groups this becomes 0, which differs from the initial -1, so an empty list also
    // counts as read.
    barsGroupNo_ = groupNo();
    bars_ = groups_->isEmpty() ? QList<HistogramBar>{} : ReadGroupLevels(session_, groupNo());
}

} // namespace vnt::teacher
