#pragma once

#include <QImage>
#include <QSize>

namespace vnt::lists {

// The fishing screen's own drawings: the scene with the eskimo on the ice, the strip of
// sea floor below it, and a fish hanging from the line.
QImage FishingScenePicture(QSize size);
QImage SeaFloorPicture(QSize size);
QImage FishPicture(QSize size);

} // namespace vnt::lists
