#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/frame/ExerciseContext.h"

namespace vnt {
class TPList;
namespace db {
class Session;
}
} // namespace vnt

namespace vnt::lists {

// Finds the pupil and opens the settings record, the exercise and the list of a list
// game's run; what is missing when that cannot be done (the tables stay closed then).
Missing OpenListRun(plugin::ExerciseContext& context, int aPupilNo, int aExerciseNo);

// The letters a list game's sum lines are read with besides the scanner's own: the signs,
// brackets and braces, the blank, "_" for a blank inside an answer and "f" for the euro.
// A game names its own only when its lines need other letters: "~" in the fill-in and
// column games, no braces in which-sum and right-or-wrong, digits and "#" in the clock and
// money games.
inline const QString ListLetters = QStringLiteral("%()f,><x:+-= _{}[]?*/,");

// How a screen reads its run.
struct ListScreen {
    int screen = 0;        // the plug-in's number: its settings fields "Ex<screen>..."
    QString letterSymbols; // the scanner's letters besides its own (the euro sign added)
    bool euroForF = false; // a lone "f" stands for the euro sign
    int maxItemsCap = -1;  // never more items than this (< 0: no cap)
    bool timed = false;    // reads the exercise screen's thinking time
    // A game that counts its items its own way has no "MaxItems" setting: the run takes
    // the whole list (still capped).
    bool readsMaxItems = true;
    // A game whose lines have parts in a fixed order (a first line that says what the
    // others are for) shuffles only its own part itself.
    bool keepsListOrder = false;
    // One plug-in serving several pages reads the fields of the exercise's page
    // ("Ex<page>..."); screen is then only what a run without an exercise names.
    bool settingsByPage = false;
    // A test takes only its norm from the test fields; the item count and the tries stay
    // those of the page.
    bool testTakesOnlyNorm = false;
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
    plugin::ExerciseContext& context() { return context_; }

    // The row first; the settings record only when the row was kept, so a failure leaves
    // nothing half-written.
    QString write(const ListOutcome& outcome) override;

private:
    int settingOrZero(const QString& field);

    plugin::ExerciseContext context_;
    int screen_ = 0;
};

} // namespace vnt::lists
