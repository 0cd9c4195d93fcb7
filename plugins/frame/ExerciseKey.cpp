/*
 * Reduces a Qt key event to one character, testing the key code first so both Enter keys give the
 * same result.
 */
#include "plugins/frame/ExerciseKey.h"

#include <QKeyEvent>

namespace vnt::plugin {

QChar ExerciseKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return QChar(13);
    if (event.key() == Qt::Key_Backspace)
        return QChar(8);
    if (!event.text().isEmpty())
        return event.text().at(0);
    return {};
}

} // namespace vnt::plugin
