#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/fishing/core/FishingList.h"

namespace vnt::lists {

class ListDatabase;

inline constexpr int kFishingScreen = 56;

// The fishing scene: the fish that comes up with a number, and the answer box that slides
// in for the total.
class FishingView : public virtual ListView {
public:
    // The fish at its home below the water with the number, gliding up one 2-pixel step
    // every intervalMs.
    virtual void sendFish(const QString& number, int intervalMs) {}
    virtual void fishHome() {}
    // The answer box takes no input and slides out of sight; its question goes.
    virtual void answerAway() {}
    // The answer box slides in; it reports its arrival.
    virtual void answerIn() {}
    // The answer box at home: enabled, its question shown, taking the typed total.
    virtual void startAnswerInput() {}
    virtual void endAnswer() {}
    virtual void clearAnswer() {}
    virtual bool answerEntering() const { return false; }
    virtual QString typedAnswer() const { return {}; }
    virtual void passKeyToAnswer(QChar key) {}
};

// Exc_56: an eskimo fishes up FishCount fish one after another, each with a number; the
// pupil types their total. A wrong total shows the same fish again until the item is
// skipped.
class FishingSession final : public ListSession {
public:
    FishingSession(ListSettings settings, TPList& personalSums, FishingView& view,
                   ListStore& store);

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // The fish on its way up has arrived.
    void fishArrived();
    // The answer box has slid in.
    void answerArrived();
    // The total was typed and Enter pressed.
    void answer(const QString& typed);

    int fishCount() const { return list_.fishCount; }
    int fishNo() const { return fishNo_; }
    int total() const { return total_; }
    QStringList itemNumbers(int item) const { return list_.item(item); }
    bool fishUp() const { return fishing_; }

    // The keys the total takes besides backspace and Enter.
    static const QString AnswerKeys;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void startItem();
    void nextFish();

    FishingView& view_;
    FishingList list_;
    int fishNo_ = 0;
    int total_ = 0;
    bool fishing_ = false;
    bool answerComing_ = false;
};

// Reads the run as the fishing screen does: the list's lines (shuffled when the exercise
// asks for it) with their FishCount, the item count the smaller of MaxItems and the whole
// groups, and Ex56Snelheid. The lines stay in the run's items (the brace line with them)
// and the speed in its denkTijd, since the fishing screen has no thinking time.
void ReadFishingRun(ListDatabase& data, ListSettings& settings);

} // namespace vnt::lists
