/*
 * Gives access to the current record of the screens table, which the constructor opens for
 * reading: showScreen looks for a screen number, and the getters read whichever record is current.
 */
#include "teacher/presentation/SetUpExercisesModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

SetUpExercisesModel::SetUpExercisesModel(db::Session& session)
    : screens_(
          db::openTable(session, kProductAlias, tables::EXERPAGE, db::OpenOptions().forReading())) {
}

SetUpExercisesModel::~SetUpExercisesModel() = default;

bool SetUpExercisesModel::hasScreens() const {
    return !screens_->isEmpty();
}

// An empty table gives 0 here, and an empty name in screenName, instead of reading a field without
// a record.
int SetUpExercisesModel::screenNo() const {
    return hasScreens() ? (*screens_)[fields::EXERPAGE::ExercisePageNo].asInteger() : 0;
}

QString SetUpExercisesModel::screenName() const {
    return hasScreens() ? (*screens_)[fields::EXERPAGE::Name].asString() : QString();
}

void SetUpExercisesModel::showScreen(int screenNo) {
    screens_->locate(fields::EXERPAGE::ExercisePageNo, {screenNo});
}

} // namespace vnt::teacher
