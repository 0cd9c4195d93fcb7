#pragma once

#include "plugins/money/ui/MoneyParts.h"

#include <QList>

namespace vnt::money {

// "Herkennen": the memory game. Sixteen cards; a picture card and its twin with the amount
// in words make a pair.
class MemoryPage final : public MoneyPage {
public:
    MemoryPage(MoneyPageHost& host, QWidget* parent);

    void refresh() override;
    // Every amount's picture is read now; a missing one is told once, the game goes on.
    void itemShown() override;

private:
    QList<MoneyPictureLabel*> cards_;
};

} // namespace vnt::money
