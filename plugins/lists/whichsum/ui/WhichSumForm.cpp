/*
 * Builds the which-sum screen and links it to its session. The constructor lays out the cells from
 * a fixed table and passes each card's click on to the bound session; the session answers through
 * the WhichSumView setters, which hand text, colour, marks and progress to the cells. Which card
 * is right, and when a click counts, is decided in the session and not here. Until bind has run, a
 * card click has no effect.
 */
#include "plugins/lists/whichsum/ui/WhichSumForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ThinkingTimePanel.h"

namespace vnt::lists {

namespace {
constexpr CellStyle kCard = CellStyle{.lineWidth = 2,
                                      .corner = 12,
                                      .align = taCenterCenter,
                                      .fontPixels = 21,
                                      .bold = true,
                                      .fontColor = clWhite}
                                .withColours(WhichSumSession::CardColour, clNavy);
constexpr CellStyle kAnswer = kCard.withColours(WhichSumSession::AnswerColour, clNavy);
// The boxes left of the cards: a small open box the sum would go in.
constexpr CellStyle kBox =
    CellStyle{.lineWidth = 3, .corner = 8}.withColours(0x00F8E8D8, 0x00C08000);

// Each box is 10 pixels less high than its card and starts 5 pixels lower, so both share a centre
// line: som1 runs from y 189 to 249, its box from 194 to 244. The constructor looks the cards and
// the answer up by these names, so a renamed row must be renamed there too.
constexpr CellSpec kWhichSumCells[] = {
    {"FoutDoos", {222, 194, 54, 50}, &kBox},         {"WordBankCell3", {222, 290, 54, 50}, &kBox},
    {"WordBankCell4", {222, 386, 54, 50}, &kBox},    {"WordBankCell5", {222, 481, 54, 50}, &kBox},
    {"som1", {292, 189, 358, 60}, &kCard},           {"som2", {292, 285, 358, 60}, &kCard},
    {"som3", {292, 381, 358, 60}, &kCard},           {"som4", {292, 476, 358, 60}, &kCard},
    {"UitkomstCell", {691, 333, 166, 52}, &kAnswer},
};
} // namespace

TExercise53Form::TExercise53Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_53Form"), QSize(1024, 768),
               {QRect(648, 54, 330, 150), QPoint(648 + 330 + 30, 54)}, parent) {
    const CellSheet cells(this, kWhichSumCells);
    for (int n = 0; n < WhichSumSession::kCards; ++n) {
        TWordBankCell* card = cells[QStringLiteral("som%1").arg(n + 1)];
        card->SetCellID(QString::number(1000 + n));
        // The cross is loaded once and kept hidden; showCardMark then only has to switch its
        // visibility.
        card->SetPicture(WrongAnswerCross());
        card->SetStretchPicture(false);
        card->SetImageAlign(iaCenterRight);
        card->SetImageHMarge(8);
        card->SetImageVisible(false);
        card->setEnabled(false);
        // The card number is captured by value, since n is gone once the loop ends. It is 0-based,
        // while the cell names run from som1 to som4.
        card->OnClick = [this, n](TWordBankCell*) {
            if (run_)
                run_->cardClicked(n);
        };
        cards_ << card;
    }
    uitkomst_ = cells["UitkomstCell"];
    uitkomst_->SetCellID(QStringLiteral("2000"));
    uitkomst_->setEnabled(false);
    thinkingTime_ = new ThinkingTimePanel(this, QRect(292, 560, 358, 24), QRect(806, 709, 100, 49));
}

TExercise53Form::~TExercise53Form() = default;

void TExercise53Form::bind(WhichSumSession& session, int page) {
    // A plain pointer without ownership: the session must live as long as cards can be clicked.
    run_ = &session;
    bindSession(session, page);
    // Marks from a session bound earlier would otherwise still be on the cards.
    for (TWordBankCell* card : cards_)
        card->SetImageVisible(false);
    thinkingTime_->setVisible(session.timerPanelVisible());
}

void TExercise53Form::setCard(int card, const QString& sum) {
    // QList::value gives a null pointer for a number outside the list, so an unknown card is
    // ignored.
    if (TWordBankCell* cell = cards_.value(card))
        cell->SetCellText(sum);
}

void TExercise53Form::setCardsEnabled(bool enabled) {
    for (TWordBankCell* cell : cards_)
        cell->setEnabled(enabled);
}

void TExercise53Form::showCardMark(int card, bool shown) {
    if (TWordBankCell* cell = cards_.value(card))
        cell->SetImageVisible(shown);
}

void TExercise53Form::setCardColour(int card, TColor colour) {
    if (TWordBankCell* cell = cards_.value(card))
        cell->SetBackColor(colour);
}

void TExercise53Form::setAnswer(const QString& answer) {
    uitkomst_->SetCellText(answer);
}

void TExercise53Form::setAnswerColour(TColor colour) {
    uitkomst_->SetBackColor(colour);
}

void TExercise53Form::setProgress(int percent) {
    thinkingTime_->setProgress(percent);
}

void TExercise53Form::setTimerPanelVisible(bool visible) {
    thinkingTime_->setVisible(visible);
}

} // namespace vnt::lists
