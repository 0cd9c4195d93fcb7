/*
 * Shows the count game: pieces on the table, pieces sorted aside and the typed answer with a
 * blinking caret. The constructor makes a fixed set of picture labels whose clicks go to the
 * session, and refresh() decides which of them show, from the session's lists and the host's count
 * of pieces laid out. refresh() also starts the caret, after which blink() keeps it going until
 * the items are done or the run is gone.
 */
#include "plugins/money/ui/CountPage.h"

#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

#include <QFontMetrics>
#include <QTimer>

namespace vnt::money {

namespace {
constexpr int kCaretShownMs = 300;
constexpr int kCaretHiddenMs = 800;
} // namespace

CountPage::CountPage(MoneyPageHost& host, QWidget* parent)
    : MoneyPage(QStringLiteral("Wat ligt hier?"), host, parent) {
    // A timer of the window's own, never a one-shot functor: nothing of the plug-in may fire
    // after its window is gone and the library unloaded.
    caretTimer_ = new QTimer(this);
    // Single shot because the shown and hidden phases differ in length; each phase starts the
    // next.
    caretTimer_->setSingleShot(true);
    connect(caretTimer_, &QTimer::timeout, this, &CountPage::blink);

    QWidget* table = AddPanel(this, QStringLiteral("pnTafel"), QRect(20, 10, 580, 340), kTable);
    // Object names count from 1, the session's places from 0, hence k - 1. The top of 0 is
    // provisional: refresh() sets it from the picture's height.
    for (int k = 1; k <= kCountPlaces; ++k) {
        MoneyPictureLabel* place = AddPicture(table, QStringLiteral("imSpaarMunt%1").arg(k),
                                              QRect(10 + ((k - 1) % 6) * 92, 0, 80, 80));
        place->hide();
        onClick(place, [k](MoneySession& run) { run.tableCoinClicked(k - 1); });
        tableCoins_ << place;
    }
    // Unlike the coins, notes keep the rectangle given here, as refresh() reuses it. Place 5
    // starts the second row at (10, 256).
    for (int k = 1; k <= kCountNotePlaces; ++k) {
        MoneyPictureLabel* place =
            AddPicture(table, QStringLiteral("imSpaarbriefje%1").arg(k),
                       QRect(10 + ((k - 1) % 4) * 140, 180 + ((k - 1) / 4) * 76, 119, 66));
        place->hide();
        onClick(place, [k](MoneySession& run) { run.tableNoteClicked(k - 1); });
        tableNotes_ << place;
    }
    QWidget* aside = AddPanel(this, QStringLiteral("pnApart"), QRect(620, 10, 370, 590), kWood);
    for (int k = 1; k <= kCountPlaces; ++k) {
        MoneyPictureLabel* place = AddPicture(aside, QStringLiteral("imMuntApart%1").arg(k),
                                              QRect(10 + ((k - 1) % 4) * 88, 0, 80, 80));
        place->hide();
        // An empty sorted place is hidden and disabled, and refresh() returns it to that state
        // when its piece leaves.
        place->setEnabled(false);
        onClick(place, [k](MoneySession& run) { run.sortedCoinClicked(k - 1); });
        sortedCoins_ << place;
    }
    for (int k = 1; k <= kCountNotePlaces; ++k) {
        MoneyPictureLabel* place =
            AddPicture(aside, QStringLiteral("imBriefjeApart%1").arg(k),
                       QRect(20 + ((k - 1) % 2) * 170, 262 + ((k - 1) / 2) * 80, 119, 66));
        place->hide();
        place->setEnabled(false);
        onClick(place, [k](MoneySession& run) { run.sortedNoteClicked(k - 1); });
        sortedNotes_ << place;
    }
    QWidget* answer =
        AddPanel(this, QStringLiteral("pnAnswer"), QRect(20, 370, 580, 100), Qt::white);
    lbUserStr_ = AddTextLabel(answer, QStringLiteral("lbUserStr"), QRect(20, 10, 540, 80),
                              MoneyFont("Arial", 48), Qt::black);
    textCursor_ = new QLabel(answer);
    textCursor_->setObjectName(QStringLiteral("TextCursor"));
    textCursor_->setGeometry(20, 22, 4, 56);
    // Without this the label would not paint its palette's window colour, and the caret would be
    // invisible.
    textCursor_->setAutoFillBackground(true);
    QPalette palette = textCursor_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    textCursor_->setPalette(palette);
    textCursor_->hide();
}

void CountPage::refresh() {
    const MoneySession& money = run();
    // Coins are laid out before notes. With 5 coins and a count of 7, all coins and the first 2
    // notes show.
    const int laidOut = host_.laidOut();
    const QList<TablePiece>& coins = money.tableCoins();
    const QList<TablePiece>& notes = money.tableNotes();
    for (int k = 0; k < tableCoins_.size(); ++k) {
        MoneyPictureLabel* place = tableCoins_.at(k);
        // The size test must come before at(k), as there can be more labels than coins.
        if (k < coins.size() && k < laidOut && !coins.at(k).sorted) {
            // Coins are centred on a band 68 pixels high, so different sizes line up. A picture 60
            // high gets top 92 in the lower row and 12 in the upper; one 90 high would get -3
            // there and is held at 0.
            const QImage image = MoneyPicture(coins.at(k).cents);
            // The first six coins lie in the lower row.
            const int top = k < 6 ? (68 - image.height()) / 2 + 88 : (68 - image.height()) / 2 + 8;
            ShowPiece(place, coins.at(k).cents,
                      QRect(10 + (k % 6) * 92, std::max(0, top), 80, image.height()));
        } else {
            place->hide();
        }
    }
    for (int k = 0; k < tableNotes_.size(); ++k) {
        MoneyPictureLabel* place = tableNotes_.at(k);
        if (k < notes.size() && coins.size() + k < laidOut && !notes.at(k).sorted)
            ShowPiece(place, notes.at(k).cents, place->geometry());
        else
            place->hide();
    }
    // One top for each row of four, so kCountPlaces must not exceed 12 unless a row is added here.
    static const int kRowTops[] = {12, 92, 172};
    for (int k = 0; k < sortedCoins_.size(); ++k) {
        MoneyPictureLabel* place = sortedCoins_.at(k);
        if (k < money.sortedCoins().size()) {
            // The sorted list holds table places, not amounts. Sorted coins therefore have to stay
            // in the table list, merely flagged, or these indexes would point at the wrong coin.
            const int cents = coins.at(money.sortedCoins().at(k)).cents;
            const QImage image = MoneyPicture(cents);
            ShowPiece(place, cents,
                      QRect(10 + (k % 4) * 88, (68 - image.height()) / 2 + kRowTops[k / 4], 80,
                            image.height()));
        } else {
            place->hide();
            place->setEnabled(false);
        }
    }
    for (int k = 0; k < sortedNotes_.size(); ++k) {
        MoneyPictureLabel* place = sortedNotes_.at(k);
        if (k < money.sortedNotes().size()) {
            ShowPiece(place, notes.at(money.sortedNotes().at(k)).cents, place->geometry());
        } else {
            place->hide();
            place->setEnabled(false);
        }
    }
    lbUserStr_->setText(money.answerLine());
    // The caret stands after the typed text, measured in the answer's font.
    const QString before = money.answerFormat().section(QStringLiteral("%s"), 0, 0);
    // For "€ %s" the part before the typed text is "€ "; for "%s euro" it is empty. Measuring in
    // another font would set the caret beside the text's end.
    const QFontMetrics metrics(lbUserStr_->font());
    textCursor_->move(lbUserStr_->x() + metrics.horizontalAdvance(before + money.typedText()) + 2,
                      textCursor_->y());
    // A running timer is left alone, so a repaint does not disturb the blinking rhythm.
    if (!host_.isBusy() && money.done() < money.itemCount() && !caretTimer_->isActive()) {
        textCursor_->show();
        caretTimer_->start(kCaretShownMs);
    }
}

void CountPage::blink() {
    // The timer can fire when there is no run, so the pointer is tested here. Returning without a
    // restart ends the blinking until refresh() starts it again.
    const MoneySession* money = host_.run();
    if (!money || money->done() >= money->itemCount()) {
        textCursor_->hide();
        return;
    }
    textCursor_->setVisible(!textCursor_->isVisible());
    // Read after the flip, so the delay belongs to the new state: 300 ms if the caret has just
    // appeared, 800 ms if it has just gone.
    caretTimer_->start(textCursor_->isVisible() ? kCaretShownMs : kCaretHiddenMs);
}

} // namespace vnt::money
