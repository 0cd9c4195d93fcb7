#include "plugins/lists/core/ListDatabase.h"

#include "engine/core/StreamParser.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntSchema.h"
#include "foundation/lists/PList.h"
#include "platform/core/Clock.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListRules.h"
#include "plugins/frame/PersonalSumsChanges.h"
#include "plugins/frame/ResultsRow.h"
#include "plugins/frame/TurnEndSaver.h"

#include <QtDebug>
#include <optional>

namespace vnt::lists {

namespace ps = vnt::fields::psettings;

ListDatabase::ListDatabase(db::Session& session, QString centralAlias)
    : context_(session, std::move(centralAlias)) {
}

ListDatabase::~ListDatabase() = default;

Missing OpenListRun(plugin::ExerciseContext& context, int aPupilNo, int aExerciseNo) {
    if (!context.openPupil(aPupilNo))
        return Missing::Pupil;
    try {
        context.openExercise(aExerciseNo);
    } catch (const db::DbError& e) {
        if (e.code() != db::DbError::Code::NoCurrentRecord)
            throw;
        // A pupil without a settings record has nowhere to keep a run.
        return Missing::Pupil;
    }
    return Missing::Nothing;
}

int ListDatabase::settingOrZero(const QString& field) {
    // Not every screen has every setting (the splitting table has no tries, five in a row
    // no settings at all): a field the settings table does not define is not read, and its
    // value is 0. A defined field the record lacks (an older database) is worth a warning.
    static const db::TableDef* const table = FindVntTable(tables::psettings);
    if (table && !table->field(field))
        return 0;
    db::Table& record = context_.settings();
    if (!record.hasField(field)) {
        qWarning().noquote() << "exc_" + QString::number(screen_) << "no settings field" << field;
        return 0;
    }
    return record.fieldByName(field).asInteger();
}

ListSettings ListDatabase::load(const ListScreen& screen, int aPupilNo, int aExerciseNo,
                                TPList& personalSums) {
    screen_ = screen.screen;
    ListSettings settings;
    settings.screen = screen.screen;
    settings.canAbort = CanAbortExercises;
    settings.saveWorkReports = DoSaveWorkReports;
    const Missing missing = OpenListRun(context_, aPupilNo, aExerciseNo);
    settings.firstName = context_.firstName();
    if (missing != Missing::Nothing) {
        settings.missing = MissingText(missing);
        return settings;
    }
    db::Table& record = context_.settings();
    personalSums.SetText(record.fieldByName(ps::PersonalSums).asMemo());
    settings.testing = IsTestStatus(record.fieldByName(ps::Status).asString());
    if (screen.settingsByPage && context_.exercise().found) {
        screen_ = context_.exercise().exercisePageNo;
        settings.screen = screen_;
    }
    const ModeFields fields =
        ModeSettingFields(settings.screen, settings.testing, screen.testTakesOnlyNorm);
    // A game that counts its own way takes the whole list; no stored value means that, so
    // a negative MaxItems means no items, as 0 does.
    const std::optional<int> maxItems =
        screen.readsMaxItems ? std::optional<int>(settingOrZero(fields.maxItems)) : std::nullopt;
    settings.percCorrect = settingOrZero(fields.percCorrect);
    settings.skipWordCount = settingOrZero(fields.skipWordCount);
    settings.showTimer = record.fieldByName(ps::ShowTimer).asBoolean();

    const plugin::ExerciseRecord& exercise = context_.exercise();
    if (!exercise.found) {
        settings.missing = MissingText(Missing::Exercise);
        return settings;
    }
    settings.header = ReportHeader(exercise.name, currentClock().now().date());
    if (screen.timed)
        settings.denkTijd = context_.thinkingTime(exercise.exercisePageNo);
    settings.items =
        SumItems(context_.listWords(ListLetterSymbols(screen.letterSymbols)), screen.euroForF);
    if (exercise.willekeurigeVolgorde && !screen.keepsListOrder)
        RandomizeList(settings.items);
    const int listCount = int(settings.items.size());
    settings.itemCount = RunItemCount(maxItems.value_or(listCount), listCount, screen.maxItemsCap);
    if (settings.items.isEmpty())
        settings.missing = MissingText(Missing::Sums);
    else if (settings.itemCount == 0)
        settings.missing = MissingText(Missing::ItemCount);
    context_.markStart();
    return settings;
}

// The row and the settings record of a run are kept together or not at all, in one
// transaction: the pupil program judges the run by its row, and personal sums without their
// row would tell another story.
QString ListDatabase::write(const ListOutcome& outcome) {
    const QString logPrefix =
        QStringLiteral("exc_%1 pupil %2").arg(screen_).arg(context_.pupilNo());
    if (!context_.isOpen()) {
        const QString failure = QStringLiteral("settings record: not open");
        qWarning().noquote() << logPrefix << failure;
        return failure;
    }
    return plugin::KeepWholeTurn(
        context_.session().database(kProductAlias),
        {
            {QStringLiteral("results row"),
             [&] {
                 plugin::ResultsRow row = context_.resultsRow(screen_);
                 row.itemCount = outcome.itemCount;
                 row.correctCount = outcome.correctCount;
                 row.percCorrect = outcome.percCorrect;
                 row.resultsOK = outcome.resultsOK;
                 row.afgebroken = outcome.afgebroken;
                 row.bt = outcome.bt;
                 row.btEmpty = outcome.btEmpty;
                 row.status = outcome.status;
                 row.denkTijd = outcome.denkTijd;
                 row.herkansingen = outcome.herkansingen;
                 if (!outcome.willekeurigeVolgorde.isEmpty())
                     row.willekeurigeVolgorde = outcome.willekeurigeVolgorde;
                 row.report = outcome.report;
                 plugin::AppendResultsRow(context_.session(), row);
             }},
            {QStringLiteral("settings record"),
             [&] {
                 if (outcome.leaveSettingsRecord)
                     return;
                 db::Table& record = context_.settings();
                 record.edit();
                 plugin::WritePersonalSumsChanges(record, outcome.personalSumsChanges);
                 if (outcome.storeShowTimer)
                     record.fieldByName(ps::ShowTimer).setBoolean(outcome.showTimer);
                 record.post();
             },
             {},
             [&] { context_.settings().cancel(); }},
        },
        logPrefix);
}

} // namespace vnt::lists
