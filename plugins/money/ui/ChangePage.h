#pragma once

#include "plugins/money/ui/ShopPage.h"

namespace vnt::money {

// "Terubetalen": a customer paid for an article; the pupil gives the change from the till.
class ChangePage final : public ShopPage {
public:
    ChangePage(MoneyPageHost& host, QWidget* parent);

    void refresh() override;

private:
    QLabel* lbPrijs_ = nullptr;
    QLabel* lbBetaald_ = nullptr;
    QLabel* imArtikel_ = nullptr;
    QLabel* imBetaald_ = nullptr;
};

} // namespace vnt::money
