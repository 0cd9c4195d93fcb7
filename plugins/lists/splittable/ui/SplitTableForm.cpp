/*
 * Lays out the splitting-table screen at fixed coordinates and passes events between its cells and
 * the session. The constructor builds the six rows once, and showTable afterwards only refills,
 * shows or hides them. A drop on a target goes to the session as a card index and a row, and the
 * end of a glide as a card index. The session steers the screen through the SplitTableView
 * overrides. Cell handlers test run_ first, because it stays null until bind.
 */
#include "plugins/lists/splittable/ui/SplitTableForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"

#include <QLabel>

namespace vnt::lists {

namespace {
// The lowest byte of a TColor is red, so 255 is pure red.
constexpr TColor kWrongColour = 255;
constexpr CellStyle kWhite =
    CellStyle{.lineWidth = 2, .align = taCenterCenter, .fontPixels = 26, .bold = true}.withColours(
        clWhite, clNavy);
constexpr CellStyle kNumber = [] {
    CellStyle style = kWhite;
    style.fontPixels = 44;
    return style;
}();
constexpr CellStyle kTarget = kWhite.withColours(SplitTableSession::CardColour, clNavy);
// One entry per row, 56 apart; with cells 49 high that leaves a gap of 7 between rows.
constexpr int kRowTops[] = {145, 201, 257, 313, 369, 425};
constexpr int kCardHomeLeft = 553;
constexpr int kCellWidth = 85;
constexpr int kCellHeight = 49;
// The designed names of the cells of each row: part, target, card.
constexpr const char* kPartNames[] = {"WordBankCell4", "WordBankCell5", "WordBankCell6",
                                      "WordBankCell7", "WordBankCell8", "WordBankCell14"};
// The sixth row breaks the numbering (target 13 is followed by 15), so names are looked up by row
// and cannot be computed from it.
constexpr const char* kTargetNames[] = {"WordBankCell9",  "WordBankCell10", "WordBankCell11",
                                        "WordBankCell12", "WordBankCell13", "WordBankCell15"};
constexpr const char* kCardNames[] = {"WordBankCell16", "WordBankCell17", "WordBankCell18",
                                      "WordBankCell19", "WordBankCell20", "WordBankCell21"};
} // namespace

TExercise30Form::TExercise30Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_30Form"), QSize(1024, 768),
               {QRect(648, 40, 340, 140), QPoint(1024 + 5, 40)}, parent) {
    const CellSpec number[] = {{"NumberToSplitCell", {355, 45, 139, 81}, &kNumber}};
    numberCell_ = CellSheet(this, number)["NumberToSplitCell"];
    numberCell_->SetCellID(QStringLiteral("1"));
    numberCell_->SetIgnoreCollision(true);
    for (int row = 0; row < SplitTableSession::kMaxParts; ++row) {
        const int top = kRowTops[row];
        const CellSpec cells[] = {
            {kPartNames[row], {325, top, kCellWidth, kCellHeight}, &kWhite},
            {kTargetNames[row], {441, top, kCellWidth, kCellHeight}, &kTarget, 0, "?"},
            {kCardNames[row], {kCardHomeLeft, top, kCellWidth, kCellHeight}, &kTarget},
        };
        const CellSheet sheet(this, cells);
        TWordBankCell* part = sheet[kPartNames[row]];
        part->SetTag(row + 1);
        part->SetCellID(QString::number(1 + row + 1));
        part->SetIgnoreCollision(true);
        TWordBankCell* target = sheet[kTargetNames[row]];
        target->SetTag(11 + row);
        target->SetCellID(QString::number(7 + row));
        target->SetMagneticAlign(maCenter);
        // The row is fixed when the handler is made, but the card is looked up at drop time, when
        // cards_ holds all six. A sender that is no card gives index -1 and is ignored.
        target->OnDrop = [this, row](TWordBankCell* sender, TWordBankCell*) {
            const int index = cards_.indexOf(sender);
            if (run_ && index >= 0)
                run_->dropped(index, row);
        };
        TWordBankCell* card = sheet[kCardNames[row]];
        card->SetTag(21 + row);
        card->SetCellID(QString::number(13 + row));
        card->SetCanMove(true);
        card->SetIgnoreCollision(true);
        card->SetMoveSpeed(16);
        card->SetMoveStep(18);
        card->OnMouseDown = [this](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers,
                                   int, int) {
            if (run_ && run_->balloonShown())
                hideBalloon();
            sender->raise();
        };
        // Keeps a released card wholly on the form: on a form 1024 wide a card 85 wide let go at x
        // = 1000 is put back to 939.
        card->OnMouseUp = [this](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                 int) {
            sender->move(std::clamp(sender->x(), 0, width() - sender->width()),
                         std::clamp(sender->y(), 0, height() - sender->height()));
        };
        // Fires for a glide onto a target and for one back home alike; only the card's index is
        // passed on, so the session has to tell them apart.
        card->OnEndMove = [this, row](TWordBankCell*, int, int) {
            if (run_)
                run_->glideEnded(row);
        };
        // Appending in row order makes the list index equal the row, which the handlers and the
        // view methods rely on.
        parts_ << part;
        targets_ << target;
        cards_ << card;
    }
}

