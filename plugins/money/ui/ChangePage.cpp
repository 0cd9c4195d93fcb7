/*
 * Lays out the till screen of the change game at fixed pixel places and repaints it from the
 * session. The constructor builds the labels, the counter and the purse once, with no amounts in
 * them. refresh() then fills them from the current run, so the page keeps no game state of its
 * own.
 */
#include "plugins/money/ui/ChangePage.h"

#include "engine/cell/ExerciseMarks.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"

#include <QPushButton>

namespace vnt::money {

ChangePage::ChangePage(MoneyPageHost& host, QWidget* parent)
    : ShopPage(QStringLiteral("Terubetalen"), host, parent) {
    lbPrijs_ = AddTextLabel(this, QStringLiteral("lbPrijs"), QRect(20, 10, 480, 40),
                            MoneyFont("Comic Sans MS", 25), kNavy);
    lbBetaald_ = AddTextLabel(this, QStringLiteral("lbBetaald"), QRect(20, 50, 480, 40),
                              MoneyFont("Comic Sans MS", 25), kNavy);
    // The article stands with its lower right corner at (260, 198), below the two lines.
    imArtikel_ = AddTextLabel(this, QStringLiteral("imArtikel"), QRect(40, 98, 220, 100),
                              MoneyFont("Arial", 12), kNavy);
    // Pins the picture to the lower right of the label, so an article of another size grows up and
    // to the left and its foot stays put.
    imArtikel_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    imBetaald_ = AddTextLabel(this, QStringLiteral("imBetaald"), QRect(300, 140, 130, 90),
                              MoneyFont("Arial", 12), kNavy);
    imBetaald_->setAlignment(Qt::AlignCenter);
    addCounter(AddPanel(this, QStringLiteral("pnTerug"), QRect(520, 70, 410, 260), kWood),
               QStringLiteral("imTerugMunt"), QStringLiteral("imTerugBriefje"));
    addPurse(AddPanel(this, QStringLiteral("pnKassa"), QRect(20, 330, 740, 200), kWallet),
             {{QStringLiteral("Image17"), QStringLiteral("Image18"), QStringLiteral("Image19"),
               QStringLiteral("Image23"), QStringLiteral("Image24"), QStringLiteral("Image20"),
               QStringLiteral("Image21"), QStringLiteral("Image22")},
              {QStringLiteral("Image38"), QStringLiteral("Image39"), QStringLiteral("Image42"),
               QStringLiteral("Image43"), QStringLiteral("Image45"), QStringLiteral("Image46"),
               QStringLiteral("Image41")},
              QStringLiteral("ScrollBox2"),
              QStringLiteral("pnBriefjes2"),
              {QStringLiteral("Image35"), QStringLiteral("Image34")}});
    // The handler is handed the run at the click and captures nothing, so the button holds no
    // session from an earlier run.
    onClick(AddGameButton(this, QStringLiteral("SpeedButton4"), QStringLiteral("Klaar"),
                          QRect(800, 420, 160, 60)),
            [](MoneySession& run) { run.changeClicked(); });
}

// Needs a run in place, since run() is used without a check. Everything is read afresh, so
// repeated calls do no harm.
void ChangePage::refresh() {
    lbPrijs_->setText(CellDisplayText(run().priceLabel()));
    lbBetaald_->setText(CellDisplayText(run().paidLabel()));
    showArticle(imArtikel_, run().article(), true);
    // The paid piece is kept as an amount in cents, which also selects its picture.
    imBetaald_->setPixmap(QPixmap::fromImage(MoneyPicture(run().paidCents())));
    refreshCounter(4);
}

} // namespace vnt::money
