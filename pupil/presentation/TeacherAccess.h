#pragma once

#include <QString>

namespace vnt::pupil {

// The way from the pupil program to the teacher program. It exists only when the central
// tool keeps a teacher password; what is typed is checked against the stored hash.
class TeacherAccess {
public:
    enum class Verdict { Cancelled, WrongPassword, NotInstalled, Granted };

    // Reads the stored password of the installation around mainDir.
    explicit TeacherAccess(const QString& mainDir);

    QString optionsFile() const;
    QString teacherProgram() const;
    bool isAvailable() const { return !stored_.isEmpty(); }

    // An empty answer does nothing; a right password is granted only when the teacher
    // program is there to be started.
    Verdict check(const QString& typed) const;

private:
    QString mainDir_;
    QString stored_;
};

} // namespace vnt::pupil
