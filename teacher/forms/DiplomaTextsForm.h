#pragma once

#include "teacher/presentation/DiplomaTextsModel.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace vnt::teacher {

// "Teksten op de rekendiploma's": the school's name, the signature captions and the texts
// of each of the six diplomas, kept in vnt.ini where the pupil program reads them when a
// child prints a diploma.
class TDiplomaTextsForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiplomaTextsForm(QWidget* parent = nullptr);

    QLineEdit* edSchool = nullptr;
    QLineEdit* edSignatureTeacher = nullptr;
    QLineEdit* edSignatureHead = nullptr;
    QComboBox* cbDiploma = nullptr;
    QLineEdit* edAanhef = nullptr;
    QLineEdit* edUitleg1 = nullptr;
    QLineEdit* edUitleg2 = nullptr;

private:
    void keepDiploma(int index);
    void showDiploma(int index);
    void okClicked();

    DiplomaTextValues values_;
    int shown_ = -1;
};

} // namespace vnt::teacher
