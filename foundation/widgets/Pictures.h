#pragma once

#include <QImage>
#include <QString>

namespace vnt {

// Loads a picture file; a ".jpg" file (any case) becomes a 24-bit picture. False when
// the file could not be read.
bool AssignGraphicFile(const QString& fileName, QImage& bitmap);
// Decodes a JPEG file and saves it as a 24-bit bitmap file of the same size. False when
// either step failed.
bool JpegToBitmapFile(const QString& jpegFile, const QString& bitmapFile);

} // namespace vnt
