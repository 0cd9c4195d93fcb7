#pragma once

#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The cursors of the three pickers. They are read-only: a picker never changes data.
// Each is preset through its number properties (the map before the item) and read back
// the same way when the teacher chose OK.

// An exercise map and an exercise in it, with the exercise's screen and sum list.
class PickExerciseModel {
public:
    explicit PickExerciseModel(db::Session& session);
    ~PickExerciseModel();

    db::Table& ExerciseMaps() { return *maps_; }
    db::Table& Exercises() { return *exercises_; }
    db::Table& Exercisepages() { return *pages_; }
    db::Table& Lists() { return *lists_; }

    int ExerciseMapNo() const;
    void setExerciseMapNo(int number);
    int ExerciseNo() const;
    void setExerciseNo(int number);

    // OK: a heading chosen moves on to the exercise after it; false (with the warning
    // text below) when none follows.
    bool acceptChoice();
    static const QString kNoValidChoiceText;

    // The number column of the exercises grid: "12." for an exercise, nothing for a
    // heading.
    static QString PageText(int page, int tag);

private:
    std::unique_ptr<db::Table> maps_, exercises_, pages_, lists_;
};

// A sum-list map and a sum list in it.
class PickListModel {
public:
    explicit PickListModel(db::Session& session);
    ~PickListModel();

    db::Table& WordListMaps() { return *maps_; }
    db::Table& WordLists() { return *lists_; }

    int WordListMapNo() const;
    void setWordListMapNo(int number);
    int WordListNo() const;
    void setWordListNo(int number);

    bool acceptChoice();
    static const QString kNoValidChoiceText;

private:
    std::unique_ptr<db::Table> maps_, lists_;
};

// An exercise screen (a row of EXERPAGE), shown by its type group.
class PickPageModel {
public:
    explicit PickPageModel(db::Session& session);
    ~PickPageModel();

    db::Table& ExercisePages() { return *pages_; }

    // The chosen screen's ExercisePageNo.
    int ExerciseNo() const;
    // Finds the screen among all, selects its type group and shows only that group.
    void setExerciseNo(int number);

    // The selected type item; -1 when the screens shown belong to no item.
    int typeItem() const { return typeItem_; }
    // Shows only the screens of the item's range.
    void selectTypeItem(int item);

    // OK: the chosen screen is remembered in the settings record.
    void acceptChoice();

private:
    void showRange(int low, int high);
    std::unique_ptr<db::Table> pages_;
    int typeItem_ = 0;
};

} // namespace vnt::teacher
