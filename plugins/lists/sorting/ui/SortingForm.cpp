/*
 * Shows the sorting game and reports drops to the session. The constructor creates two crates and
 * a fixed set of cards, which bind() then fills with the session's labels and sums. A drop on a
 * crate goes to run_, which answers through cardPlaced() or sendCardBack(). The cell variable
 * CanHide links that answer to the end of the glide: a card disappears when it stops moving only
 * if it was placed right.
 */
#include "plugins/lists/sorting/ui/SortingForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"

#include <QPainter>

namespace vnt::lists {

namespace {
constexpr TColor kCardColour = 8874065;
constexpr TColor kRightColour = 32768;
constexpr CellStyle kCard =
    CellStyle{.align = taCenterCenter, .fontPixels = 19, .bold = true, .fontColor = clWhite}
        .withColours(kCardColour, clWhite);
constexpr CellStyle kContainer =
    CellStyle{.align = taCenterCenter, .fontPixels = 34, .bold = true, .fontColor = clNavy};
constexpr int kCardWidth = 215;
constexpr int kCardHeight = 41;
// One top for each row of two cards, so eight rows hold the sixteen cards. Raising kMaxCards needs
// more entries here.
constexpr int kRowTops[] = {29, 76, 123, 171, 218, 266, 313, 361};

// A container: an open crate drawn below its label, the project's own drawing.
QImage CratePicture(QSize size, QColor wood) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting or the area around
    // the crate would show rubbish.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(6, size.height() * 0.25, size.width() - 12, size.height() * 0.72);
    painter.setPen(QPen(wood.darker(160), 3));
    painter.setBrush(wood);
    painter.drawRoundedRect(body, 10, 10);
    painter.setPen(QPen(wood.darker(130), 2));
    // Two lines divide the body into three equal planks, at one third and two thirds of its
    // height.
    for (int i = 1; i < 3; ++i) {
        const qreal y = body.top() + body.height() * i / 3;
        painter.drawLine(QPointF(body.left() + 4, y), QPointF(body.right() - 4, y));
    }
    painter.setBrush(wood.lighter(130));
    painter.setPen(QPen(wood.darker(160), 3));
    // The opening is 28 pixels high and starts 14 above the body, so it is centred on the crate's
    // upper edge.
    painter.drawEllipse(QRectF(body.left() + 10, body.top() - 14, body.width() - 20, 28));
    return image;
}
} // namespace

TExercise1Form::TExercise1Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_1Form"), QSize(1024, 768),
               {QRect(648, 420, 350, 150), QPoint(1024 + 5, 420)}, parent) {
    const CellSpec containers[] = {
        {"cellContainer1", {695, 59, 204, 143}, &kContainer},
        {"cellContainer2", {695, 211, 211, 148}, &kContainer},
    };
    const CellSheet sheet(this, containers);
    container1_ = sheet["cellContainer1"];
    container1_->SetCellID(QStringLiteral("a"));
    container2_ = sheet["cellContainer2"];
    container2_->SetCellID(QStringLiteral("b"));
    const QColor woods[] = {QColor(210, 160, 90), QColor(170, 200, 120)};
    int n = 0;
    for (TWordBankCell* box : {container1_, container2_}) {
        box->SetTransparentBackColor(true);
        box->SetLineStyle(psClear);
        box->SetMagneticAlign(maCenter);
        box->SetPicture(CratePicture(box->size(), woods[n++]));
        box->SetStretchPicture(true);
        box->SetImageVisible(true);
        box->SetCellTextVMarge(40);
        // n was already raised by woods[n++] above, so the copies captured here are 1 and 2, the
        // container numbers dropped() expects. Moving this handler above SetPicture would shift
        // them to 0 and 1. A sender that is not one of the cards gives index -1 and is ignored.
        box->OnDrop = [this, n](TWordBankCell* sender, TWordBankCell*) {
            const int index = cards_.indexOf(sender);
            if (run_ && index >= 0)
                run_->dropped(index, n);
        };
    }

    for (int id = 1; id <= SortingSession::kMaxCards; ++id) {
        const CellSpec spec[] = {
            {"WordBankCell",
             {id % 2 ? 31 : 260, kRowTops[(id - 1) / 2], kCardWidth, kCardHeight},
             &kCard}};
        TWordBankCell* card = CellSheet(this, spec).cells().first();
        card->setObjectName(QStringLiteral("WordBankCell%1").arg(id + 5));
        card->SetCellID(QString::number(id));
        card->SetCanMove(true);
        card->SetIgnoreCollision(true);
        card->SetMoveSpeed(16);
        card->SetMoveStep(18);
        card->SetVar(QStringLiteral("CanHide"), QStringLiteral("0"));
        card->hide();
        card->OnMouseDown = [](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                               int) { sender->raise(); };
        // In a window 1024 wide, a card of width 215 let go at x 950 is moved to 809.
        card->OnMouseUp = [this](TWordBankCell* sender, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                 int) {
            // A card let go partly outside the window comes back inside.
            sender->move(std::clamp(sender->x(), 0, width() - sender->width()),
                         std::clamp(sender->y(), 0, height() - sender->height()));
        };
        // Also runs after a card has glided back from a wrong drop. CanHide is still "0" then, so
        // the card stays visible.
        card->OnEndMove = [](TWordBankCell* sender, int, int) {
            if (sender->GetVar(QStringLiteral("CanHide")) == QLatin1String("1"))
                sender->hide();
        };
        cards_ << card;
    }
}

TExercise1Form::~TExercise1Form() = default;

void TExercise1Form::bind(SortingSession& session, int page) {
    run_ = &session;
    bindSession(session, page);
    setContainers(session.container(1), session.container(2));
    // The session may hold more cards than it plays, so only the first itemCount are dealt.
    dealCards(session.cards().mid(0, session.itemCount()));
}

// Undoes what an earlier deal left behind, such as the colour and CanHide of placed cards, before
// the new texts are set. Cards beyond the items are hidden.
void TExercise1Form::dealCards(const QStringList& items) {
    for (int i = 0; i < cards_.size(); ++i) {
        TWordBankCell* card = cards_.at(i);
        card->Reset();
        card->SetVar(QStringLiteral("CanHide"), QStringLiteral("0"));
        card->SetBackColor(kCardColour);
        if (i < items.size())
            card->SetCellText(items.at(i));
        card->setVisible(i < items.size());
    }
    // Cards raise themselves when pressed, so the info cell has to be brought back on top of them.
    infoCell()->raise();
}

void TExercise1Form::setContainers(const QString& first, const QString& second) {
    container1_->SetCellText(first);
    container2_->SetCellText(second);
}

void TExercise1Form::cardPlaced(int card) {
    TWordBankCell* cell = cards_.value(card);
    if (!cell)
        return;
    cell->SetBackColor(kRightColour);
    cell->SetCanMove(false);
    // Must be set before the glide ends, because OnEndMove reads it at that moment.
    cell->SetVar(QStringLiteral("CanHide"), QStringLiteral("1"));
    // Let go right at the centre there is no glide to end: it goes at once.
    if (!cell->IsSelfMoving())
        cell->hide();
}

void TExercise1Form::sendCardBack(int card) {
    // value() gives null for an index out of range, which makes such a call do nothing.
    if (TWordBankCell* cell = cards_.value(card))
        cell->SendBack();
}

} // namespace vnt::lists
