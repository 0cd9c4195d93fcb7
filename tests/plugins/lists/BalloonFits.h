#pragma once

// Whether a balloon text fits the balloon as the cell wraps it; the list games' screen tests
// hold every text a game shows against it.
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"

#include <QFontMetrics>

namespace vnt::test {

inline bool BalloonFits(const TWordBankCell& balloon, const QString& text) {
    const QRect wrap(QPoint(balloon.CellTextHMarge() + 1, balloon.CellTextVMarge() + 1),
                     QPoint(balloon.width() - balloon.CellTextVMarge() - 4, balloon.height() - 4));
    const QRect needed = QFontMetrics(balloon.font())
                             .boundingRect(wrap, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           CellDisplayText(text));
    return wrap.contains(needed);
}

} // namespace vnt::test
