/*
 * Runs the sorting game: list lines become two container labels and a shuffled row of cards, and
 * each drop is judged by comparing outcomes. The constructor settles which cards take part, and
 * from then on a card's index means the same in list_.cards, cards_ and the view. dropped() does
 * the scoring and tells the view whether the card stays or goes back. A card counts as done only
 * once it is placed, even when its score was lost earlier.
 */
#include "plugins/lists/sorting/core/SortingSession.h"

#include "foundation/XStr.h"
#include "foundation/db/FieldNames.h"
#include "foundation/practice/PracticeTexts.h"
#include "foundation/practice/Shuffle.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListRules.h"

namespace vnt::lists {

const QString SortingSession::HelpText =
    QStringLiteral("Bij welke uitkomst horen deze sommen? Sleep de som naar de goede uitkomst. ");

namespace {
bool IsContainerLine(const QString& line) {
    return line.contains(QLatin1Char('{'));
}

// The list in its own order (the first container line labels the top container, however
// the exercise orders its items) and the thinking-time setting of the mode, kept in the row.
ListSettings AsListed(ListSettings settings, ListDatabase& data) {
    // Settings that already carry a missing text pass through unchanged, without reading the list
    // or the settings row.
    if (!settings.missing.isEmpty())
        return settings;
    settings.items = SumItems(data.context().listWords(ListLetterSymbols(ListLetters)));
    // The field depends on the mode, and a row without that field gives 0. The value is used in
    // completeOutcome().
    const QString field =
        settings.testing ? QString(fields::psettings::ToetsDenktijd) : ThinkingTimeField(1);
    db::Table& record = data.context().settings();
    settings.denkTijd = record.hasField(field) ? record.fieldByName(field).asInteger() : 0;
    return settings;
}
} // namespace

// Cards are collected first and filtered after the loop, because a container line may come after
// cards that belong to it. A line such as "{12)" is first evened out to "{12}" so that the label
// can be cut out. With more than two container lines, each later one overwrites container2.
SortingList ReadSortingList(const QStringList& lines) {
    SortingList list;
    int containers = 0;
    QStringList cards;
    for (const QString& line : lines) {
        if (!IsContainerLine(line)) {
            cards << line;
            continue;
        }
        QString label = line;
        label.replace(QLatin1Char(')'), QLatin1Char('}'))
            .replace(QLatin1Char('('), QLatin1Char('{'));
        label = GetTextBetween(label, QStringLiteral("{"), QStringLiteral("}"));
        (containers++ == 0 ? list.container1 : list.container2) = label;
    }
    for (const QString& card : cards)
        if (BelongsIn(card, list.container1) || BelongsIn(card, list.container2))
            list.cards << card;
    return list;
}

// Both sides are normalised before comparing, so a difference in notation does not make a drop
// wrong. A blank label matches nothing, which keeps cards without a usable answer out of an
// unlabelled container.
bool BelongsIn(const QString& item, const QString& container) {
    return !container.trimmed().isEmpty() &&
           NormalizeUitkomst(AnswerOf(item)) == NormalizeUitkomst(container);
}

SortingSession::SortingSession(ListSettings settings, TPList& personalSums, SortingView& view,
                               ListStore& store)
    : ListSession(std::move(settings), personalSums, view, store),
      list_(ReadSortingList(settings_.items)), view_(view) {
    // Shuffling has to come before the count is cut and the items are stored, since card indexes
    // refer to the mixed order from here on.
    MixList(list_.cards);
    if (settings_.missing.isEmpty()) {
        // The frame counted the container lines and the cards that fit nowhere as items.
        settings_.itemCount = std::min({settings_.itemCount, int(list_.cards.size()), kMaxCards});
        if (list_.container1.trimmed().isEmpty() || list_.container2.trimmed().isEmpty() ||
            settings_.itemCount == 0)
            settings_.missing = MissingText(Missing::Sums);
    }
    settings_.items = list_.cards;
    if (!settings_.missing.isEmpty())
        settings_.itemCount = 0;
    // With a missing text the count is 0 and this list is empty, so dropped() refuses every card
    // index.
    cards_ = QList<CardState>(settings_.itemCount);
}

SortingSession::SortingSession(ListSettings settings, TPList& personalSums, SortingView& view,
                               ListDatabase& data)
    : SortingSession(AsListed(std::move(settings), data), personalSums, view,
                     static_cast<ListStore&>(data)) {
}

QString SortingSession::openingText() const {
    return HelpText + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString SortingSession::helpText() const {
    return HelpText;
}

void SortingSession::balloonClicked() {
    // Once every card is placed the balloon stays with its last words.
    if (isEndOfSession() && settings_.missing.isEmpty())
        return;
    hideBalloon();
    action_.clear();
}

void SortingSession::keyPressed(QChar key) {
    spaceKey(key);
}

void SortingSession::dropped(int card, int container) {
    // The container number is checked here because container() treats everything other than 1 as
    // the second one.
    if (card < 0 || card >= cards_.size() || cards_[card].placed || isEndOfSession() ||
        resultsWritten() || (container != 1 && container != 2))
        return;
    CardState& state = cards_[card];
    const QString item = list_.cards.at(card);
    const QString label = this->container(container);
    if (BelongsIn(item, label)) {
        state.placed = true;
        view_.cardPlaced(card);
        report(RightLine(item, state.errorStr));
        // A card given up earlier still counts as done but no longer as correct, and its column
        // stays red.
        if (!state.givenUp) {
            view_.setScoreColumn(card, clGreen);
            ++cCorrect_;
        }
        ++cDone_;
    } else {
        state.errorStr =
            state.errorStr.isEmpty() ? label : state.errorStr + QStringLiteral(", ") + label;
        ++state.tries;
        view_.sendCardBack(card);
        // With skipWordCount 2, the first wrong drop only sends the card back. The second makes
        // tries 2, turns the column red and adds the sum to the personal sums.
        if (state.tries >= settings_.skipWordCount) {
            // Given up for the score; the card must still be placed to finish.
            state.givenUp = true;
            addToPersonalSums(item, label);
            view_.setScoreColumn(card, clRed);
            report(SkippedLine(item, state.errorStr));
        }
    }
    if (isEndOfSession()) {
        action_.clear();
        talk(QStringLiteral("Alle sommen zijn op.") + PressStopText);
    }
}

void SortingSession::completeOutcome(ListOutcome& outcome) const {
    outcome.bt = 0;
    outcome.denkTijd = QString::number(settings_.denkTijd);
    outcome.herkansingen = 0;
}

} // namespace vnt::lists
