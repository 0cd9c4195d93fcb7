#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/template/ExerciseContext.h"

namespace vnt {
class TPList;
namespace db {
class Session;
}
} // namespace vnt

namespace vnt::lists {

// How a screen reads its run.
struct ListScreen {
    int screen = 0;        // the plug-in's number: its settings fields "Ex<screen>..."
    QString letterSymbols; // the scanner's letters besides its own (the euro sign added)
    bool euroForF = false; // a lone "f" stands for the euro sign
    int maxItemsCap = -1;  // never more items than this (< 0: no cap)
    bool timed = false;    // reads the exercise screen's thinking time
};

// A list exercise's data in the plug-in's own session: the pupil, the settings record,
// the exercise and its sum list through the frame's exercise context; the run's settings
// by mode; the results row and the personal sums at the end.
class ListDatabase final : public ListStore {
public:
    ListDatabase(db::Session& session, QString centralAlias);
    ~ListDatabase() override;

    // Loads the run. A pupil, exercise or sum list that is missing, or an item count of
    // 0, gives a run whose `missing` says so and that writes nothing.
    ListSettings load(const ListScreen& screen, int aPupilNo, int aExerciseNo,
                      TPList& personalSums);

    const plugin::ExerciseRecord& exercise() const { return context_.exercise(); }
    // The sum list's whole text (the page address of the web page screen).
    QString listText() const;
    plugin::ExerciseContext& context() { return context_; }

    // The web page screen: the pupil, the exercise and the list text (its address); the
    // missing text when the pupil or the exercise is not there.
    struct PageRun {
        QString missing;
        QString firstName;
        QString listText;
        int page = 0;
    };
    PageRun loadPage(int screen, int aPupilNo, int aExerciseNo);
    // The row of a visit: who worked on which exercise, when and how long; nothing else,
    // and the settings record stays as it is. Empty when kept, else what failed.
    QString writeVisit();

    // The row first; the settings record only when the row was kept, so a failure leaves
    // nothing half-written.
    QString write(const ListOutcome& outcome) override;

private:
    // Finds the pupil and opens the settings record, the exercise and the list; what is
    // missing when that cannot be done (the tables stay closed then).
    Missing openRun(int aPupilNo, int aExerciseNo);
    int settingOrZero(const QString& field);

    plugin::ExerciseContext context_;
    int screen_ = 0;
};

} // namespace vnt::lists
