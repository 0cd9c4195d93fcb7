/*
 * Plays a series of splitting tables, in which each card must go to the row whose part it
 * completes to the table's number. The constructor keeps only lines that parse as tables and sets
 * up the first one. dropped() judges a card and updates the table's counters, while glideEnded()
 * closes a full table, scores it and calls setUpTable() for the next. Mistakes are counted for the
 * whole table, so the score column tells about a table and not about a single card.
 */
#include "plugins/lists/splittable/core/SplitTableSession.h"

#include "foundation/XStr.h"
#include "platform/db/Table.h"
#include "plugins/lists/core/ListDatabase.h"
#include "plugins/lists/core/ListRules.h"

#include <QRegularExpression>

namespace vnt::lists {

const QString SplitTableSession::HelpText = QStringLiteral("Sleep de cijfers naar het goede vak.");

namespace {
const QString kMaxMistakesField = QStringLiteral("Ex%1MaxMistakes").arg(30);

// Gives no value for empty text, a fraction or a number too large for int, so callers can tell a
// bad text from a real 0.
std::optional<int> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

ListSettings InListOrder(ListSettings settings, ListDatabase& data) {
    if (settings.missing.isEmpty())
        settings.items = SumItems(data.context().listWords(ListLetterSymbols(SplitTableLetters())));
    return settings;
}

// Without an open context or the field the limit is 0, and then a single mistake turns a table
// red.
int MaxMistakes(ListDatabase& data) {
    if (!data.context().isOpen())
        return 0;
    db::Table& record = data.context().settings();
    return record.hasField(kMaxMistakesField) ? record.fieldByName(kMaxMistakesField).asInteger()
                                              : 0;
}
} // namespace

QString SplitTableLetters() {
    return ListLetters;
}

// "10: 3 7 4" gives number 10 with parts 3, 7 and 4. One unreadable part rejects the whole line,
// but texts beyond kMaxParts are cut off first and are not checked.
std::optional<SplitLine> ParseSplitLine(const QString& line) {
    QString left;
    QString right;
    if (SplitStrAtChar(line, QStringLiteral(":"), left, right) == 0)
        return std::nullopt;
    const std::optional<int> number = WholeNumber(left);
    const QStringList texts =
        right.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!number || texts.isEmpty())
        return std::nullopt;
    SplitLine split{*number, {}};
    for (const QString& text : texts.mid(0, SplitTableSession::kMaxParts)) {
        const std::optional<int> part = WholeNumber(text);
        if (!part)
            return std::nullopt;
        split.parts << *part;
    }
    return split;
}

QStringList SplitTableItems(const QStringList& lines) {
    QStringList items;
    for (const QString& line : lines)
        if (ParseSplitLine(line))
            items << line;
    return items;
}

SplitTableSession::SplitTableSession(ListSettings settings, TPList& personalSums,
                                     SplitTableView& view, ListStore& store, int maxMistakes)
    : ListSession(std::move(settings), personalSums, view, store), view_(view),
      maxMistakes_(maxMistakes) {
    if (settings_.missing.isEmpty()) {
        // Lines that are no table were counted by the frame; they are left out here.
        settings_.items = SplitTableItems(settings_.items);
        // If 8 lines were counted and 2 of them are no tables, 6 items remain and the count drops
        // from 8 to 6.
        settings_.itemCount = std::min(settings_.itemCount, int(settings_.items.size()));
        if (settings_.itemCount == 0)
            settings_.missing = MissingText(Missing::Sums);
    }
    // The first table is shown from within the constructor, so the view must already be able to
    // take calls at this point.
    setUpTable();
}

SplitTableSession::SplitTableSession(ListSettings settings, TPList& personalSums,
                                     SplitTableView& view, ListDatabase& data)
    : SplitTableSession(InListOrder(std::move(settings), data), personalSums, view,
                        static_cast<ListStore&>(data), MaxMistakes(data)) {
}

QString SplitTableSession::openingText() const {
    return HelpText + QStringLiteral("\r\nKlik hier om te beginnen.");
}

QString SplitTableSession::helpText() const {
    return HelpText;
}

