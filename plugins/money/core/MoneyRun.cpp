/*
 * Turns a stored exercise into a playable money run. The shared list loader reads the settings
 * first; then the exercise's page picks the game, and the list text is read again by that game's
 * rules, replacing the loader's items and count. Whatever prevents playing is left as text in
 * settings.missing.
 */
#include "plugins/money/core/MoneyRun.h"

#include "foundation/practice/Shuffle.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::money {

namespace {
// One plug-in for pages 18 to 22: each reads the settings fields of its own page.
const lists::ListScreen kMoneyScreen{
    .screen = 18, .letterSymbols = MoneyLetterSymbols, .settingsByPage = true};
} // namespace

MoneyRun LoadMoneyRun(lists::ListDatabase& data, int aPupilNo, int aExerciseNo,
                      TPList& personalSums) {
    MoneyRun run;
    run.settings = data.load(kMoneyScreen, aPupilNo, aExerciseNo, personalSums);
    const plugin::ExerciseRecord& exercise = data.exercise();
    // Without an exercise or an open context there is no list to read; the loader's settings go
    // back as they are.
    if (!exercise.found || !data.context().isOpen())
        return run;
    const std::optional<MoneyMode> mode = ModeOfPage(exercise.exercisePageNo);
    if (!mode) {
        run.settings.missing = lists::MissingText(lists::Missing::Exercise);
        return run;
    }
    lists::ListSettings& settings = run.settings;
    const QString sums = lists::MissingText(lists::Missing::Sums);
    const QString itemCount = lists::MissingText(lists::Missing::ItemCount);
    // Missing sums or a missing item count are judged again below, on the money items. Any other
    // reason still holds and ends the load.
    if (!settings.missing.isEmpty() && settings.missing != sums && settings.missing != itemCount)
        return run;

    const MoneyList list = ReadMoneyList(*mode, MoneyListLines(data.context().listText()));
    run.setup = {*mode, list.moneyUnit, list.notes};
    settings.items = list.items;
    if (exercise.willekeurigeVolgorde && *mode != MoneyMode::Count)
        MixList(settings.items);
    const lists::ModeFields fields = lists::ModeSettingFields(settings.screen, settings.testing);
    db::Table& record = data.context().settings();
    // A settings table without this field counts as 0, which stops every game but memory, as that
    // one does not use the setting.
    const int maxItems =
        record.hasField(fields.maxItems) ? record.fieldByName(fields.maxItems).asInteger() : 0;
    settings.itemCount = MoneyItemCount(*mode, maxItems, int(settings.items.size()));
    settings.missing.clear();
    // Tested before the count, because an empty list also makes the count 0 and would otherwise
    // give the wrong reason.
    if (settings.items.isEmpty())
        settings.missing = sums;
    else if (settings.itemCount == 0)
        settings.missing = itemCount;
    return run;
}

} // namespace vnt::money
