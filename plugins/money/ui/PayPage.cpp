/*
 * Lays out the pay game: the price on top, the article beside the counter, and the wallet below.
 * Counter and purse are set up through the ShopPage base, while refresh() redraws the price, the
 * article and the counter from the run.
 */
#include "plugins/money/ui/PayPage.h"

#include "engine/cell/ExerciseMarks.h"
#include "plugins/money/core/MoneySession.h"

#include <QPushButton>

namespace vnt::money {

PayPage::PayPage(MoneyPageHost& host, QWidget* parent)
    : ShopPage(QStringLiteral("Betalen"), host, parent) {
    lbTeBetalen_ = AddTextLabel(this, QStringLiteral("lbTeBetalen"), QRect(20, 10, 960, 50),
                                MoneyFont("Comic Sans MS", 30, true), kNavy);
    imGekocht_ = AddTextLabel(this, QStringLiteral("imGekocht"), QRect(20, 70, 477, 242),
                              MoneyFont("Arial", 12), kNavy);
    // Bottom right is the corner nearest the counter, which starts at x = 520.
    imGekocht_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    addCounter(AddPanel(this, QStringLiteral("pnToonbank"), QRect(520, 70, 410, 260), kWood),
               QStringLiteral("imMunt"), QStringLiteral("imBriefje"));
    // The order of these names matters: eight coins and seven notes by tag, then the box, the
    // panel behind it, and the arrows with back before on. A swapped name would end up on another
    // piece.
    addPurse(AddPanel(this, QStringLiteral("pnPortemonnee"), QRect(20, 330, 740, 200), kWallet),
             {{QStringLiteral("BetaalMunt1"), QStringLiteral("BetaalMunt2"),
               QStringLiteral("Image28"), QStringLiteral("Image32"), QStringLiteral("Image33"),
               QStringLiteral("Image29"), QStringLiteral("Image30"), QStringLiteral("Image31")},
              {QStringLiteral("Image44"), QStringLiteral("Image57"), QStringLiteral("Image59"),
               QStringLiteral("Image60"), QStringLiteral("Image51"), QStringLiteral("Image62"),
               QStringLiteral("Image56")},
              QStringLiteral("ScrollBox3"),
              QStringLiteral("pnBriefjes"),
              {QStringLiteral("Image27"), QStringLiteral("Image26")}});
    onClick(AddGameButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Betalen"),
                          QRect(800, 420, 160, 60)),
            [](MoneySession& run) { run.payClicked(); });
}

// Needs a bound run, since run() dereferences the host's pointer.
void PayPage::refresh() {
    lbTeBetalen_->setText(CellDisplayText(run().priceLabel()));
    showArticle(imGekocht_, run().article(), false);
    refreshCounter(4);
}

} // namespace vnt::money
