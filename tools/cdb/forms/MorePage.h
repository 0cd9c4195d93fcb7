#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace vnt::cdb {

class TeacherSettings;

// The tab "Meer" of the central tool: the teacher password that brings the pupil program
// back to the teacher program, and whether a pupil may abort an exercise early. The main
// form writes both when it closes.
class MorePage final : public QWidget {
public:
    explicit MorePage(const TeacherSettings& teacher);

    QLineEdit* edPassword = nullptr;
    QCheckBox* cbCanAbort = nullptr;
};

} // namespace vnt::cdb
