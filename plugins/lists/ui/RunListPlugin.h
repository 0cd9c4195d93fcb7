#pragma once

#include "foundation/db/DbLocation.h"
#include "foundation/lists/PList.h"
#include "platform/db/Session.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/frame/PluginCall.h"
#include "plugins/frame/WaitCursor.h"

#include <QApplication>
#include <QString>
#include <functional>

namespace vnt::lists {

class ListForm;
class ListSession;

// Called once the window is set up, before it is shown (for tests and screenshots).
using ListFormShown = std::function<void(ListForm& form, ListSession& session)>;
// A game that reads its run its own way changes the loaded settings here (the data is
// still open, so it may read more of the settings record).
using ListRunAdjust = std::function<void(ListDatabase& data, ListSettings& settings)>;

// Runs one list game for MakeForm: the plug-in's own database session by the location
// rule, the run loaded as the screen reads it, the game's window shown modally until Stop,
// and what the window left for the event loop released before the host unloads the
// plug-in. Form is the game's window (a ListForm with bind(Session&, int page)), Session
// its game (a ListSession).
template <typename Form, typename Session>
void RunListPlugin(const ListScreen& screen, int aPupilNo, int aExerciseNo,
                   const ListFormShown& shown = {}, const ListRunAdjust& adjust = {}) {
    plugin::WaitCursor hourglass;
    db::Session session(QStringLiteral("Default"));
    plugin::BeginPluginCall(session, kCentralAlias);
    ListDatabase data(session, kCentralAlias);
    TPList personalSums(PersonalSumsSchema);
    ListSettings settings = data.load(screen, aPupilNo, aExerciseNo, personalSums);
    if (adjust)
        adjust(data, settings);
    {
        Form form(QApplication::activeWindow());
        Session run(std::move(settings), personalSums, form, data);
        form.bind(run, data.exercise().page);
        hourglass.release();
        run.start();
        if (shown)
            shown(form, run);
        form.exec();
    }
    plugin::EndPluginCall();
}

} // namespace vnt::lists
