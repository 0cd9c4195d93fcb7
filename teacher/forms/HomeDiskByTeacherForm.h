#pragma once

#include "teacher/forms/PupilBrowseForm.h"

#include <functional>

class QLabel;
class QPushButton;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Maken huiswerkdiskette": the teacher chooses a group and a pupil and puts the pupil's
// next exercises on a homework stick.
class THomeDiskByTeacherForm : public TPupilBrowseForm {
    Q_OBJECT
public:
    explicit THomeDiskByTeacherForm(db::Session& session, QWidget* parent = nullptr);
    ~THomeDiskByTeacherForm() override;

    void btMakeDiskClick();
    // Writes the stick of the chosen pupil on the drive mounted at mount.
    void MakeHomeworkDisk(const QString& mount);

    // Asks the drive; the drive dialog unless a test puts its own answer here.
    std::function<bool(QString& drive)> askDrive;

    QLabel* lbPupil = nullptr;
    QPushButton* btMakeDisk = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    void pupilChanged();
    void storePlace();

    db::Session& session_;
};

} // namespace vnt::teacher
