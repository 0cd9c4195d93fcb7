/*
 * Plays the game as a chain of short steps driven by the view. A balloon click starts it, newBlock
 * puts up a block, tick lowers it and land stacks it. Then either the next block comes at once, or
 * a matching group flashes until pauseOver removes it. The session has no timer of its own: it
 * asks the view for each wait and gets it back as tick or pauseOver. Those two and steer check
 * playing() first, so late calls after the end do nothing.
 */
#include "plugins/lists/stacks/core/StacksSession.h"

#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

using namespace stacks;

namespace {
const QString kHelp =
    QStringLiteral("Maak stapels van %1.\rGebruik de pijltjestoetsen of de knoppen.");
} // namespace

StacksSession::StacksSession(ListSettings settings, TPList& personalSums, StacksView& view,
                             ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store), view_(view) {
    // Read from settings_, because the parameter was moved into the base class.
    const std::optional<StackLine> line = FirstStackLine(settings_.items);
    // One game is the run's one item, whatever the list holds.
    settings_.itemCount = line ? 1 : 0;
    if (line)
        line_ = *line;
    else if (settings_.missing.isEmpty())
        settings_.missing = MissingText(Missing::Sums);
    dice_.SetRange(1, int(line_.values.size()));
    for (const QString& text : NoMistakesNotedLines())
        report(text);
    view_.showTarget(line_.target);
    view_.showScore(0);
    view_.setSteeringEnabled(false);
}

QString StacksSession::openingText() const {
    return kHelp.arg(line_.target) + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString StacksSession::helpText() const {
    return kHelp.arg(line_.target);
}

QList<int> StacksSession::column(int number) const {
    QList<int> values;
    for (const Block& block : columns_[number - 1])
        values << block.value;
    return values;
}

// The game starts once: running_ is never cleared, so later clicks only hide the balloon. Missing
// settings, such as a list without a playable line, keep it from starting.
void StacksSession::balloonClicked() {
    hideBalloon();
    if (running_ || over_ || !settings_.missing.isEmpty() || resultsWritten())
        return;
    running_ = true;
    action_.clear();
    newBlock();
}

void StacksSession::keyPressed(QChar key) {
    spaceKey(key);
}

void StacksSession::newBlock() {
    view_.stopTimer();
    // Seven blocks in column 1 end the game: the next would land at 490 - 7 * 50 = 140, the very
    // height where new blocks appear. Counting cDone_ here marks the one item as done.
    if (columns_[0].size() > kFullColumn) {
        over_ = true;
        falling_ = false;
        ++cDone_;
        view_.setSteeringEnabled(false);
        talk(QStringLiteral("De stapel is vol! Je hebt %1 punten. \r\nKlik op de knop Stop.")
                 .arg(score_));
        return;
    }
    ++blockNo_;
    // Throws count from 1 and the list from 0, hence the - 1.
    block_ = {blockNo_, line_.values.value(dice_.Throw() - 1), kFirstLeft, kStartTop};
    falling_ = true;
    dropped_ = false;
    view_.newBlock(block_.tag, QString::number(block_.value), fallingPlace());
    view_.setSteeringEnabled(true);
    view_.startTimer(kFirstFallMs);
}

void StacksSession::tick() {
    if (!playing() || !falling_)
        return;
    // The landing height is worked out anew on each tick, as steering may have changed the column.
    // On an empty column a block goes from 140 to 490 in 14 steps, and the next tick lands it.
    if (block_.top < LandingTop(int(columnOf(block_).size()))) {
        block_.top += kFallStep;
        view_.moveBlock(block_.tag, fallingPlace());
        view_.startTimer(kFallMs);
        return;
    }
    land();
}

void StacksSession::land() {
    view_.stopTimer();
    falling_ = false;
    QList<Block>& stack = columnOf(block_);
    stack << block_;
    QList<int> values;
    for (const Block& block : stack)
        values << block.value;
    // Only the column just landed on is searched, and a group always includes the new block, as
    // the sum starts at the top.
    const int group = TopGroupSize(values, line_.target);
    if (group == 0) {
        newBlock();
        return;
    }
    // The stack flashes first; only then does it go and the next block come.
    view_.setSteeringEnabled(false);
    QList<int> tags;
    for (qsizetype i = stack.size() - group; i < stack.size(); ++i)
        tags << stack.at(i).tag;
    flashing_ = group;
    view_.flashBlocks(tags);
    view_.startPause(kFlashPauseMs);
}

void StacksSession::pauseOver() {
    if (!playing() || flashing_ == 0)
        return;
    score_ += kPointsPerStack;
    // No new block has come since the landing, so block_ still points to the flashing column. With
    // five blocks and a group of two, indexes 3 and 4 go.
    QList<Block>& stack = columnOf(block_);
    stack.remove(stack.size() - flashing_, flashing_);
    flashing_ = 0;
    view_.showScore(score_);
    newBlock();
}

void StacksSession::steer(Steer direction) {
    // Only a falling block is steered; one that landed stays where it is.
    if (!playing() || !falling_ || dropped_)
        return;
    const int column = ColumnOf(block_.left);
    switch (direction) {
    case Steer::Left:
    case Steer::Right: {
        const int to = column + (direction == Steer::Left ? -1 : 1);
        // A neighbouring stack must not reach above the block's landing place: beside three blocks
        // (landing at 340) a block at 340 may still move over, one at 365 may not.
        if (to < 1 || to > kColumns || LandingTop(int(columns_[to - 1].size())) < block_.top)
            return;
        block_.left = LeftOf(to);
        break;
    }
    case Steer::Down:
        // The block jumps to its landing height but is stacked only by the next tick, from the
        // timer already running; dropped_ bars steering until then.
        dropped_ = true;
        view_.setSteeringEnabled(false);
        block_.top = LandingTop(int(columns_[column - 1].size()));
        break;
    }
    view_.moveBlock(block_.tag, fallingPlace());
}

void StacksSession::aborted() {
    // A pause already started is not cancelled; stopped_ makes playing() false, so its pauseOver
    // does nothing.
    stopped_ = true;
    falling_ = false;
    view_.stopTimer();
    view_.setSteeringEnabled(false);
}

void StacksSession::completeOutcome(ListOutcome& outcome) const {
    // Nothing counts as an item right; a game played to its end passes, an aborted one not.
    outcome.correctCount = 0;
    outcome.percCorrect = 0;
    outcome.resultsOK = outcome.afgebroken == 0;
    outcome.bt = 0;
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
}

} // namespace vnt::lists
