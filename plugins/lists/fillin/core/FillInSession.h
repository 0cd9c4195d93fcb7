#pragma once

#include "engine/core/StopWatch.h"
#include "plugins/lists/core/ListSession.h"

#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::lists {

// The screen of "fill in the missing part": one sum with an empty place, typed into.
class FillInView : public virtual ListView {
public:
    // The item on show with its empty place taking input, no cross; the pencil when it is
    // one of the pupil's personal sums.
    virtual void showSum(const QString& item, bool personal) {}
    // The same item takes input again, its typed text cleared, the cross gone.
    virtual void retrySum(bool personal) {}
    virtual void showCross(bool shown) {}
    virtual void showPencil(bool shown) {}
    virtual void endInput() {}
    virtual void passKeyToSum(QChar key) {}
    virtual QString typedText() const { return {}; }
    virtual void setProgress(int percent) {}
    virtual void setTimerPanelVisible(bool visible) {}
};

// The item as the sum shows it while nothing is typed: its bracketed part an empty place
// the child can see ("3 + ___ = 7", "2+___=9"), where a bare gap would vanish between
// the signs.
QString WithEmptyPlace(const QString& item);

// Exc_4: the pupil types the part of the sum in brackets within the thinking time; wrong
// tries are announced in the balloon until the item is skipped.
class FillInSession final : public ListSession {
public:
    FillInSession(ListSettings settings, TPList& personalSums, FillInView& view, ListStore& store);
    ~FillInSession() override;

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // The sum finished its input with Enter.
    void answer(const QString& typed);
    // One tick of the thinking timer (every second while it runs).
    void timerTick();
    // "Tijd": shows or hides the thinking time, when it was shown at the start.
    void timerButtonClicked();

    bool timerRunning() const;
    bool stopwatchRunning() const { return swSum_.Running(); }
    bool timerPanelVisible() const { return timerPanelVisible_; }
    bool timerButtonEnabled() const { return settings_.showTimer; }

    // The keys a sum takes besides backspace and Enter.
    static const QString SumKeys;
    // What the symbol cells type, by their tags 1 to 7.
    static const QString SymbolKeys;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void setNewSum();
    void timeUp();

    FillInView& view_;
    std::unique_ptr<Timer> denkTimer_;
    TStopWatch swSum_;
    bool timerPanelVisible_ = false;
};

} // namespace vnt::lists
