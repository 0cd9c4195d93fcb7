/*
 * Runs one list exercise or web page from start to end: it opens the database, loads the run,
 * shows the window modally and cleans up after it. The two exercises share the runList template
 * and differ in their form, session and ListScreen; the web page follows the same order without a
 * session object. The calls return when the window has closed.
 */
#include "plugins/lists/ui/ListPlugins.h"

#include "foundation/Misc.h"
#include "foundation/PageAddress.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/PageRefusedText.h"
#include "plugins/lists/ui/ColumnForm.h"
#include "plugins/lists/ui/FillInForm.h"
#include "plugins/lists/ui/WebPageForm.h"
#include "plugins/template/WaitCursor.h"

#include <QApplication>

namespace vnt::lists {

namespace {
// The list exercises name their pupils database so; the name is private to each plug-in.
const QString kCentralAlias = QStringLiteral("CDBZAXO");

const ListScreen kFillIn{4, QStringLiteral("~%()f,><x:+-= _[]?*/,"), false, -1, true};
const ListScreen kColumn{3, QStringLiteral("~()f,><x:+-= _[]?*/,%"), true, ColumnSession::kMaxCells,
                         false};
constexpr int kWebPageScreen = 33;

QString personalSumsSchema() {
    return HeaderPList.isEmpty() ? QStringLiteral("ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|")
                                 : HeaderPList;
}

// The cells hand their timers to the event loop for deletion; their code lives in this
// library, so they go now, before the host may unload it.
void releaseDeferred() {
    // A null receiver takes in the waiting deletions of all objects of this thread, not just those
    // of one cell. exec() has returned by now, so its loop no longer does this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Form must be constructible from a parent widget and offer bind; Session must take the settings,
// the personal sums, the form and the database, and offer start.
template <typename Form, typename Session>
void runList(const ListScreen& screen, int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    InitMisc();
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Plugin(kCentralAlias)));
    ListDatabase data(session, kCentralAlias);
    TPList personalSums(personalSumsSchema());
    ListSettings settings = data.load(screen, aPupilNo, aExerciseNo, personalSums);
    {
        // The block destroys the form and the run before releaseDeferred, so deletions they post
        // are still caught. run is declared after form and goes first, while the form it refers to
        // still exists. data and personalSums lie outside and outlive both.
        Form form(QApplication::activeWindow());
        Session run(std::move(settings), personalSums, form, data);
        form.bind(run, data.exercise().page);
        // The wait cursor must go before exec, or it would stay for the whole exercise.
        hourglass.release();
        // Runs after bind, as the form must know the session, and before exec. The window is not
        // visible yet, so a balloon shown now does not glide.
        run.start();
        if (shown)
            shown(form, run);
        form.exec();
    }
    releaseDeferred();
}
} // namespace

void RunFillInPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    runList<TExercise4Form, FillInSession>(kFillIn, aPupilNo, aExerciseNo, shown);
}

void RunColumnPlugin(int aPupilNo, int aExerciseNo, const ListFormShown& shown) {
    runList<TExercise3Form, ColumnSession>(kColumn, aPupilNo, aExerciseNo, shown);
}

void RunWebPagePlugin(int aPupilNo, int aExerciseNo, const PageFormShown& shown) {
    InitMisc();
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Plugin(kCentralAlias)));
    ListDatabase data(session, kCentralAlias);
    const ListDatabase::PageRun run = data.loadPage(kWebPageScreen, aPupilNo, aExerciseNo);
    {
        // The callback holds data by reference, which works because data is declared outside this
        // block and outlives the form.
        TExercise33Form form(
            MainDir(), [&data] { return data.writeVisit(); }, QApplication::activeWindow());
        // If no address can be made from the list text, the form gets an empty QUrl, together with
        // the text itself and the missing value.
        form.bind(PageAddress(run.listText, MainDir()).value_or(QUrl()), run.listText, run.missing,
                  run.page);
        hourglass.release();
        if (shown)
            shown(form);
        form.exec();
    }
    releaseDeferred();
}

} // namespace vnt::lists
