#pragma once

#include <QString>
#include <QtGlobal>

namespace vnt::pupil {

// Programs that must not run beside the pupil program, tested whenever its window becomes
// active. The maintenance program refuses the pupil program at once. The teacher program
// starts the pupil program just before it ends, so its presence may linger for a moment:
// it refuses the pupil program only when it is still there after a short grace.
class ActivationCheck {
public:
    enum class Verdict { Go, Wait, Refuse };

    static constexpr qint64 kTeacherLeavingMs = 5000;
    static constexpr int kRetryMs = 250;

    // Tests the programs now (tick count in milliseconds). Wait: ask again after kRetryMs.
    Verdict check(qint64 nowMs);
    // The information text of the last refusal.
    QString refusalText() const { return refusalText_; }

    static QString refusalTextFor(const QString& title);

private:
    qint64 teacherSeenSinceMs_ = -1;
    QString refusalText_;
};

} // namespace vnt::pupil
