#pragma once

#include <QImage>
#include <QSize>

namespace vnt::lists {

// The glide screens' own drawings.
QImage LaserBeamPicture(QSize size);
QImage SharkPicture(QSize size, bool mouthOpen);
// The backgrounds: a laboratory wall for the lasers, the sea for the shark.
QImage LaserScenePicture(QSize size);
QImage SeaScenePicture(QSize size);

} // namespace vnt::lists
