#pragma once

#include "plugins/money/ui/MoneyParts.h"

#include <QList>

namespace vnt::money {

// "Wisselen": the pieces shown are laid out one by one; the pupil chooses the one coin or
// note they are worth together.
class ExchangePage final : public MoneyPage {
public:
    ExchangePage(MoneyPageHost& host, QWidget* parent);

    void refresh() override;

private:
    QList<MoneyPictureLabel*> wisselMunten_;
    QLabel* imGewisseld_ = nullptr;
};

} // namespace vnt::money
