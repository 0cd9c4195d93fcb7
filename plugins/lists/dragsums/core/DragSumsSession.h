#pragma once

#include "plugins/lists/core/ListSession.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vnt::lists {

inline constexpr int kDragSumsScreen = 51;
inline constexpr int kDragSumsGreenScreen = 50;

// The screen of the drag game: sum cells 1 to 12 and answer cells 101 to 112.
class DragSumsView : public virtual ListView {
public:
    // Sum k (from 1) shows its text, with the pencil when personal; its answer cell
    // 100 + k the answer. Cells beyond the list stay hidden.
    virtual void setUpSums(const QStringList& sums, const QList<bool>& personal,
                           const QStringList& answers) {}
    virtual void setAnswersEnabled(bool enabled) {}
    // The answer glides back to where its drag started.
    virtual void sendBack(int answer) {}
    // The answer is hidden where it lies.
    virtual void hideAnswer(int answer) {}
    virtual void setSumColour(int sum, TColor colour) {}
    virtual void hidePencil(int sum) {}
    virtual void setHelpEnabled(bool enabled) {}
};

// Exc_51 and Exc_50: the pupil drags each answer onto its sum, in any order and without
// a time limit. A sum skipped after too many wrong answers stays open until its answer.
class DragSumsSession final : public ListSession {
public:
    DragSumsSession(ListSettings settings, TPList& personalSums, DragSumsView& view,
                    ListStore& store);

    void balloonClicked() override;
    void keyPressed(QChar key) override {}
    // Answer cell answer (from 1) with its text was dropped on sum cell sum (from 1).
    void dropped(int sum, int answer, const QString& answerText);

    bool solved(int sum) const { return sums_.value(sum - 1).solved; }
    int wrongDrops(int sum) const { return sums_.value(sum - 1).tag; }
    // The sum as its cell shows it: the item without its bracketed answer.
    QString shownSum(int sum) const;
    bool started() const { return started_; }

    // Never more sums than cells.
    static constexpr int kMaxSums = 12;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    struct SumState {
        int tag = 0; // wrong answers dropped on it
        QString errorStr;
        bool skipped = false; // its right answer no longer counts
        bool solved = false;
    };
    DragSumsView& view_;
    QList<SumState> sums_;
    bool started_ = false;
};

// The run as the drag screens count it: the smaller of twelve and the list, whatever
// MaxItems says (a MaxItems of 0 still practises the list).
void CountDragSums(ListSettings& settings);

// Where an answer dragged past the right or bottom edge of the window is put back, so it
// stays on the screen; the left and top edges are the cell's own concern.
QPoint KeptOnScreen(const QRect& answer, const QSize& window);

} // namespace vnt::lists
