/*
 * Plays the exchange game: it shows a row of pieces and lets the pupil pick the single coin or
 * note that equals them. The constructor builds the widgets once and ties each choice to its
 * amount in cents; a click hands that amount to the run. refresh() then draws the pieces and the
 * choice from the run's state. The page keeps no game state of its own, so refresh() needs a bound
 * run and may be called at each lay-out step.
 */
#include "plugins/money/ui/ExchangePage.h"

#include "engine/core/MoneyAmounts.h"
#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

#include <QPushButton>

namespace vnt::money {

ExchangePage::ExchangePage(MoneyPageHost& host, QWidget* parent)
    : MoneyPage(QStringLiteral("Wisselen"), host, parent) {
    QWidget* pieces = AddPanel(this, QStringLiteral("pnWissel"), QRect(20, 20, 780, 150), kTable);
    // Places are 122 wide at a pitch of 128, so the sixth ends at 770 in a panel of 780; more than
    // six would run off it.
    for (int k = 1; k <= kExchangePlaces; ++k) {
        MoneyPictureLabel* place = AddPicture(pieces, QStringLiteral("imWisselMunt%1").arg(k),
                                              QRect(8 + (k - 1) * 128, 20, 122, 110));
        // These pictures only show the question, so the hand cursor that every MoneyPictureLabel
        // starts with is taken off.
        place->setCursor(Qt::ArrowCursor);
        wisselMunten_ << place;
    }
    QWidget* chosen =
        AddPanel(this, QStringLiteral("pnGewisseld"), QRect(830, 20, 150, 150), kWood);
    imGewisseld_ = AddTextLabel(chosen, QStringLiteral("imGewisseld"), QRect(0, 0, 150, 150),
                                MoneyFont("Arial", 12), kNavy);
    imGewisseld_->setAlignment(Qt::AlignCenter);
    QWidget* choices = AddPanel(this, QStringLiteral("pnKeuze"), QRect(20, 200, 780, 200), kWallet);
    const char* coinNames[] = {"imWisselIn1", "imWisselIn2", "imWisselIn3", "imWisselIn4",
                               "imWisselIn5", "Image52",     "Image53",     "Image54"};
    static const int kOrder[] = {1, 2, 5, 10, 20, 50, 100, 200};
    for (int tag = 1; tag <= 8; ++tag) {
        const int cents = CoinValueOfTag(tag);
        // Tags need not follow value, so the slot comes from the place of the amount in kOrder: 50
        // cents has index 5 and lands at x = 10 + 5 * 92 = 470.
        const int slot =
            int(std::find(std::begin(kOrder), std::end(kOrder), cents) - std::begin(kOrder));
        MoneyPictureLabel* coin = AddPicture(choices, QString::fromLatin1(coinNames[tag - 1]),
                                             QRect(10 + slot * 92, 10, 80, 80));
        coin->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        onClick(coin, [cents](MoneySession& run) { run.choiceClicked(cents); });
    }
    const char* noteNames[] = {"Image55", "Image61"};
    for (int tag = 1; tag <= 2; ++tag) {
        const int cents = NoteValueOfTag(tag);
        MoneyPictureLabel* note = AddPicture(choices, QString::fromLatin1(noteNames[tag - 1]),
                                             QRect(10 + (tag - 1) * 140, 110, 119, 66));
        note->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        onClick(note, [cents](MoneySession& run) { run.choiceClicked(cents); });
    }
    onClick(AddGameButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("Klaar"),
                          QRect(830, 420, 150, 60)),
            [](MoneySession& run) { run.exchangeClicked(); });
}

void ExchangePage::refresh() {
    const QList<int>& pieces = run().exchangePieces();
    const int laidOut = host_.laidOut();
    for (int k = 0; k < wisselMunten_.size(); ++k) {
        MoneyPictureLabel* place = wisselMunten_.at(k);
        // Both limits matter: an item may have fewer pieces than there are places, and the host's
        // count grows as they appear. With three pieces and a count of 2, only the first two
        // places are filled.
        if (k < pieces.size() && k < laidOut) {
            place->setPixmap(QPixmap::fromImage(MoneyPicture(pieces.at(k))));
            place->show();
        } else {
            place->clear();
        }
    }
    // Without a choice the label is emptied, or the previous picture would stay in the frame.
    if (run().choiceMade())
        imGewisseld_->setPixmap(QPixmap::fromImage(MoneyPicture(run().chosenCents())));
    else
        imGewisseld_->clear();
}

} // namespace vnt::money
