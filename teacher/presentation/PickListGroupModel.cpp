/*
 * Offers the pupils of one group from the central database, and keeps one map and exercise from
 * the product database for them. choose stores the numbers and looks up their texts at once, so
 * the getters touch no cursor afterwards. Grid rows are turned into pupil numbers separately.
 */
#include "teacher/presentation/PickListGroupModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"
#include "teacher/presentation/PupilSettingsRules.h"

namespace vnt::teacher {

PickListGroupModel::PickListGroupModel(db::Session& session, int pupilMapNo) {
    pupils_ = std::make_unique<db::Table>(session, kCentralAlias, tables::pupils);
    // The full-name field is added while the cursor is still closed, before openWith.
    AddFullNameField(*pupils_);
    // PupilNo as second field gives pupils with the same first name a fixed order. Group 7 gives
    // the filter "PupilMapNo=7".
    db::openWith(*pupils_,
                 ReadingBy(FieldOrder({fields::pupils::FirstName, fields::pupils::PupilNo}))
                     .where(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo)));
    // Both lookup tables are ordered by their own number, because findKey in choose searches on
    // the order fields.
    maps_ = db::openTable(session, kProductAlias, tables::emaps,
                          ReadingBy(fields::emaps::ExerciseMapNo));
    exercises_ =
        db::openTable(session, kProductAlias, tables::exer, ReadingBy(fields::exer::ExerciseNo));
}

PickListGroupModel::~PickListGroupModel() {
    for (auto* t : {&exercises_, &maps_, &pupils_})
        (*t)->close();
}

void PickListGroupModel::choose(int exerciseMapNo, int exerciseNo) {
    mapNo_ = exerciseMapNo;
    exerciseNo_ = exerciseNo;
    // A number that is not found leaves its text empty, while the number itself stays stored.
    exerciseText_ = exercises_->findKey({exerciseNo})
                        ? ExerciseText((*exercises_)[fields::exer::Page].asInteger(),
                                       (*exercises_)[fields::exer::Name].asString())
                        : QString();
    mapText_ =
        maps_->findKey({exerciseMapNo}) ? (*maps_)[fields::emaps::Name].asString() : QString();
}

QList<int> PickListGroupModel::pupilNosOfRows(const QList<int>& rows) const {
    QList<int> numbers;
    // Reads by row position, so the pupil cursor stays where it is; a row given twice gives its
    // number twice.
    for (int row : rows)
        numbers << pupils_->valueAt(row, fields::pupils::PupilNo).toInt();
    return numbers;
}

} // namespace vnt::teacher
