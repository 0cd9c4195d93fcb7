#pragma once

#include "plugins/money/ui/MoneyParts.h"
#include "plugins/money/ui/MoneyPurse.h"

#include <QList>

namespace vnt::money {

// What the pay and the change game share: the counter on which the money lies (nine coin
// and four note places), the purse the pupil takes it from and the article bought.
class ShopPage : public MoneyPage {
public:
    using MoneyPage::MoneyPage;

    MoneyPurse& purse() const { return *purse_; }
    // The notes of the purse are shown only when the run allows notes.
    void showNotes(bool shown) { purse_->showNotes(shown); }
    void itemShown() override { shownArticle_.clear(); }

protected:
    // The counter's places on its panel; a click on one takes that piece back.
    void addCounter(QWidget* panel, const QString& coinPrefix, const QString& notePrefix);
    // The purse on its panel, with its box of notes.
    void addPurse(QWidget* panel, const MoneyPurse::Names& names);
    // The counter as the run has it, the coins in rows of three from rowTop.
    void refreshCounter(int rowTop);
    // The article's picture, fitted to the label; a picture that is not there is told when
    // complain is on.
    void showArticle(QLabel* label, const QString& name, bool complain);

private:
    QList<MoneyPictureLabel*> coins_;
    QList<MoneyPictureLabel*> notes_;
    MoneyPurse* purse_ = nullptr;
    QString shownArticle_;
};

} // namespace vnt::money
