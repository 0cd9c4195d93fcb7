/*
 * Draws the pairs game and turns mouse events on the cells into calls on PairsSession, which
 * answers through the PairsView methods. Cards and free cells are the same kind of cell, found by
 * an id that also serves as tag. A cell reports a click at the end of a drag as well, so dragged_
 * tells the two apart. A half glides in two stages, out of the machine and then home, and leaving_
 * remembers which cells are still in the first.
 */
#include "plugins/lists/pairs/ui/PairsForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/DigitDisplay.h"
#include "plugins/lists/ui/ListStyles.h"

#include <QLCDNumber>
#include <QPainter>

namespace vnt::lists {

namespace {
constexpr TColor kFormColour = 16768961;
constexpr TColor kSelected = 33023;
constexpr TColor kFreeColour = 15724527;
constexpr QSize kCardSize(75, 33);
constexpr CellStyle kCard =
    CellStyle{.align = taCenterCenter, .fontPixels = 20, .bold = true}.withColours(clWhite, clNavy);
// Must differ from the ID of every other cell here, since cardReleased recognises the machine by
// it: cards use 1 to 40 and 100 to 119, Stop and Help 80 and 81.
const QString kMachineID = QStringLiteral("1000");

// The splitting machine: a box with a funnel on top and a chute to the left.
QImage machinePicture() {
    QImage image(250, 133, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 80), 3));
    painter.setBrush(QColor(150, 160, 190));
    painter.drawRoundedRect(QRectF(20, 30, 210, 95), 10, 10);
    painter.setBrush(QColor(110, 120, 160));
    painter.drawPolygon(QPolygonF({{90, 2}, {160, 2}, {140, 30}, {110, 30}}));
    painter.drawRect(QRectF(2, 70, 20, 40));
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QPointF(190, 60), 14, 14);
    painter.drawEllipse(QPointF(190, 97), 14, 14);
    painter.setPen(QPen(QColor(40, 40, 80), 2));
    painter.setFont(FormFont(18, true));
    painter.drawText(QRectF(30, 45, 140, 60), Qt::AlignCenter, QStringLiteral("splitsen"));
    return image;
}

} // namespace

// Free cells are numbered on from the cards, so one grid serves both. Card 1 has index 0 and lies
// at (28, 31), card 40 has index 39 and lies at (348, 311), and free cell 100 has index 40 and
// starts the next row at (28, 351).
QPoint TExercise54Form::homeOf(int id) {
    // Cards in 8 rows of 5, the free cells in 4 rows of 5 below them.
    const int index = id >= PairsSession::kFirstFree
                          ? PairsSession::kCards + id - PairsSession::kFirstFree
                          : id - 1;
    return {28 + 80 * (index % 5), 31 + 40 * (index / 5)};
}

TExercise54Form::TExercise54Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_54Form"), QSize(1024, 768),
               {QRect(745, 336, 260, 140), QPoint(745 + 260 + 58, 336)}, parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kFormColour));
    setPalette(palette);
    stopCell()->SetCellID(QStringLiteral("80"));
    helpCell()->SetCellID(QStringLiteral("81"));

    target_ = CaptionedDigits(this, QStringLiteral("dgNumberToMake"),
                              QStringLiteral("maak het getal"), {810, 30}, 4);
    score_ = CaptionedDigits(this, QStringLiteral("ScoreDigits"), QStringLiteral("s c o r e"),
                             {810, 170}, 4);

    const CellSpec machineSpec[] = {{"cellMachine", {480, 152, 250, 133}}};
    machine_ = CellSheet(this, machineSpec).cells().first();
    machine_->SetCellID(kMachineID);
    machine_->SetTransparentBackColor(true);
    machine_->SetLineStyle(psClear);
    machine_->SetPicture(machinePicture());
    machine_->SetStretchPicture(true);
    machine_->OnDrop = [this](TWordBankCell* dropped, TWordBankCell*) {
        // The mark is cleared here as well, so a card dropped on the machine does not carry it
        // into a later click.
        dragged_.remove(dropped->Tag());
        if (pairs_)
            pairs_->cardDropped(dropped->Tag());
    };

    QList<int> ids;
    for (int id = 1; id <= PairsSession::kCards; ++id)
        ids << id;
    for (int id = PairsSession::kFirstFree;
         id < PairsSession::kFirstFree + PairsSession::kFreeCells; ++id)
        ids << id;
    for (int id : ids) {
        const bool free = id >= PairsSession::kFirstFree;
        const CellSpec spec[] = {{"card", {homeOf(id), kCardSize}, &kCard}};
        TWordBankCell* cell = CellSheet(this, spec).cells().first();
        cell->setObjectName(QStringLiteral("card%1").arg(id));
        cell->SetCellID(QString::number(id));
        // The handlers below know a cell only by this tag, and the session uses the same number
        // for the card.
        cell->SetTag(id);
        cell->SetCanMove(true);
        cell->SetMoveSpeed(10);
        cell->SetMoveStep(12);
        // The free cells exist from the start but stay out of sight until sendHalf fills one.
        if (free) {
            cell->SetBackColor(kFreeColour);
            cell->hide();
        }
        cell->OnMouseDown = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                               int) { sender->raise(); };
        // Marks the card as dragged, so that cardReleased does not take the release for a choice.
        cell->OnCellDrag = [this](TWordBankCell* sender, int, int) {
            dragged_.insert(sender->Tag());
        };
        cell->OnClick = [this](TWordBankCell* sender) { cardReleased(sender); };
        // Every flash ends here, red or lime; the session picks out those that belong to a pair.
        cell->OnEndFlash = [this](TWordBankCell* sender) {
            if (pairs_)
                pairs_->flashEnded(sender->Tag());
        };
        cell->OnEndMove = [this](TWordBankCell* sender, int, int) {
            const int id = sender->Tag();
            // Removing the id makes the next end of a move count as the arrival at home.
            if (leaving_.remove(id)) {
                // Out of the machine: now back to its own place.
                sender->MoveTo(homeOf(id).x(), homeOf(id).y());
                // If the cell already stands at home after MoveTo, the session is told at once.
                if (sender->pos() == homeOf(id) && pairs_)
                    pairs_->halfHome(id);
            } else if (id >= PairsSession::kFirstFree && pairs_) {
                // This also runs when a dragged free cell has glided back by itself. No split is
                // under way then, so the session ignores it.
                pairs_->halfHome(id);
            }
        };
        cards_.insert(id, cell);
    }
    // The machine goes to the back, so a card held over it stays visible.
    machine_->lower();
}

