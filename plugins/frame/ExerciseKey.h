#pragma once

#include <QChar>

class QKeyEvent;

namespace vnt::plugin {

// The key an exercise screen hands to its session: Enter (either key) as character 13,
// Backspace as 8, any other key as the first character it types; a null character for a
// key that types nothing (a Shift, an arrow).
QChar ExerciseKey(const QKeyEvent& event);

} // namespace vnt::plugin
