#pragma once

#include <QImage>

namespace vnt::money {

// The project's own drawings of the euro coins and notes ("E" + cents: coins square, 48 to
// 75 pixels; notes 119 wide, 61 to 66 high) and of the memory cards (140 x 94).
QImage MoneyPicture(int cents);
QImage CardBackPicture();
QImage CardFacePicture();

} // namespace vnt::money
