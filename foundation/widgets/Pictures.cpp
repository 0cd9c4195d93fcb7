/*
 * Reads pictures through QImage and converts JPEG input to 24-bit RGB.
 */
#include "foundation/widgets/Pictures.h"

#include <QFileInfo>

namespace vnt {

bool AssignGraphicFile(const QString& fileName, QImage& bitmap) {
    QImage image;
    const bool jpeg =
        QFileInfo(fileName).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    // A null format lets Qt determine the type itself. Loading into a local image keeps the
    // caller's bitmap unchanged on failure.
    if (!image.load(fileName, jpeg ? "JPEG" : nullptr))
        return false;
    bitmap = jpeg ? image.convertToFormat(QImage::Format_RGB888) : image;
    return true;
}

bool JpegToBitmapFile(const QString& jpegFile, const QString& bitmapFile) {
    QImage image;
    if (!image.load(jpegFile, "JPEG"))
        return false;
    return image.convertToFormat(QImage::Format_RGB888).save(bitmapFile, "BMP");
}

} // namespace vnt