TExercise54Form::~TExercise54Form() = default;

// Until this is called pairs_ is null and the handlers do nothing with the session. The panel
// around the score bar is hidden because this game shows its score in digits.
void TExercise54Form::bind(PairsSession& session, int page) {
    pairs_ = &session;
    bindSession(session, page);
    scoreBar()->parentWidget()->hide();
}

void TExercise54Form::cardReleased(TWordBankCell* cell) {
    // The click that ends a drag selects nothing; a card let go anywhere but on the
    // machine goes back to where it was.
    if (dragged_.remove(cell->Tag())) {
        // On the machine the card is left where it is: the session decides whether it is split and
        // hidden or sent back.
        if (cell->IDLastCollision() != kMachineID)
            cell->MoveTo(cell->OrgPos().x(), cell->OrgPos().y());
        return;
    }
    if (pairs_)
        pairs_->cardClicked(cell->Tag());
}

void TExercise54Form::showTarget(const QString& target) {
    target_->display(target);
}

void TExercise54Form::showScore(int pairs) {
    score_->display(pairs);
}

void TExercise54Form::dealCard(int id, const QString& text) {
    if (TWordBankCell* cell = cards_.value(id)) {
        cell->SetCellText(text);
        cell->show();
    }
}

// Runs around each flash and split. Stop and Help are locked too, so a run cannot be ended halfway
// through one.
void TExercise54Form::setAllEnabled(bool enabled) {
    for (TWordBankCell* cell : std::as_const(cards_))
        cell->setEnabled(enabled);
    stopCell()->setEnabled(enabled);
    helpCell()->setEnabled(enabled);
}

void TExercise54Form::selectCard(int id, bool selected) {
    if (TWordBankCell* cell = cards_.value(id))
        cell->SetBackColor(selected ? kSelected : clWhite);
}

// Both ids must be known cells, as the pointers are not checked. The clicked card first gets the
// selection colour, so the two look the same while they flash. The end of each flash goes to the
// session through OnEndFlash.
void TExercise54Form::flashPair(int selected, int clicked) {
    for (int id : {selected, clicked}) {
        TWordBankCell* cell = cards_.value(id);
        cell->SetBackColor(kSelected);
        cell->SetFlashColor(clLime);
        cell->Flash(4);
    }
}

void TExercise54Form::flashWrong(int id) {
    TWordBankCell* cell = cards_.value(id);
    cell->SetBackColor(clWhite);
    cell->SetFlashColor(clRed);
    cell->Flash(2);
}

// The place stays visible as a dotted outline and can no longer be dragged. Nothing turns this
// look back, and nothing needs to: the session does not hand out an emptied free cell again.
void TExercise54Form::emptyCard(int id) {
    TWordBankCell* cell = cards_.value(id);
    cell->SetTransparentBackColor(true);
    cell->SetBackColor(clWhite);
    cell->SetLineStyle(psDot);
    cell->SetCellText(QString());
    cell->SetCanMove(false);
}

// The cell is hidden before it moves, so the jump from the machine to its home is not seen. A free
// cell gets its own colour back for the next half.
void TExercise54Form::hideCard(int id) {
    TWordBankCell* cell = cards_.value(id);
    cell->hide();
    cell->SetBackColor(id >= PairsSession::kFirstFree ? kFreeColour : clWhite);
    cell->move(homeOf(id));
}

void TExercise54Form::sendCardBack(int id) {
    TWordBankCell* cell = cards_.value(id);
    cell->MoveTo(homeOf(id).x(), homeOf(id).y());
}

// Puts the half at the left edge of the machine and lets it slide out: with the machine at (480,
// 152), 250 by 133, and a card of 75 by 33, it starts at (475, 217) and glides to (405, 217). From
// there OnEndMove takes it home.
void TExercise54Form::sendHalf(int freeId, const QString& text) {
    TWordBankCell* cell = cards_.value(freeId);
    cell->SetCellText(text);
    cell->SetBackColor(kFreeColour);
    cell->move(machine_->x() - 5, machine_->y() + machine_->height() / 2 - cell->height() / 2 + 15);
    cell->show();
    cell->raise();
    // Must come before MoveTo, or the end of this first glide would be taken for the arrival at
    // home.
    leaving_.insert(freeId);
    cell->MoveTo(cell->x() - cell->width() + 5, cell->y());
}

} // namespace vnt::lists