TExercise30Form::~TExercise30Form() = default;

// Only the session's address is kept, so it must outlive the form's use of it. A session that has
// ended or has no parts gives a blank number and no rows.
void TExercise30Form::bind(SplitTableSession& session, int page) {
    run_ = &session;
    bindSession(session, page);
    // The score bar and the page number are for practice only.
    scoreBar()->parentWidget()->setVisible(!session.settings().testing);
    pageNumberLabel()->parentWidget()->setVisible(!session.settings().testing);
    if (!session.rowParts().isEmpty() && !session.isEndOfSession())
        showTable(QString::number(session.number()), session.rowParts(), session.cardValues());
    else
        showTable({}, {}, {});
}

void TExercise30Form::showTable(const QString& number, const QList<int>& rowParts,
                                const QList<int>& cards) {
    numberCell_->SetCellText(number);
    for (int row = 0; row < SplitTableSession::kMaxParts; ++row) {
        TWordBankCell* card = cards_.at(row);
        // A glide still under way is stopped first, or it could carry the card off again after the
        // move home.
        card->StopMoving();
        card->move(kCardHomeLeft, parts_.at(row)->y());
        card->SetBackColor(SplitTableSession::CardColour);
        card->SetCanMove(true);
        // Parts decide what is visible, for the card too: with two parts, rows 0 and 1 show and
        // rows 2 to 5 are blanked and hidden.
        const bool shown = row < rowParts.size();
        parts_.at(row)->SetCellText(shown ? QString::number(rowParts.at(row)) : QString());
        card->SetCellText(row < cards.size() ? QString::number(cards.at(row)) : QString());
        parts_.at(row)->setVisible(shown);
        targets_.at(row)->setVisible(shown);
        card->setVisible(shown);
    }
    infoCell()->raise();
}

void TExercise30Form::cardPlaced(int card) {
    TWordBankCell* cell = cards_.value(card);
    if (!cell)
        return;
    // Locked before glideEnded is called: if that call leads to showTable, the cards are unlocked
    // for the new table, and locking afterwards would freeze one of them.
    cell->SetCanMove(false);
    // Let go right at the centre there is no glide whose end finishes the table.
    if (!cell->IsSelfMoving() && run_)
        run_->glideEnded(card);
}

void TExercise30Form::cardRejected(int card) {
    TWordBankCell* cell = cards_.value(card);
    if (!cell)
        return;
    cell->SetBackColor(kWrongColour);
    cell->SendBack();
    // Without a glide there is no end of one to restore the colour through cardColourBack, so it
    // is restored here.
    if (!cell->IsSelfMoving())
        cell->SetBackColor(SplitTableSession::CardColour);
}

void TExercise30Form::cardColourBack(int card) {
    if (TWordBankCell* cell = cards_.value(card))
        cell->SetBackColor(SplitTableSession::CardColour);
}

// Hidden cards are switched as well, and showTable leaves this state alone, so it carries over to
// the next table.
void TExercise30Form::setCardsEnabled(bool enabled) {
    for (TWordBankCell* card : cards_)
        card->setEnabled(enabled);
}

} // namespace vnt::lists
