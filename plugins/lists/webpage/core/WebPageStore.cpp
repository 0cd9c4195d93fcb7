/*
 * Loads what one visit needs through an ExerciseContext and later writes that visit as a results
 * row through the same context. loadPage must run before writeVisit, since it sets the screen
 * number and marks the start. A missing pupil or exercise and a failed write come back as text.
 */
#include "plugins/lists/webpage/core/WebPageStore.h"

#include "plugins/lists/core/ListDatabase.h"
#include "plugins/frame/PluginEntry.h"
#include "plugins/frame/ResultsRow.h"

#include <QtDebug>

namespace vnt::lists {

WebPageStore::WebPageStore(db::Session& session, QString centralAlias)
    : context_(session, std::move(centralAlias)) {
}

WebPageStore::~WebPageStore() = default;

WebPageStore::PageRun WebPageStore::loadPage(int screen, int aPupilNo, int aExerciseNo) {
    screen_ = screen;
    PageRun run;
    const Missing missing = OpenListRun(context_, aPupilNo, aExerciseNo);
    // Set before the checks, so a run with something missing carries the name too.
    run.firstName = context_.firstName();
    if (missing != Missing::Nothing) {
        run.missing = MissingText(missing);
        return run;
    }
    if (!context_.exercise().found) {
        run.missing = MissingText(Missing::Exercise);
        return run;
    }
    run.page = context_.exercise().page;
    run.listText = context_.listText();
    // Comes last, so the two early returns above skip it.
    context_.markStart();
    return run;
}

QString WebPageStore::writeVisit() {
    try {
        plugin::ResultsRow row = context_.resultsRow(screen_);
        row.willekeurigeVolgorde.clear();
        // A visit is a passed turn, as when the desktop shows the page: the pupil program
        // moves the pupil on and never counts it as failed.
        row.resultsOK = true;
        plugin::AppendResultsRow(context_.session(), row);
    } catch (const std::exception& e) {
        // A standard exception ends here and becomes the return value, so the caller can tell the
        // pupil instead of being unwound by it.
        const QString failure = QStringLiteral("results row: ") + plugin::FailureReason(e);
        qWarning().noquote() << "exc_" + QString::number(screen_) << "pupil" << context_.pupilNo()
                             << failure;
        return failure;
    }
    return {};
}

} // namespace vnt::lists
