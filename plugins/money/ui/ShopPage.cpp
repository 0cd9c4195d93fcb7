/*
 * Puts the money places of the counter on a panel, keeps them in step with the counter of the
 * current run and shows the article's picture. The places are made once, hidden and disabled;
 * refreshCounter then fills or empties them by index, so addCounter has to come before it. A click
 * is passed on to the run; the handlers do not touch the pictures themselves.
 */
#include "plugins/money/ui/ShopPage.h"

#include "platform/core/Prompter.h"
#include "plugins/money/core/MoneyList.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

namespace vnt::money {

void ShopPage::addCounter(QWidget* panel, const QString& coinPrefix, const QString& notePrefix) {
    for (int k = 1; k <= kCounterCoins; ++k) {
        MoneyPictureLabel* place = AddPicture(panel, coinPrefix + QString::number(k),
                                              QRect(10 + ((k - 1) % 3) * 85, 0, 80, 80));
        place->hide();
        place->setEnabled(false);
        // Picture names count from 1, the places of the run from 0. k is copied because the loop
        // is long over when the click comes.
        onClick(place, [k](MoneySession& run) { run.counterCoinClicked(k - 1); });
        coins_ << place;
    }
    for (int k = 1; k <= kCounterNotes; ++k) {
        MoneyPictureLabel* place = AddPicture(panel, notePrefix + QString::number(k),
                                              QRect(275, 8 + (k - 1) * 62, 119, 66));
        place->hide();
        place->setEnabled(false);
        onClick(place, [k](MoneySession& run) { run.counterNoteClicked(k - 1); });
        notes_ << place;
    }
}

void ShopPage::addPurse(QWidget* panel, const MoneyPurse::Names& names) {
    purse_ = new MoneyPurse(*this, host_, panel, names);
}

void ShopPage::refreshCounter(int rowTop) {
    const MoneyCounter& counter = run().counter();
    static const int kRowTops[] = {0, 84, 164};
    for (int k = 0; k < coins_.size(); ++k) {
        if (k < counter.coins().size()) {
            const QImage image = MoneyPicture(counter.coins().at(k));
            // With rowTop 10, an image 60 high at k = 4 gets top (68 - 60) / 2 + 10 + 84 = 98 and
            // left 10 + 85 = 95. kRowTops has three entries, enough for k up to 8.
            const int top = (68 - image.height()) / 2 + rowTop + kRowTops[k / 3];
            ShowPiece(coins_.at(k), counter.coins().at(k),
                      QRect(10 + (k % 3) * 85, top, 80, image.height()));
        } else {
            coins_.at(k)->hide();
            coins_.at(k)->setEnabled(false);
        }
    }
    for (int k = 0; k < notes_.size(); ++k) {
        if (k < counter.notes().size()) {
            ShowPiece(notes_.at(k), counter.notes().at(k), notes_.at(k)->geometry());
        } else {
            notes_.at(k)->hide();
            notes_.at(k)->setEnabled(false);
        }
    }
}

void ShopPage::showArticle(QLabel* label, const QString& name, bool complain) {
    if (shownArticle_ == name)
        return;
    // Noted before the picture is looked up, so a missing picture is told once and not again for
    // the same name, until itemShown clears it.
    shownArticle_ = name;
    const QImage image = host_.figure(name);
    label->setPixmap(Fitted(image, label->size()));
    if (image.isNull()) {
        label->clear();
        if (complain)
            showMessage(QStringLiteral("Ik kan %1 niet vinden.").arg(name));
    }
}

} // namespace vnt::money
