#pragma once

#include "pupil/presentation/RunRepository.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vnt::pupil {

// The picker of a free-choice map: the child chooses the exercise to practise. It shows
// the list the run loop hands it (so the loop's rules need no tables), drawn as the data
// grids draw headings.
class TPupilPickExerciseForm : public QDialog {
    Q_OBJECT
public:
    TPupilPickExerciseForm(int choicesLeft, const QString& mapName,
                           const QList<ExerciseChoice>& exercises, int lastChoice,
                           QWidget* parent = nullptr);

    // The exercise under the cursor; 0 when there is none.
    int chosenExerciseNo() const;
    bool selectExercise(int exerciseNo);

    static constexpr int kNameColumn = 1;
    // The font of a name: plain for an exercise, bold for a subheading, bold and
    // underlined for a heading.
    static QFont NameFont(QFont base, int tag);

    QLabel* Label1 = nullptr;
    QLabel* lbChoiceCount = nullptr;
    QLabel* lbExerciseMapName = nullptr;
    QTableView* PupilMapsGrid = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btOeps = nullptr;

private:
    QStandardItemModel* rows_ = nullptr;
};

} // namespace vnt::pupil
