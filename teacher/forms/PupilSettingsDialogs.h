#pragma once

#include "teacher/presentation/PupilSettingsModel.h"
#include "teacher/presentation/PupilSettingsPickers.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace vnt::db {
class DbGrid;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Leerlingen": several pupils of the shown group and one exercise for all of them.
class TPickListGroupForm : public QDialog {
    Q_OBJECT
public:
    TPickListGroupForm(db::Session& session, int pupilMapNo, QWidget* parent);

    GroupPickModel& model() { return model_; }
    // The selected pupils, in the order they were selected.
    QList<int> selectedPupils() const;
    void selectAll();
    // The exercise for all of them, as the exercise picker returned it.
    void chooseExercise(int exerciseMapNo, int exerciseNo);
    void done(int result) override;

    db::DbGrid* grPupils = nullptr;
    QLineEdit* edWordListMap = nullptr;
    QLineEdit* edWordList = nullptr;
    QLabel* lbCountSelected = nullptr;
    QPushButton* btPick = nullptr;
    QPushButton* btOK = nullptr;

private:
    void pickExercise();
    void updateCount();
    db::Session& session_;
    GroupPickModel model_;
    bool okPressed_ = false;
};

// "Kiezen oefeningen voor het herhalen": the first and the last exercise to repeat.
class TPickHerhalenform : public QDialog {
    Q_OBJECT
public:
    TPickHerhalenform(db::Session& session, QWidget* parent);

    RepeatPickModel& model() { return model_; }
    void done(int result) override;

    db::DbGrid* DBGrid1 = nullptr;
    db::DbGrid* DBGrid2 = nullptr;
    QPushButton* bbKies = nullptr;

private:
    void markCurrent();
    RepeatPickModel model_;
};

// "Instellingen toetsstand": the test settings, typed on a copy; only OK keeps them.
class TToetsSetUpForm : public QDialog {
    Q_OBJECT
public:
    TToetsSetUpForm(const TestSettings& settings, QWidget* parent);
    // What the teacher typed; empty fields read as 0 and are refused by the range check.
    TestSettings settings() const;

    QLineEdit* edPerc = nullptr;
    QLineEdit* edMax = nullptr;
    QLineEdit* edTime = nullptr;
    QLineEdit* edSkip = nullptr;
};

// "Instellingen": the per-screen settings of one pupil, a page per screen.
class TSetUpExercisesForm : public QDialog {
    Q_OBJECT
public:
    TSetUpExercisesForm(db::Session& session, PupilSettingsModel& pupil, QWidget* parent);
    ~TSetUpExercisesForm() override;

    // Shows the page of a screen, found by its number.
    void showScreen(int screenNo);
    QList<QLineEdit*> edits() const { return edits_; }

    db::DbGrid* DBCtrlGrid1 = nullptr;
    QWidget* Notebook1 = nullptr;

private:
    void buildPage(int screenNo);
    PupilSettingsModel& pupil_;
    std::unique_ptr<db::Table> screens_;
    QWidget* page_ = nullptr;
    QList<QLineEdit*> edits_;
};

// Prints the group list of a group through the print dialog; false when cancelled.
bool PrintGroupList(db::Session& session, int pupilMapNo, const QString& groupName);

} // namespace vnt::teacher
