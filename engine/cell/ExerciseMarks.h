#pragma once

#include <QImage>
#include <QString>

namespace vnt {

// What the exercise screens share on their cells: the red cross drawn over a wrong answer,
// and a text with its line breaks as a cell shows them (one "\n" for "\r\n" or "\r").
QImage WrongAnswerCross();
QString CellDisplayText(QString text);

} // namespace vnt
