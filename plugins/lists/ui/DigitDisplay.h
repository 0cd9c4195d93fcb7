#pragma once

#include <QPoint>
#include <QString>

class QLCDNumber;
class QWidget;

namespace vnt::lists {

// A game's digit display (a target, a score) under its caption: white digits on olive,
// no decimals and no leading zeros. The caption stands at place, the digits below it.
QLCDNumber* CaptionedDigits(QWidget* parent, const QString& objectName, const QString& caption,
                            QPoint place, int digits = 3);

} // namespace vnt::lists