void SplitTableSession::balloonClicked() {
    hideBalloon();
    action_.clear();
}

void SplitTableSession::keyPressed(QChar key) {
    spaceKey(key);
}

// Counters are cleared before the early returns, so nothing carries over from the previous table.
// With a missing text the rows and cards stay empty, and dropped() then refuses every index.
void SplitTableSession::setUpTable() {
    tableMistakes_ = 0;
    tableRight_ = 0;
    tableFinished_ = false;
    if (!settings_.missing.isEmpty())
        return;
    if (isEndOfSession()) {
        talk(QStringLiteral("We zijn klaar, ") + settings_.firstName + QStringLiteral(". ") +
             PressStopText);
        view_.setCardsEnabled(false);
        return;
    }
    // The result is used without a check, which relies on the constructor having kept only lines
    // that parse.
    const SplitLine split = *ParseSplitLine(currentItem());
    number_ = split.number;
    const int count = int(split.parts.size());
    rowParts_.clear();
    cards_.clear();
    // The dice picks positions 1 to count, hence the -1 for the list index. The first round orders
    // the rows and the second orders the cards, each card being the number minus a row's part. For
    // 10 with rows 7, 3 and 4 the cards are 3, 7 and 6 in some order. The second round must pick
    // every row once, or a row could be left without a matching card.
    dice_.SetRange(1, count);
    for (int row = 0; row < count; ++row)
        rowParts_ << split.parts.at(dice_.Throw() - 1);
    dice_.Reset();
    for (int card = 0; card < count; ++card)
        cards_ << number_ - rowParts_.at(dice_.Throw() - 1);
    rowFilled_ = QList<bool>(count, false);
    cardPlaced_ = QList<bool>(count, false);
    view_.showTable(QString::number(number_), rowParts_, cards_);
    view_.setCardsEnabled(true);
}

QString SplitTableSession::line(int part, int card) const {
    return QString::number(number_) + QStringLiteral(" = ") + QString::number(part) +
           QStringLiteral(" +  ") + QString::number(card);
}

void SplitTableSession::dropped(int card, int row) {
    if (isEndOfSession() || resultsWritten() || tableFinished_ || card < 0 ||
        card >= cards_.size() || row < 0 || row >= rowParts_.size())
        return;
    // A target takes one card and a placed card stays where it is.
    if (cardPlaced_.at(card) || rowFilled_.at(row)) {
        view_.cardRejected(card);
        return;
    }
    const int part = rowParts_.at(row);
    const int value = cards_.at(card);
    // Any card with the right value fits, not one particular card, so equal cards can be swapped.
    // With number 10 and part 3, card 7 is right, while card 6 makes 9 and counts as a mistake.
    if (value + part == number_) {
        report(line(part, value));
        ++tableRight_;
        rowFilled_[row] = true;
        cardPlaced_[card] = true;
        view_.cardPlaced(card);
        return;
    }
    report(QStringLiteral("{w}") + line(part, value));
    view_.cardRejected(card);
    ++tableMistakes_;
}

void SplitTableSession::glideEnded(int card) {
    view_.cardColourBack(card);
    // The test for empty rows is needed because 0 right out of 0 rows would otherwise pass as a
    // full table. Closing the table here and not in dropped() keeps it on screen while the card
    // that was just dropped still glides.
    if (tableFinished_ || isEndOfSession() || tableRight_ < rowParts_.size() || rowParts_.isEmpty())
        return;
    tableFinished_ = true;
    // With a limit of 1, a table with one mistake is still correct and turns green, and one with
    // two turns red.
    if (tableMistakes_ <= maxMistakes_) {
        ++cCorrect_;
        view_.setScoreColumn(cDone_, clGreen);
    } else {
        view_.setScoreColumn(cDone_, clRed);
    }
    // Raised only after the score column is coloured, since cDone_ is also that column's index,
    // and before setUpTable(), which has to move on to the next item.
    ++cDone_;
    setUpTable();
}

void SplitTableSession::completeOutcome(ListOutcome& outcome) const {
    outcome.bt = 0;
    outcome.denkTijd.clear();
    outcome.herkansingen = 0;
}

} // namespace vnt::lists
