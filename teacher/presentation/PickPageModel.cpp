/*
 * Shows exercise screens one type group at a time by putting a range on a single cursor.
 * Presetting a screen lifts the range, finds the screen, derives its group and narrows the cursor
 * again; choosing a type item only narrows it. The constructor also notes which type items have
 * screens, and acceptChoice writes the current screen number to the shared CFG record.
 */
#include "teacher/presentation/PickPageModel.h"

#include "foundation/ScreenPlugin.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

#include <QFileInfo>

namespace vnt::teacher {

PickPageModel::PickPageModel(db::Session& session) {
    pages_ = std::make_unique<db::Table>(session, kProductAlias, tables::EXERPAGE);
    // showRange passes plain type numbers as bounds, so this index on the exercise type has to
    // stay the active order.
    db::openWith(*pages_, ReadingBy().byIndex(indexes::EXERPAGE::ind_ExerciseType));
    // The type combo box starts on its first item, which is not applied until chosen.
    typeItem_ = 0;
    // Which items hold a screen: the types of all screens, and nothing else, are read.
    itemsWithScreens_ = QList<bool>(ExerciseTypeGroups().size(), false);
    auto types = db::openTable(
        session, kProductAlias, tables::EXERPAGE,
        db::OpenOptions().forReading().reading({QString(fields::EXERPAGE::ExerciseType)}));
    for (types->first(); !types->eof(); types->next()) {
        const int item = ExerciseTypeItemOf((*types)[fields::EXERPAGE::ExerciseType].asInteger());
        // Types outside the items give -1 and are skipped: type 250 marks item 1, type 50 marks
        // nothing.
        if (item >= 0)
            itemsWithScreens_[item] = true;
    }
}

bool PickPageModel::typeItemHasScreens(int item) const {
    // An index outside the list, such as -1, gives false.
    return itemsWithScreens_.value(item, false);
}

PickPageModel::~PickPageModel() = default;

int PickPageModel::ExerciseNo() const {
    return CurrentNumber(*pages_, fields::EXERPAGE::ExercisePageNo);
}

QString PickPageModel::ScreenNotThereText(int screenNo) {
    return QStringLiteral("Dit oefenscherm is er nog niet: het onderdeel %1 is niet "
                          "geïnstalleerd. Een leerling kan er nog niet mee oefenen.")
        .arg(PluginFileName(screenNo));
}

QString PickPageModel::availabilityText() const {
    const int screen = ExerciseNo();
    // An empty view gives screen number 0, so emptiness is tested before a plug-in file is looked
    // for.
    if (pages_->isEmpty() || QFileInfo::exists(PluginFilePath(screen)))
        return {};
    return ScreenNotThereText(screen);
}

void PickPageModel::setExerciseNo(int number) {
    // With the old range still on, the search would miss screens of other groups.
    pages_->cancelRange();
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
    // The type comes from the row found: 305 gives item 2 and range 300-399. A missing number
    // leaves the first row current, so that row's type picks the group.
    const int type = CurrentNumber(*pages_, fields::EXERPAGE::ExerciseType);
    typeItem_ = ExerciseTypeItemOf(type);
    const ExerciseTypeGroup range = ExerciseTypeRangeOf(type);
    showRange(range.low, range.high);
    // The range has changed the view since the first search, so the screen is made current again
    // within it.
    SearchFromLast(*pages_, fields::EXERPAGE::ExercisePageNo, number);
}

void PickPageModel::selectTypeItem(int item) {
    // An invalid item, including -1, leaves both the selection and the range as they were.
    if (item < 0 || item >= ExerciseTypeGroups().size())
        return;
    typeItem_ = item;
    const ExerciseTypeGroup& group = ExerciseTypeGroups()[item];
    showRange(group.low, group.high);
}

void PickPageModel::showRange(int low, int high) {
    pages_->setRange({low}, {high});
}

void PickPageModel::acceptChoice() {
    CFG.LastExercisePage = ExerciseNo();
}

} // namespace vnt::teacher
