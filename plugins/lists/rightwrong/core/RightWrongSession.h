#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/core/ThinkingTime.h"

namespace vnt::lists {

class ListDatabase;

// The screen of "right or wrong": one finished sum, the cells "goed" and "fout", a score
// that counts by ten and the thinking-time bar.
class RightWrongView : public virtual ListView {
public:
    virtual void showSum(const QString& text) {}
    // The sum's mark that tells a false sum was called right.
    virtual void showMarker(bool shown) {}
    // The sum's background turns orange when the time ran out; false gives its own back.
    virtual void markOutOfTime(bool late) {}
    virtual void setChoicesEnabled(bool enabled) {}
    virtual void setScore(int score) {}
    virtual void setProgress(int percent) {}
    virtual void setTimerPanelVisible(bool visible) {}
};

// Exc_52: a sum is shown with its own answer or, one time in three, with the answer of
// another item; the pupil judges it right or wrong before the thinking time runs out.
class RightWrongSession final : public ListSession {
public:
    // settings.items in the list's order: the answers are taken from that order before
    // the items are shuffled, so a false variant shows another item's answer.
    RightWrongSession(ListSettings settings, TPList& personalSums, RightWrongView& view,
                      ListStore& store);
    // The plug-in's run: the list read again in its own order (the frame may have
    // shuffled it already).
    RightWrongSession(ListSettings settings, TPList& personalSums, RightWrongView& view,
                      ListDatabase& data);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // "goed" (true) or "fout" (false) was clicked.
    void judge(bool saysRight);
    // One look of the thinking timer.
    void timerTick() { thinking_.tick(); }

    bool itemOnShow() const { return thinking_.running(); }
    bool isRight() const { return isRight_; }
    QString shownText() const { return shownText_; }
    QString shownAnswer() const { return shownAnswer_; }
    int score() const { return score_; }
    const QStringList& answers() const { return answers_; }
    bool timerPanelVisible() const { return timerPanelVisible_; }
    // The score bar is practice's: a test keeps its designed look.
    bool showsScoreBar() const override { return !settings_.testing; }

    static const QString HelpText;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void setNewSum();
    void judgedWrong(const QString& balloon);
    void timeUp();
    void markScore(TColor colour);

    RightWrongView& view_;
    ThinkingTime thinking_;
    QStringList answers_;
    bool isRight_ = true;
    QString shownText_;
    QString shownAnswer_;
    int score_ = 0;
    bool timerPanelVisible_ = false;
};

} // namespace vnt::lists
