#pragma once

#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The screens of the per-screen settings dialog: every exercise screen with its picture, read
// only. The pupil's fields it edits are those of the pupil settings model.
class SetUpExercisesModel {
public:
    explicit SetUpExercisesModel(db::Session& session);
    ~SetUpExercisesModel();

    db::Table& Screens() { return *screens_; }
    bool hasScreens() const;
    // The current screen's number and name; 0 and empty without screens.
    int screenNo() const;
    QString screenName() const;
    // Makes the screen with this number current; without it the cursor stays.
    void showScreen(int screenNo);

private:
    std::unique_ptr<db::Table> screens_;
};

} // namespace vnt::teacher
