#pragma once

#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/glide/core/GlideGame.h"

#include <functional>
#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::lists {

class ListDatabase;

// The picture on the gliding sum.
enum class SumMarker { None, Pencil, Cross };

// The screen of a glide game: one sum cell that glides from its home towards the danger.
class GlideView : public virtual ListView {
public:
    virtual void setSumEnabled(bool enabled) {}
    // The sum at home: white, the item as its text, the pencil when it is a personal sum,
    // and taking typed input.
    virtual void showSum(const QString& item, bool personal) {}
    // Glides towards the danger, one 2-pixel step every intervalMs.
    virtual void glideSum(int intervalMs) {}
    virtual void stopSum() {}
    virtual void setSumRight() {} // the green background of a right answer
    virtual void setSumMarker(SumMarker marker) {}
    // Typing goes on after a wrong answer; what was typed stays.
    virtual void resumeTyping() {}
    virtual void endInput() {}
    virtual bool sumEntering() const { return false; }
    virtual QString typedText() const { return {}; }
    virtual void passKeyToSum(QChar key) {}
    // The shark's mouth (the laser screen has none).
    virtual void setMouthOpen(bool open) {}
    virtual void beep() {}
};

// Exc_38 and Exc_32: the sum glides at the danger while the pupil types its answer; a right
// answer stops it, too many wrong ones skip it, and a sum that arrives is out of time.
class GlideSession final : public ListSession {
public:
    GlideSession(ListSettings settings, TPList& personalSums, GlideView& view, ListStore& store);
    ~GlideSession() override;

    void balloonClicked() override;
    void keyPressed(QChar key) override;
    // The sum finished its input with Enter.
    void answer(const QString& typed);
    // The gliding sum reached the danger.
    void arrived();

    const GlideGame& game() const { return game_; }
    // A sum is on show and can still be answered.
    bool inPlay() const { return inPlay_; }
    bool pausing() const;

    // The keys a sum takes besides backspace and Enter.
    static const QString SumKeys;

protected:
    QString openingText() const override;
    QString helpText() const override;
    void aborted() override;
    void completeOutcome(ListOutcome& outcome) const override;

private:
    void setNewSum();
    void startGlide(int item);
    // Waits ms on a timer, then goes on; a newer pause replaces it. Keys and clicks are
    // handled meanwhile.
    void pause(int ms, std::function<void()> then);

    const GlideGame& game_;
    GlideView& view_;
    std::unique_ptr<Timer> pause_;
    std::function<void()> afterPause_;
    bool inPlay_ = false;
};

// The run's thinking time as the glide screens read it: AllenDenktijd when UseAllenDenktijd
// is on, else the screen's own "Ex<screen>Denktijd"; it is not adapted to the pupil.
void ReadGlideThinkingTime(ListDatabase& data, ListSettings& settings);

} // namespace vnt::lists
