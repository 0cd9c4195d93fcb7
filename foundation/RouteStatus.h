#pragma once

#include <QString>

// The status of a pupil on the route, as the settings record and every results row keep it
// (the Status field). The pupil program, the plug-ins and the teacher program compare and
// write exactly these texts.
namespace vnt {

// Practising the current exercise.
inline const QString StatusOefenen = QStringLiteral("Oefenen");
// Tested level after level.
inline const QString StatusToetsen = QStringLiteral("Toetsen");
// Repeating an earlier exercise before going on.
inline const QString StatusHerhalen = QStringLiteral("Herhalen");

} // namespace vnt
