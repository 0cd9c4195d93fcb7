#pragma once

#include "plugins/money/ui/ShopPage.h"

namespace vnt::money {

// "Betalen": the pupil pays the price of an article from the wallet onto the counter.
class PayPage final : public ShopPage {
public:
    PayPage(MoneyPageHost& host, QWidget* parent);

    void refresh() override;

private:
    QLabel* lbTeBetalen_ = nullptr;
    QLabel* imGekocht_ = nullptr;
};

} // namespace vnt::money
