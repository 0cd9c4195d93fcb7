/*
 * Builds the worksheet plan for a pupil's current exercise or for an exercise picked directly, and
 * writes it to the hand-over path. Both routes clear the hand-over, read the exercise and return a
 * plan holding either a refusal text or the sheet's content. WriteWorksheet does not look at the
 * refusal, so callers must test it first.
 */
#include "teacher/presentation/SheetByTeacherModel.h"

#include "common/sheets/presentation/SheetRules.h"
#include "common/sheets/presentation/SheetSource.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

namespace {

// The worksheet of an exercise that offers one, for a pupil by the teacher or not.
WorksheetPlan PlanOf(const sheets::ExerciseSheet& sheet, bool forPupilByTeacher) {
    WorksheetPlan plan;
    plan.screenNo = sheet.screenNo;
    plan.level = sheet.level;
    plan.header =
        sheets::WorksheetHeader(sheet.mapName, sheet.level, sheet.exerciseName, forPupilByTeacher);
    plan.items = sheet.items;
    return plan;
}

} // namespace

WorksheetPlan PupilWorksheetPlan(db::Session& session, int pupilNo,
                                 const sheets::SheetHandOver& handOver) {
    WorksheetPlan plan;
    auto settings = db::openTable(session, kProductAlias, tables::psettings,
                                  db::OpenOptions()
                                      .forReading()
                                      .byFields(fields::psettings::PupilNo)
                                      .inRange({pupilNo}, {pupilNo}));
    settings->first();
    // Exactly one settings row is accepted; none or several give the refusal, and the hand-over is
    // then not cleared.
    if (settings->recordCount() != 1) {
        plan.refusal = kSheetNoLevelText;
        return plan;
    }
    const PupilSettingsRow route = ReadPupilSettingsRow(*settings);
    // Clearing comes before the read because ReadExerciseSheet receives the same hand-over; doing
    // it afterwards could discard what the read placed there.
    handOver.Clear();
    const sheets::ExerciseSheet sheet =
        sheets::ReadExerciseSheet(session, route.exerciseMapNo, route.exerciseNo, handOver);
    // The first failing test picks the message, so a missing exercise is reported before its
    // screen or list is judged.
    if (!sheet.exerciseFound || !sheet.mapFound) {
        plan.refusal = kSheetNoSumsText;
        return plan;
    }
    if (!sheets::OffersWorksheet(sheet.screenNo)) {
        plan.refusal = kSheetPupilScreenText;
        return plan;
    }
    if (sheet.items.isEmpty()) {
        plan.refusal = kSheetEmptyListText;
        return plan;
    }
    return PlanOf(sheet, true);
}

WorksheetPlan ExerciseWorksheetPlan(db::Session& session, int exerciseNo,
                                    const sheets::SheetHandOver& handOver) {
    WorksheetPlan plan;
    handOver.Clear();
    const sheets::ExerciseSheet sheet = sheets::ReadExerciseSheet(session, 0, exerciseNo, handOver);
    // The list is tested before the screen, the reverse of the pupil route: an exercise failing
    // both is reported here as having no sums.
    if (sheet.items.isEmpty()) {
        plan.refusal = kSheetExerciseNoSumsText;
        return plan;
    }
    if (!sheets::OffersWorksheet(sheet.screenNo)) {
        plan.refusal = kSheetExerciseScreenText;
        return plan;
    }
    return PlanOf(sheet, false);
}

bool WriteWorksheet(const WorksheetPlan& plan, const sheets::SheetHandOver& handOver) {
    return sheets::WriteSheetFile(handOver.SheetPath(), plan.screenNo, plan.level, plan.header,
                                  plan.items);
}

} // namespace vnt::teacher
