/*
 * Makes the red cross image for wrong answers and brings line breaks to one form.
 */
#include "engine/cell/ExerciseMarks.h"

#include <QPainter>

namespace vnt {

QImage WrongAnswerCross() {
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Qt::red), 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(6, 6, 34, 34);
    painter.drawLine(34, 6, 6, 34);
    return image;
}

QString CellDisplayText(QString text) {
    // The pair must go first: replacing single "\r" first would turn "\r\n" into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace vnt
