#pragma once

#include <QStringList>

namespace vnt::teacher {

// The programs that must not run beside the teacher program, tested every time the
// dashboard becomes the active window. Each one that runs gives its own information text
// (the maintenance program first); the teacher program shows them all and then closes.
// Empty: the teacher may work.
QStringList ActivationRefusals();

QString RefusalTextFor(const QString& title);

} // namespace vnt::teacher
