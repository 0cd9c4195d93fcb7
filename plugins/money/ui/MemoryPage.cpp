/*
 * Draws the memory game as a grid of cards, four to a row, and passes each click to the run by
 * card number. Which cards are open, found or waiting is decided by the run; refresh() rebuilds
 * every picture from that state. Pictures come through the host's cache, which itemShown() fills
 * before the cards are turned.
 */
#include "plugins/money/ui/MemoryPage.h"

#include "engine/cell/ExerciseMarks.h"
#include "platform/core/Prompter.h"
#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

#include <QPainter>

namespace vnt::money {

namespace {
const QSize kCardPicture(204, 127);
} // namespace

MemoryPage::MemoryPage(MoneyPageHost& host, QWidget* parent)
    : MoneyPage(QStringLiteral("Herkennen"), host, parent) {
    // Cards count from 1 and sit in cards_ at k - 1. Card 6 gives column 1 and row 1, so its
    // corner is at (280, 154).
    for (int k = 1; k <= kCards; ++k) {
        const int col = (k - 1) % 4;
        const int row = (k - 1) / 4;
        MoneyPictureLabel* card =
            AddPicture(this, QStringLiteral("image%1").arg(k),
                       QRect(QPoint(58 + col * 222, 8 + row * 146), kCardPicture));
        onClick(card, [k](MoneySession& run) { run.cardClicked(k); });
        cards_ << card;
    }
}

void MemoryPage::itemShown() {
    for (int k = 1; k <= kCards; ++k) {
        const MemoryCard& card = run().card(k);
        if (card.inGame && card.picture && host_.figure(card.hint).isNull())
            showMessage(QStringLiteral("figuur ") + card.hint + QStringLiteral(" niet gevonden."));
    }
}

void MemoryPage::refresh() {
    const MoneySession& money = run();
    for (int k = 1; k <= kCards; ++k) {
        const MemoryCard& card = money.card(k);
        MoneyPictureLabel* label = cards_.at(k - 1);
        // A pair just found stays in sight while the game waits.
        const bool justFound =
            card.found && host_.isBusy() && (k == money.firstCard() || k == money.secondCard());
        // While the host is busy a pair just found is drawn face up; the refresh at the end of the
        // pause sees busy off and hides it.
        if (card.found && !justFound) {
            label->hide();
            continue;
        }
        label->show();
        QImage image = (card.open || justFound) ? CardFacePicture() : CardBackPicture();
        // Scaled before anything is painted on it, so that the text and the figure are not
        // stretched along with the card.
        image = image.scaled(kCardPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (card.open || justFound) {
            QPainter painter(&image);
            const QRect inner(6, 5, 191, 117);
            if (card.picture) {
                const QImage picture = host_.figure(card.hint);
                if (!picture.isNull()) {
                    // Leaves 8 pixels free on each side of the inner area, a box of 175 by 101. A
                    // figure filling that box is drawn from (101, 63) - (87, 50) = (14, 13). A
                    // figure that can't be loaded leaves the card face blank.
                    const QPixmap fitted = Fitted(picture, inner.size() - QSize(16, 16));
                    painter.drawPixmap(inner.center() - fitted.rect().center(), fitted);
                }
            } else {
                painter.setFont(MoneyFont("Arial", 27));
                painter.setPen(Qt::black);
                // A line break of the list ("#") breaks the card's text.
                painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap,
                                 CellDisplayText(card.hint));
            }
        }
        label->setPixmap(QPixmap::fromImage(image));
    }
}

} // namespace vnt::money
