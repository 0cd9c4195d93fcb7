/*
 * Drives the exercise picker directly, without the start screen. The tests check its texts and the
 * row it starts on, a double click as a way to accept, and the font chosen for each kind of row.
 * They share one list of four exercises.
 */
#include "pupil/forms/PupilPickExerciseForm.h"

#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vnt::pupil;

namespace {
const QList<ExerciseChoice> kMap = {
    {101, 1, "Optellen tot 10", 2},
    {102, 1, "Sommen met plaatjes", 0},
    {103, 2, "Tot 20", 1},
    {104, 2, "Sommen zonder plaatjes", 0},
};
}

TEST(PupilPickExerciseFormTest, ShowsTheChoicesLeftAndStartsOnTheLastChoice) {
    // Three choices left and 104 as the last choice, which is the fourth row, so starting there
    // differs from the default first row.
    TPupilPickExerciseForm picker(3, "Vrije keuze", kMap, 104);
    EXPECT_EQ(picker.windowTitle(), "Oefening kiezen");
    EXPECT_EQ(picker.Label1->text(), "Kies een oefening.");
    EXPECT_EQ(picker.lbChoiceCount->text(), "Je mag nog 3 keer kiezen uit deze lijst.");
    EXPECT_EQ(picker.lbExerciseMapName->text(), "Vrije keuze");
    EXPECT_EQ(picker.chosenExerciseNo(), 104);

    // A last choice that is no longer in the map starts on the first row.
    TPupilPickExerciseForm fresh(1, "Vrije keuze", kMap, 999);
    EXPECT_EQ(fresh.chosenExerciseNo(), 101);
}

TEST(PupilPickExerciseFormTest, DoubleClickOnARowIsOk) {
    TPupilPickExerciseForm picker(3, "Vrije keuze", kMap, 0);
    // The row's rectangle is needed for the clicks, so the grid has to be on screen.
    picker.show();
    QTableView* grid = picker.PupilMapsGrid;
    // Row index 1 is exercise 102. The last choice 0 is not in the list, so the picker did not
    // start there.
    const QRect row = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.chosenExerciseNo(), 102);
}

TEST(PupilPickExerciseFormTest, NamesAreDrawnByTheKindOfRow) {
    const QFont base;
    struct Case {
        int tag;
        bool bold;
        bool underline;
    };
    // Tag 0 is plain, 1 is bold, and 2 is bold and underlined.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        const QFont font = TPupilPickExerciseForm::NameFont(base, c.tag);
        EXPECT_EQ(font.bold(), c.bold) << c.tag;
        EXPECT_EQ(font.underline(), c.underline) << c.tag;
    }
}
